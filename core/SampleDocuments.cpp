/*
 * Picks a language from a locale code, and from that language the sample document's file name and
 * the placeholder worksheet texts. PrepareSample ties these together: it replaces both shared
 * print-data objects in Globals, fills each with the same placeholders, and checks that the sample
 * file is in the resource folder. Only LanguageFor folds case, so SampleFileName and
 * FillPlaceholderTexts expect its upper-case output and treat anything else as English.
 */
#include "core/SampleDocuments.h"

#include "core/Globals.h"
#include "core/ResourceFolder.h"

#include <QFileInfo>

namespace SampleDocuments {

QString LanguageFor(const QString &localeCode)
{
    const QString code = localeCode.toUpper();
    // Only the three languages with their own sample pass through; a code such as "it" gives "EN".
    if (code == QLatin1String("ES") || code == QLatin1String("FR") || code == QLatin1String("DE"))
        return code;
    return QStringLiteral("EN");
}

QString SampleFileName(const QString &language)
{
    // Compared exactly: a lower-case "es" falls through to the English file.
    if (language == QLatin1String("ES"))
        return QStringLiteral("Goldy3BearsES.clz");
    if (language == QLatin1String("FR"))
        return QStringLiteral("Goldy3BearsFR.clz");
    if (language == QLatin1String("DE"))
        return QStringLiteral("Goldy3BearsDE.clz");
    return QStringLiteral("Goldy3Bears.clz");
}

void FillPlaceholderTexts(PrintDataClass &texts, const QString &language)
{
    if (language == QLatin1String("ES")) {
        texts.AuthorText = QStringLiteral("Cloze Nombre del autor");
        texts.InstructionText = QStringLiteral(
            "Aquí es donde se pueden colocar las instrucciones para un cloze. Se recomienda un "
            "máximo de tres líneas.");
        texts.TitleText = QStringLiteral("Título");
        texts.SecTitleText = QStringLiteral("Título Secundario");
    } else if (language == QLatin1String("FR")) {
        texts.AuthorText = QStringLiteral("Nom de l'auteur de Cloze");
        texts.InstructionText = QStringLiteral(
            "C'est là que les instructions pour un cloze peuvent être placées. Un maximum de "
            "trois lignes est recommandé.");
        texts.TitleText = QStringLiteral("Titre");
        texts.SecTitleText = QStringLiteral("Titre Secondaire");
    } else if (language == QLatin1String("DE")) {
        texts.AuthorText = QStringLiteral("Name des Lückentext-Autors");
        texts.InstructionText = QStringLiteral(
            "Hier können die Anweisungen für eine Lückentextur platziert werden. Es werden "
            "maximal drei Zeilen empfohlen.");
        texts.TitleText = QStringLiteral("Titel");
        texts.SecTitleText = QStringLiteral("Sekundärtitel");
    } else {
        texts.AuthorText = QStringLiteral("Cloze Author's Name");
        texts.InstructionText = QStringLiteral(
            "This is where the instructions for a cloze can be placed. A maximum of three lines "
            "are recommended.");
        texts.TitleText = QStringLiteral("Title");
        texts.SecTitleText = QStringLiteral("Secondary Title");
    }
}

QString MissingMessage()
{
    return QStringLiteral("Could not find the sample cloze file.");
}

QString PrepareSample(const QString &localeCode)
{
    const QString language = LanguageFor(localeCode);

    // Both objects are new, so any holder of the old shared pointers keeps the old texts; each is
    // filled on its own with the placeholders.
    Globals::SamplePrintData = std::make_shared<PrintDataClass>();
    Globals::PrintData = std::make_shared<PrintDataClass>();
    FillPlaceholderTexts(*Globals::SamplePrintData, language);
    FillPlaceholderTexts(*Globals::PrintData, language);

    const QString file = ResourceFolder::filePath(SampleFileName(language));
    // isFile rather than exists: a folder of that name gives an empty text too, just as a missing
    // file does.
    return QFileInfo(file).isFile() ? file : QString();
}

} // namespace SampleDocuments
