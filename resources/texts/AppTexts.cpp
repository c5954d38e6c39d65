/*
 * Keeps the interface text table and looks its entries up by language. TextTable.def is expanded
 * twice through OBLENTA_TEXT: once into kEntries, an array of name and English pairs, and once
 * into one accessor per entry. A lookup by name goes through findEntry, then lookup. For the
 * installed language, lookup asks QCoreApplication::translate. For any other language it asks a
 * per-language QTranslator kept in a cache. Both paths fall back to the English text in
 * withDefault. loadTranslation and unloadTranslation keep the installed translator and its code in
 * two function-local statics, and lookup reads that code to choose its path.
 */
#include "resources/texts/AppTexts.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

#include <iterator>
#include <map>
#include <memory>

namespace {

// One row of the table: name is the entry's identifier turned into a string by the macro, english
// its default text; both point at string literals.
struct Entry
{
    const char *name;
    const char *english;
};

// Each OBLENTA_TEXT line of the definition file becomes one {name, english} row, so kEntries keeps
// the definition order that names() returns.
const Entry kEntries[] = {
#define OBLENTA_TEXT(name, english) {#name, english},
#include "resources/texts/TextTable.def"
#undef OBLENTA_TEXT
};

const QString kTranslationFolder = QStringLiteral(":/translations");

// Position of each entry in kEntries, by name.
const QHash<QString, int> &entryIndex()
{
    // The lambda runs once, on the first call, and maps each name to its array position.
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        for (int i = 0; i < int(std::size(kEntries)); ++i)
            h.insert(QString::fromLatin1(kEntries[i].name), i);
        return h;
    }();
    return index;
}

const Entry *findEntry(QString name)
{
    // Both "kAbout" and "App.kAbout" are accepted: the four-character prefix is dropped once, so
    // "App.App.kAbout" looks up "App.kAbout" and finds nothing.
    if (name.startsWith(QLatin1String("App.")))
        name = name.mid(4);
    const auto &index = entryIndex();
    const auto it = index.constFind(name);
    return it == index.constEnd() ? nullptr : &kEntries[*it];
}

QString translationFile(const QString &code)
{
    // For example "fr" gives ":/translations/oblenta_fr.qm", a path inside the Qt resources.
    return kTranslationFolder + QStringLiteral("/oblenta_") + code + QStringLiteral(".qm");
}

// The translation installed on the application, and its language.
QPointer<QTranslator> &installedTranslator()
{
    // QPointer turns null if the translator is deleted elsewhere, such as with the
    // QCoreApplication that loadTranslation makes its parent.
    static QPointer<QTranslator> translator;
    return translator;
}

QString &installedLanguage()
{
    static QString code;
    return code;
}

// Translations asked for by language, loaded once and kept; null when the
// language has none.
QTranslator *translatorFor(const QString &code)
{
    // Failures are cached as well: a code whose file does not load is stored with a null pointer
    // and is not tried again. These translators are never installed on the application.
    static std::map<QString, std::unique_ptr<QTranslator>> cache;
    auto it = cache.find(code);
    if (it == cache.end()) {
        auto translator = std::make_unique<QTranslator>();
        if (code.isEmpty() || !translator->load(translationFile(code)))
            translator.reset();
        it = cache.emplace(code, std::move(translator)).first;
    }
    return it->second.get();
}

// The English default stands in for a missing (or empty) translation.
QString withDefault(const QString &translated, const QByteArray &key, const char *english)
{
    // QCoreApplication::translate gives back the source text, here the key, when nothing matches,
    // while QTranslator::translate gives an empty string; both cases fall back to English.
    if (translated.isEmpty() || translated == QLatin1String(key))
        return QString::fromUtf8(english);
    return translated;
}

QString lookup(const Entry &entry, const QString &language)
{
    // The key, such as "App.kAbout", is the source text, with no context.
    const QByteArray key = QByteArrayLiteral("App.") + entry.name;
    const QString code = AppTexts::languageOf(language);
    // A name that languageOf rejects becomes "", which equals installedLanguage() while no
    // translation is installed, so such a name also takes this path.
    if (language.isEmpty() || code == installedLanguage()) {
        // The user's language: whatever translation the application has installed.
        return withDefault(QCoreApplication::translate(nullptr, key.constData()), key,
                           entry.english);
    }
    // A language other than the installed one uses its own cached translator; with none, the
    // English text is returned.
    if (QTranslator *translator = translatorFor(code))
        return withDefault(translator->translate(nullptr, key.constData()), key, entry.english);
    return QString::fromUtf8(entry.english);
}

} // namespace

// Each accessor keeps its own static Entry with the same name and English text as its kEntries
// row, so it calls lookup without going through the name index.
#define OBLENTA_TEXT(name, english)                                                      \
    QString AppTexts::name()                                                             \
    {                                                                                    \
        static const Entry entry{#name, english};                                        \
        return lookup(entry, QString());                                                 \
    }
#include "resources/texts/TextTable.def"
#undef OBLENTA_TEXT

QStringList AppTexts::names()
{
    QStringList list;
    list.reserve(int(std::size(kEntries)));
    for (const Entry &e : kEntries)
        list << QString::fromLatin1(e.name);
    return list;
}

bool AppTexts::contains(const QString &name)
{
    return findEntry(name) != nullptr;
}

QString AppTexts::key(const QString &name)
{
    // Neither checks that the entry exists nor strips a prefix: key("App.kAbout") gives
    // "App.App.kAbout".
    return QStringLiteral("App.") + name;
}

QString AppTexts::englishDefault(const QString &name)
{
    const Entry *e = findEntry(name);
    return e ? QString::fromUtf8(e->english) : QString();
}

QString AppTexts::text(const QString &name, const QString &language)
{
    const Entry *e = findEntry(name);
    return e ? lookup(*e, language) : QString();
}

QStringList AppTexts::availableLanguages()
{
    QStringList codes;
    // Only files in the resource folder that match the pattern, sorted by name, so the codes come
    // back in alphabetical order.
    const QStringList files = QDir(kTranslationFolder)
                                  .entryList({QStringLiteral("oblenta_*.qm")}, QDir::Files,
                                             QDir::Name);
    for (const QString &file : files)
        codes << QFileInfo(file).completeBaseName().mid(int(qstrlen("oblenta_")));
    return codes;
}

QString AppTexts::languageOf(const QString &localeName)
{
    // Lower case, trimmed, then cut at the first _, -, . or @: " fr_CA.UTF-8 " becomes
    // "fr_ca.utf-8" and then "fr"; "_x" becomes empty.
    QString code = localeName.trimmed().toLower();
    const int cut = code.indexOf(QRegularExpression(QStringLiteral("[_\\-.@]")));
    if (cut >= 0)
        code.truncate(cut);
    // Only plain letters can name a translation file.
    for (const QChar c : code)
        if (c < QLatin1Char('a') || c > QLatin1Char('z'))
            return QString();
    return code;
}

bool AppTexts::loadTranslation(const QString &languageCode)
{
    // Unloading first means every call, even one that fails, leaves English shown unless the new
    // translation installs.
    unloadTranslation();
    const QString code = languageOf(languageCode);
    // "en" needs no file, because the English texts are built in; without a QCoreApplication there
    // is nothing to parent or install a translator on.
    if (code.isEmpty() || code == QLatin1String("en") || !QCoreApplication::instance())
        return false;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(translationFile(code)) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    // Recorded only after installation succeeds, so lookup compares against a language that really
    // is installed.
    installedTranslator() = translator;
    installedLanguage() = code;
    return true;
}

void AppTexts::unloadTranslation()
{
    // data() is null when nothing is installed or when the application has already deleted the
    // translator.
    if (QTranslator *translator = installedTranslator().data()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installedTranslator() = nullptr;
    installedLanguage().clear();
}

QString AppTexts::currentLanguage()
{
    return installedLanguage();
}
