/*
 * Supplies the fixed title, word-list heading and instructions of each worksheet style code in
 * English, Spanish, French and German. Each language is one Language table of three parallel
 * arrays indexed by style code. LanguageTable picks a table from the language that LanguageOf
 * derives from a code, and falls back to English. For reads one column of the chosen table into a
 * Texts. Fill copies those texts into a PrintDataClass, writing the heading only for styles whose
 * traits report a word list; the layout editor calls it on freshly made print data each time a
 * style is chosen.
 */
#include "layout/DefaultWorksheetTexts.h"

#include "core/SampleDocuments.h"
#include "printing/WorksheetStyles.h"

namespace DefaultWorksheetTexts {

namespace {

// Sizes every array in Language, and so bounds the valid style codes that For and Fill accept.
// Every table below lists exactly 13 entries per array, one per style code from 0 to 12.
constexpr int kStyles = int(Printing::kStyleCount);

// One language: the title, heading and instructions of each style code, in order.
struct Language
{
    // Indexed by style code. In English, for example, slot 11 is the readability style and slot 12
    // the solution page.
    const char *titles[kStyles];
    const char *headings[kStyles];     // nullptr for the styles without a word list
    // Every style has instructions. Several slots point at one shared constant, so changing that
    // constant changes the text for all of those styles.
    const char *instructions[kStyles];
};

// ---- English -------------------------------------------------------------------------

const char kEnInstr0[] = "Read the passage below and then complete the sentences by placing the most appropriate "
                         "word FROM THE WORDLIST PROVIDED in the gaps left in the passage.";
// Used for English styles 1 to 4 and 11. Style 0 differs only in naming the word list provided.
const char kEnInstrGaps[] = "Read the passage below and then complete the sentences by placing the most "
                            "appropriate word in the gaps left in the passage.";
// Shared by English styles 5 and 6. In Spanish, French and German, style 6 has its own
// instructions about cutting out and reordering lines.
const char kEnInstrRewrite[] = "After reading the passage below rewrite the passage in your own words in the space "
                               "provided.";
// The heading for slots 0, 1, 2, 4, 9 and 12. Slot 7 has its own meanings heading, and the
// remaining slots are null.
const char kEnWordlist[] = "Wordlist";

// The table for every language code that is not exactly "ES", "FR" or "DE" once LanguageOf has
// mapped it.
const Language kEnglish = {
    {"Standard Cloze 1 Sample", "Standard Cloze 2 Sample", "Standard Cloze 3 Sample", "Cloze Cover Up",
     "Cloze Scramble", "Cloze Re-Write", "Cloze Jumble", "Cloze Meanings", "Cloze Punctuation", "Cloze Synonyms",
     "Cloze Nonsense Words", "Readability Score", "Cloze Solution"},
    {kEnWordlist, kEnWordlist, kEnWordlist, nullptr, kEnWordlist, nullptr, nullptr, "Word Meanings", nullptr,
     kEnWordlist, nullptr, nullptr, kEnWordlist},
    {kEnInstr0,
     kEnInstrGaps,
     kEnInstrGaps,
     kEnInstrGaps,
     kEnInstrGaps,
     kEnInstrRewrite,
     kEnInstrRewrite,
     "Rewrite the words that are underlined in the passage and then write the meanings of the words in the "
     "context of the passage.",
     "After reading the passage below correct the sentences by placing the appropriate punctuation where "
     "necessary.",
     "Rewrite the words that are underlined in the passage and then write the synonyms of the words in the spaces "
     "provided.",
     "Find and underline the words in the passage that do not fit.",
     kEnInstrGaps,
     "The missing words are listed in order below."},
};

// ---- Spanish -------------------------------------------------------------------------

const char kEsInstrGaps[] = "Lea el siguiente pasaje y luego complete las oraciones colocando la palabra más "
                            "apropiada en los espacios que quedan en el pasaje.";
// Used for Spanish styles 2 and 3, which tell the reader that the list holds extra words. Styles 1
// and 11 take the plain gaps text instead.
const char kEsInstrExtra[] = "Lea el siguiente pasaje y luego complete las oraciones colocando la palabra más "
                             "apropiada DE LA LISTA DE PALABRAS PROPORCIONADA. Hay palabras adicionales en la "
                             "lista de palabras.";
// Fills the same heading slots as the English table: 0, 1, 2, 4, 9 and 12.
const char kEsWordlist[] = "Lista de Palabras";

// Same slot layout as English, but styles 4 and 6 have instructions of their own here instead of
// sharing the gaps and rewrite texts.
const Language kSpanish = {
    {"Muestra estándar Cloze 1", "Muestra estándar Cloze 2", "Muestra estándar Cloze 3", "Cloze Encubrir",
     "Cloze Arrebatiña", "Cloze Rehacer", "Cloze Revoltijo", "Cloze Significados", "Cloze Puntuación",
     "Cloze Sinónimas", "Palabras Tontas Cloze", "Puntuación de legibilidad", "Solución Cloze"},
    {kEsWordlist, kEsWordlist, kEsWordlist, nullptr, kEsWordlist, nullptr, nullptr, "Significados de Palabras",
     nullptr, kEsWordlist, nullptr, nullptr, kEsWordlist},
    {"Lea el siguiente pasaje y luego complete las oraciones colocando la palabra más apropiada DE LA LISTA DE "
     "PALABRAS PROPORCIONADA en los espacios que quedan en el pasaje.",
     kEsInstrGaps,
     kEsInstrExtra,
     kEsInstrExtra,
     "Subraye las palabras revueltas en el pasaje a continuación. Escriba las palabras subrayadas en el espacio "
     "provisto y luego descifrelas para formar palabras adecuadas para el pasaje.",
     "Después de leer el siguiente pasaje, vuelva a escribir el pasaje con sus propias palabras en el espacio "
     "provisto.",
     "Las líneas del pasaje se han revuelto. Recorta y organiza las líneas en el orden correcto. Pégalos en una "
     "hoja de papel en el orden correcto.",
     "Vuelva a escribir las palabras que están subrayadas en el pasaje y luego escriba el significado de las "
     "palabras en el contexto del pasaje.",
     "Después de leer el siguiente pasaje, corrija las oraciones colocando la puntuación adecuada cuando sea "
     "necesario.",
     "Vuelva a escribir las palabras que están subrayadas en el pasaje y luego escriba los sinónimos de las "
     "palabras en los espacios provistos.",
     "Busque y subraye las palabras del pasaje que no encajen.",
     kEsInstrGaps,
     "Las palabras que faltan se enumeran en orden a continuación."},
};

// ---- French --------------------------------------------------------------------------

const char kFrInstrGaps[] = "Lisez le passage ci-dessous puis complétez les phrases en plaçant le mot le plus "
                            "approprié dans les espaces laissés dans le passage.";
// The heading of the first styles has a lower-case "mots", that of Alternate Words
// and Solution a capital "Mots"; Scramble and Meanings share one title.
const char kFrWordlist[] = "Liste de mots";
const char kFrWordlistCapital[] = "Liste de Mots";
const char kFrScrambleTitle[] = "Cloze Brouiller";

// Only styles 1 and 11 share an instruction here. Unlike Spanish and German, styles 2 and 3 each
// have their own text: style 3 asks the reader to complete the missing part of each word.
const Language kFrench = {
    {"Cloze standard 1 échantillon", "Cloze standard 2 échantillon", "Cloze standard 3 échantillon",
     "Cloze Couvrir", kFrScrambleTitle, "Cloze Récrire", "Cloze Pêle-Mêle", kFrScrambleTitle, "Cloze Ponctuation",
     "Cloze Synonymes", "Cloze Mots Absurdes", "Score de Lisibilité", "Cloze Solution"},
    {kFrWordlist, kFrWordlist, kFrWordlist, nullptr, kFrWordlist, nullptr, nullptr, "Significations de Mots",
     nullptr, kFrWordlistCapital, nullptr, nullptr, kFrWordlistCapital},
    {"Lisez le passage ci-dessous, puis complétez les phrases en plaçant le mot le plus approprié DE LA LISTE DE "
     "MOTS FOURNIE dans les espaces laissés dans le passage.",
     kFrInstrGaps,
     "Lisez le passage ci-dessous, puis complétez les phrases en plaçant le mot le plus approprié DANS LA LISTE "
     "DE MOTS FOURNIE. Il y a des mots supplémentaires dans la liste de mots.",
     "Lisez le passage ci-dessous en complétant la partie manquante de chaque mot (La première ligne a été "
     "laissée intacte). Réécrivez le passage dans l'espace prévu.",
     "Soulignez les mots brouillés dans le passage ci-dessous. Écrivez les mots soulignés dans l'espace prévu, "
     "puis débrouillez-les pour faire des mots appropriés pour le passage.",
     "Après avoir lu le passage ci-dessous, réécrivez le passage dans vos propres mots dans l'espace prévu à cet "
     "effet.",
     "Les lignes du passage ont été brouillées. Découpez et disposez les lignes dans le bon ordre. Collez-les sur "
     "une feuille de papier dans le bon ordre.",
     "Réécrivez les mots qui sont soulignés dans le passage, puis écrivez le sens des mots dans le contexte du "
     "passage.",
     "Après avoir lu le passage ci-dessous, corrigez les phrases en plaçant la ponctuation appropriée si "
     "nécessaire.",
     "Réécrivez les mots soulignés dans le passage puis écrivez les synonymes des mots dans les espaces prévus.",
     "Trouvez et soulignez les mots du passage qui ne correspondent pas.",
     kFrInstrGaps,
     "Les mots manquants sont listés ci-dessous dans l'ordre."},
};

// ---- German --------------------------------------------------------------------------

const char kDeInstrGaps[] = "Lesen Sie die folgende Passage und vervollständigen Sie dann die Sätze, indem Sie "
                            "das am besten geeignete Wort in die Lücken in der Passage einfügen.";
// "WORDLISTE" (sic) is the wording of these instructions.
const char kDeInstrExtra[] = "Lesen Sie die folgende Passage und vervollständigen Sie dann die Sätze, indem Sie "
                             "das am besten geeignete Wort AUS DER ANGEBOTENEN WORDLISTE einsetzen. Es gibt "
                             "zusätzliche Wörter in der Wortliste.";
// The heading for slots 0, 1, 2, 4, 9 and 12. German uses one spelling throughout, unlike the
// French table's two.
const char kDeWordlist[] = "Wortliste";

// As in Spanish, kDeInstrExtra serves styles 2 and 3 and kDeInstrGaps serves styles 1 and 11.
const Language kGerman = {
    {"Standard Cloze 1 Probe", "Standard Cloze 2 Probe", "Standard Cloze 3 Probe", "Lückentext Vertuschen",
     "Lückentext Gerangel", "Lückentext Umschreiben", "Lückentext Wirrwarr", "Lückentext Bedeutungen",
     "Lückentext Interpunktion", "Lückentext Synonyme", "Lückentext Unsinnige Wörter", "Lesbarkeitsbewertung",
     "Cloze-Lösung"},
    {kDeWordlist, kDeWordlist, kDeWordlist, nullptr, kDeWordlist, nullptr, nullptr, "Wortbedeutungen", nullptr,
     kDeWordlist, nullptr, nullptr, kDeWordlist},
    {"Lesen Sie die folgende Passage und vervollständigen Sie dann die Sätze, indem Sie das am besten geeignete "
     "Wort AUS DER ANGEBOTENEN WORTLISTE in die Lücken in der Passage einfügen.",
     kDeInstrGaps,
     kDeInstrExtra,
     kDeInstrExtra,
     "Unterstreiche die durcheinandergebrachten Wörter in der folgenden Passage. Schreiben Sie die "
     "unterstrichenen Wörter in das dafür vorgesehene Feld und entschlüsseln Sie sie dann, um passende Wörter "
     "für die Passage zu bilden.",
     "Nachdem Sie die folgende Passage gelesen haben, schreiben Sie die Passage in Ihren eigenen Worten in das "
     "dafür vorgesehene Feld um.",
     "Die Zeilen der Passage sind durcheinander geraten. Schneide die Linien aus und ordne sie in der richtigen "
     "Reihenfolge an. Klebe sie in der richtigen Reihenfolge auf ein Blatt Papier.",
     "Schreibe die Wörter, die in der Passage unterstrichen sind, um und schreibe dann die Bedeutung der Wörter "
     "im Kontext der Passage auf.",
     "Nachdem Sie die folgende Passage gelesen haben, korrigieren Sie die Sätze, indem Sie gegebenenfalls die "
     "entsprechenden Satzzeichen setzen.",
     "Schreibe die Wörter, die in der Passage unterstrichen sind, um und schreibe dann die Synonyme der Wörter "
     "in die dafür vorgesehenen Felder.",
     "Suchen und unterstreichen Sie die Wörter in der Passage, die nicht passen.",
     kDeInstrGaps,
     "Die fehlenden Wörter sind unten in der Reihenfolge aufgeführt."},
};

// The comparisons are exact and case-sensitive. A code such as "es" or "EN", or an empty string,
// falls through to English, so callers pass the result of LanguageOf rather than a raw locale
// code.
const Language &LanguageTable(const QString &language)
{
    if (language == QLatin1String("ES"))
        return kSpanish;
    if (language == QLatin1String("FR"))
        return kFrench;
    if (language == QLatin1String("DE"))
        return kGerman;
    return kEnglish;
}

} // namespace

QString LanguageOf(const QString &languageCode)
{
    // A plain delegation: the mapping from locale code to language lives in SampleDocuments. This
    // keeps the texts here in step with the sample documents' own choice of language.
    return SampleDocuments::LanguageFor(languageCode);
}

// Works in three steps: the style is range-checked, the language table is chosen, then column k of
// its three arrays is converted from UTF-8. For example, French style 4 gives the title "Cloze
// Brouiller", the heading "Liste de mots" if its traits report a word list, and the scramble
// instructions.
Texts For(const QString &languageCode, int64_t styleCode)
{
    Texts texts;
    // Checked while the code is still 64-bit. A value such as 4294967297 would otherwise wrap to a
    // valid index when narrowed to int two lines below.
    if (styleCode < 0 || styleCode >= kStyles)
        return texts;
    // LanguageOf normalises the code first, so LanguageTable only ever sees the forms it compares
    // against.
    const Language &table = LanguageTable(LanguageOf(languageCode));
    const int k = int(styleCode);
    texts.title = QString::fromUtf8(table.titles[k]);
    // The heading slot is read only for styles whose traits report a word list. For every other
    // style the heading stays empty rather than converting a null slot.
    if (Printing::Traits(styleCode).HasWordList())
        texts.heading = QString::fromUtf8(table.headings[k]);
    texts.instructions = QString::fromUtf8(table.instructions[k]);
    return texts;
}

void Fill(PrintDataClass &data, const QString &languageCode, int64_t styleCode)
{
    // The same range check as in For is repeated here, so an out-of-range style returns before
    // data is touched. Without it, For's empty texts would blank the instructions and title
    // already in data.
    if (styleCode < 0 || styleCode >= kStyles)
        return;
    // Takes its texts from For, so the worksheet shows exactly what For reports for the same
    // language and style.
    const Texts texts = For(languageCode, styleCode);
    data.InstructionText = texts.instructions;
    data.TitleText = texts.title;
    // For a style without a word list, SecTitleText keeps whatever value data already had and is
    // not cleared.
    if (Printing::Traits(styleCode).HasWordList())
        data.SecTitleText = texts.heading;
}

} // namespace DefaultWorksheetTexts
