// The default worksheet texts of every style in every language: title, word-list
// heading and instructions, and the rule that picks the language.

#include "core/PrintDataClass.h"
#include "layout/DefaultWorksheetTexts.h"
#include "printing/WorksheetStyles.h"

#include <QtTest>

namespace {

// One row of the expected texts: a language as LanguageOf names it, a style number and the three
// texts For must give for that pair, stored as UTF-8 literals.
struct Expected
{
    const char *language; // as the texts choose it: EN, ES, FR, DE
    // Worksheet style number, 0 through 12, passed unchanged to For and Fill.
    int style;
    // Compared verbatim, so a change of spacing, accent or letter case in the texts must be made
    // here too.
    const char *title;
    const char *heading; // "" for the styles without a word list
    // Whole instruction sentences, compared verbatim; several styles share the same sentence,
    // which sharedAndQuirkyTexts checks pair by pair.
    const char *instructions;
};

// Every language and style, as the worksheets carry them.
const Expected kExpected[] = {
    {"EN", 0, "Standard Cloze 1 Sample", "Wordlist",
     "Read the passage below and then complete the sentences by placing the most appropriate word FROM THE WORDLIST PROVIDED in the gaps left in the passage."},
    {"EN", 1, "Standard Cloze 2 Sample", "Wordlist",
     "Read the passage below and then complete the sentences by placing the most appropriate word in the gaps left in the passage."},
    {"EN", 2, "Standard Cloze 3 Sample", "Wordlist",
     "Read the passage below and then complete the sentences by placing the most appropriate word in the gaps left in the passage."},
    {"EN", 3, "Cloze Cover Up", "",
     "Read the passage below and then complete the sentences by placing the most appropriate word in the gaps left in the passage."},
    {"EN", 4, "Cloze Scramble", "Wordlist",
     "Read the passage below and then complete the sentences by placing the most appropriate word in the gaps left in the passage."},
    {"EN", 5, "Cloze Re-Write", "",
     "After reading the passage below rewrite the passage in your own words in the space provided."},
    {"EN", 6, "Cloze Jumble", "",
     "After reading the passage below rewrite the passage in your own words in the space provided."},
    {"EN", 7, "Cloze Meanings", "Word Meanings",
     "Rewrite the words that are underlined in the passage and then write the meanings of the words in the context of the passage."},
    {"EN", 8, "Cloze Punctuation", "",
     "After reading the passage below correct the sentences by placing the appropriate punctuation where necessary."},
    {"EN", 9, "Cloze Synonyms", "Wordlist",
     "Rewrite the words that are underlined in the passage and then write the synonyms of the words in the spaces provided."},
    {"EN", 10, "Cloze Nonsense Words", "",
     "Find and underline the words in the passage that do not fit."},
    {"EN", 11, "Readability Score", "",
     "Read the passage below and then complete the sentences by placing the most appropriate word in the gaps left in the passage."},
    {"EN", 12, "Cloze Solution", "Wordlist",
     "The missing words are listed in order below."},
    {"ES", 0, "Muestra estándar Cloze 1", "Lista de Palabras",
     "Lea el siguiente pasaje y luego complete las oraciones colocando la palabra más apropiada DE LA LISTA DE PALABRAS PROPORCIONADA en los espacios que quedan en el pasaje."},
    {"ES", 1, "Muestra estándar Cloze 2", "Lista de Palabras",
     "Lea el siguiente pasaje y luego complete las oraciones colocando la palabra más apropiada en los espacios que quedan en el pasaje."},
    {"ES", 2, "Muestra estándar Cloze 3", "Lista de Palabras",
     "Lea el siguiente pasaje y luego complete las oraciones colocando la palabra más apropiada DE LA LISTA DE PALABRAS PROPORCIONADA. Hay palabras adicionales en la lista de palabras."},
    {"ES", 3, "Cloze Encubrir", "",
     "Lea el siguiente pasaje y luego complete las oraciones colocando la palabra más apropiada DE LA LISTA DE PALABRAS PROPORCIONADA. Hay palabras adicionales en la lista de palabras."},
    {"ES", 4, "Cloze Arrebatiña", "Lista de Palabras",
     "Subraye las palabras revueltas en el pasaje a continuación. Escriba las palabras subrayadas en el espacio provisto y luego descifrelas para formar palabras adecuadas para el pasaje."},
    {"ES", 5, "Cloze Rehacer", "",
     "Después de leer el siguiente pasaje, vuelva a escribir el pasaje con sus propias palabras en el espacio provisto."},
    {"ES", 6, "Cloze Revoltijo", "",
     "Las líneas del pasaje se han revuelto. Recorta y organiza las líneas en el orden correcto. Pégalos en una hoja de papel en el orden correcto."},
    {"ES", 7, "Cloze Significados", "Significados de Palabras",
     "Vuelva a escribir las palabras que están subrayadas en el pasaje y luego escriba el significado de las palabras en el contexto del pasaje."},
    {"ES", 8, "Cloze Puntuación", "",
     "Después de leer el siguiente pasaje, corrija las oraciones colocando la puntuación adecuada cuando sea necesario."},
    {"ES", 9, "Cloze Sinónimas", "Lista de Palabras",
     "Vuelva a escribir las palabras que están subrayadas en el pasaje y luego escriba los sinónimos de las palabras en los espacios provistos."},
    {"ES", 10, "Palabras Tontas Cloze", "",
     "Busque y subraye las palabras del pasaje que no encajen."},
    {"ES", 11, "Puntuación de legibilidad", "",
     "Lea el siguiente pasaje y luego complete las oraciones colocando la palabra más apropiada en los espacios que quedan en el pasaje."},
    {"ES", 12, "Solución Cloze", "Lista de Palabras",
     "Las palabras que faltan se enumeran en orden a continuación."},
    {"FR", 0, "Cloze standard 1 échantillon", "Liste de mots",
     "Lisez le passage ci-dessous, puis complétez les phrases en plaçant le mot le plus approprié DE LA LISTE DE MOTS FOURNIE dans les espaces laissés dans le passage."},
    {"FR", 1, "Cloze standard 2 échantillon", "Liste de mots",
     "Lisez le passage ci-dessous puis complétez les phrases en plaçant le mot le plus approprié dans les espaces laissés dans le passage."},
    {"FR", 2, "Cloze standard 3 échantillon", "Liste de mots",
     "Lisez le passage ci-dessous, puis complétez les phrases en plaçant le mot le plus approprié DANS LA LISTE DE MOTS FOURNIE. Il y a des mots supplémentaires dans la liste de mots."},
    {"FR", 3, "Cloze Couvrir", "",
     "Lisez le passage ci-dessous en complétant la partie manquante de chaque mot (La première ligne a été laissée intacte). Réécrivez le passage dans l'espace prévu."},
    {"FR", 4, "Cloze Brouiller", "Liste de mots",
     "Soulignez les mots brouillés dans le passage ci-dessous. Écrivez les mots soulignés dans l'espace prévu, puis débrouillez-les pour faire des mots appropriés pour le passage."},
    {"FR", 5, "Cloze Récrire", "",
     "Après avoir lu le passage ci-dessous, réécrivez le passage dans vos propres mots dans l'espace prévu à cet effet."},
    {"FR", 6, "Cloze Pêle-Mêle", "",
     "Les lignes du passage ont été brouillées. Découpez et disposez les lignes dans le bon ordre. Collez-les sur une feuille de papier dans le bon ordre."},
    {"FR", 7, "Cloze Brouiller", "Significations de Mots",
     "Réécrivez les mots qui sont soulignés dans le passage, puis écrivez le sens des mots dans le contexte du passage."},
    {"FR", 8, "Cloze Ponctuation", "",
     "Après avoir lu le passage ci-dessous, corrigez les phrases en plaçant la ponctuation appropriée si nécessaire."},
    {"FR", 9, "Cloze Synonymes", "Liste de Mots",
     "Réécrivez les mots soulignés dans le passage puis écrivez les synonymes des mots dans les espaces prévus."},
    {"FR", 10, "Cloze Mots Absurdes", "",
     "Trouvez et soulignez les mots du passage qui ne correspondent pas."},
    {"FR", 11, "Score de Lisibilité", "",
     "Lisez le passage ci-dessous puis complétez les phrases en plaçant le mot le plus approprié dans les espaces laissés dans le passage."},
    {"FR", 12, "Cloze Solution", "Liste de Mots",
     "Les mots manquants sont listés ci-dessous dans l'ordre."},
    {"DE", 0, "Standard Cloze 1 Probe", "Wortliste",
     "Lesen Sie die folgende Passage und vervollständigen Sie dann die Sätze, indem Sie das am besten geeignete Wort AUS DER ANGEBOTENEN WORTLISTE in die Lücken in der Passage einfügen."},
    {"DE", 1, "Standard Cloze 2 Probe", "Wortliste",
     "Lesen Sie die folgende Passage und vervollständigen Sie dann die Sätze, indem Sie das am besten geeignete Wort in die Lücken in der Passage einfügen."},
    {"DE", 2, "Standard Cloze 3 Probe", "Wortliste",
     "Lesen Sie die folgende Passage und vervollständigen Sie dann die Sätze, indem Sie das am besten geeignete Wort AUS DER ANGEBOTENEN WORDLISTE einsetzen. Es gibt zusätzliche Wörter in der Wortliste."},
    {"DE", 3, "Lückentext Vertuschen", "",
     "Lesen Sie die folgende Passage und vervollständigen Sie dann die Sätze, indem Sie das am besten geeignete Wort AUS DER ANGEBOTENEN WORDLISTE einsetzen. Es gibt zusätzliche Wörter in der Wortliste."},
    {"DE", 4, "Lückentext Gerangel", "Wortliste",
     "Unterstreiche die durcheinandergebrachten Wörter in der folgenden Passage. Schreiben Sie die unterstrichenen Wörter in das dafür vorgesehene Feld und entschlüsseln Sie sie dann, um passende Wörter für die Passage zu bilden."},
    {"DE", 5, "Lückentext Umschreiben", "",
     "Nachdem Sie die folgende Passage gelesen haben, schreiben Sie die Passage in Ihren eigenen Worten in das dafür vorgesehene Feld um."},
    {"DE", 6, "Lückentext Wirrwarr", "",
     "Die Zeilen der Passage sind durcheinander geraten. Schneide die Linien aus und ordne sie in der richtigen Reihenfolge an. Klebe sie in der richtigen Reihenfolge auf ein Blatt Papier."},
    {"DE", 7, "Lückentext Bedeutungen", "Wortbedeutungen",
     "Schreibe die Wörter, die in der Passage unterstrichen sind, um und schreibe dann die Bedeutung der Wörter im Kontext der Passage auf."},
    {"DE", 8, "Lückentext Interpunktion", "",
     "Nachdem Sie die folgende Passage gelesen haben, korrigieren Sie die Sätze, indem Sie gegebenenfalls die entsprechenden Satzzeichen setzen."},
    {"DE", 9, "Lückentext Synonyme", "Wortliste",
     "Schreibe die Wörter, die in der Passage unterstrichen sind, um und schreibe dann die Synonyme der Wörter in die dafür vorgesehenen Felder."},
    {"DE", 10, "Lückentext Unsinnige Wörter", "",
     "Suchen und unterstreichen Sie die Wörter in der Passage, die nicht passen."},
    {"DE", 11, "Lesbarkeitsbewertung", "",
     "Lesen Sie die folgende Passage und vervollständigen Sie dann die Sätze, indem Sie das am besten geeignete Wort in die Lücken in der Passage einfügen."},
    {"DE", 12, "Cloze-Lösung", "Wortliste",
     "Die fehlenden Wörter sind unten in der Reihenfolge aufgeführt."},
};

// A language code for each language of the texts, in the form FindLocale gives.
QString CodeOf(const char *language)
{
    // Latin-1 is enough here because the language tags are plain ASCII letters.
    const QString l = QString::fromLatin1(language);
    // Lowers the tag, so "ES" gives "es" and "EN" gives "en", the lower-case codes that For
    // accepts and languageRule maps back to the tags.
    return l == QLatin1String("EN") ? QStringLiteral("en") : l.toLower();
}

// Turns an expected literal into a QString for comparison.
QString Text(const char *utf8)
{
    // The literals hold accented letters, as in "Muestra estándar" or "Lösung", as UTF-8 bytes;
    // decoding them as UTF-8 keeps each letter one character, so they compare equal to the texts.
    return QString::fromUtf8(utf8);
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills a table of rows, and the
// slot of the same name without the suffix runs once per row, reading the row's cells with QFETCH.
class TestLayoutTexts : public QObject
{
    Q_OBJECT
private slots:
    // ---- the texts of every language and style
    void everyCombination_data();
    // Runs once per row of kExpected, 52 rows in all, checking all three texts of one language and
    // style.
    void everyCombination();
    // Pins the texts that repeat across styles, and the spellings that differ between styles, so
    // that folding duplicates or evening out spellings fails here.
    void sharedAndQuirkyTexts();
    // Ties the word-list heading to the style traits in the printing code, so the two tables must
    // change together.
    void stylesWithoutWordListHaveNoHeading();
    // ---- filling the worksheet texts
    void fillWritesTheThreeTextsOnly();
    // Style numbers on both sides of the range and far beyond it.
    void outsideTheStylesNothingIsWritten_data();
    // Neither For nor Fill produces any text for these style numbers.
    void outsideTheStylesNothingIsWritten();
    // ---- choosing the language
    void languageRule_data();
    // Maps codes to the four language tags, including the codes that fall back to English.
    void languageRule();
};

// The table is built from kExpected, one row per language and style.
void TestLayoutTexts::everyCombination_data()
{
    // The column names and types must match the QFETCH calls in everyCombination exactly, or the
    // fetch fails at run time.
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("instructions");
    // 4 languages times 13 styles (0 to 12) is 52, so a row added, dropped or duplicated in
    // kExpected fails before any text is compared.
    QCOMPARE(int(std::size(kExpected)), 52);
    // Rows are named like "FR 7", so a failure names the language and style at once.
    for (const Expected &e : kExpected)
        QTest::addRow("%s %d", e.language, e.style)
            << CodeOf(e.language) << e.style << Text(e.title) << Text(e.heading) << Text(e.instructions);
}

// Takes the lower-case code from the row and checks For's texts against kExpected.
void TestLayoutTexts::everyCombination()
{
    // Each QFETCH reads the cell of the current row by the column name given in
    // everyCombination_data.
    QFETCH(QString, code);
    QFETCH(int, style);
    QFETCH(QString, title);
    QFETCH(QString, heading);
    QFETCH(QString, instructions);

    // The three texts are compared one by one, so a failure shows which of them differs.
    const DefaultWorksheetTexts::Texts texts = DefaultWorksheetTexts::For(code, style);
    QCOMPARE(texts.title, title);
    QCOMPARE(texts.heading, heading);
    QCOMPARE(texts.instructions, instructions);
    // Letter case of the code does not matter.
    QCOMPARE(DefaultWorksheetTexts::For(code.toUpper(), style).title, title);
}

// Texts that several styles share, and the differences that look like slips but are
// how the worksheets read.
void TestLayoutTexts::sharedAndQuirkyTexts()
{
    using DefaultWorksheetTexts::For;
    // Readability Measure has the instructions of Style Two in every language.
    for (const char *code : {"en", "es", "fr", "de"})
        QCOMPARE(For(QString::fromLatin1(code), 11).instructions, For(QString::fromLatin1(code), 1).instructions);
    // English shares one text among Style Two, Style Three, Cover Up, Scramble and
    // Readability, and another between Rewrite and Jumble.
    for (int style : {2, 3, 4, 11})
        QCOMPARE(For(QStringLiteral("en"), style).instructions, For(QStringLiteral("en"), 1).instructions);
    // English Jumble (6) reuses the Rewrite (5) instructions.
    QCOMPARE(For(QStringLiteral("en"), 6).instructions, For(QStringLiteral("en"), 5).instructions);
    // Spanish and German: Cover Up has the Style Three text about extra words.
    for (const char *code : {"es", "de"}) {
        // Unlike English, these two languages give Scramble and Jumble their own texts, which the
        // two QVERIFY lines below pin.
        const QString c = QString::fromLatin1(code);
        // Cover Up (3) carries the Style Three (2) instructions, the one about extra words in the
        // list.
        QCOMPARE(For(c, 3).instructions, For(c, 2).instructions);
        // Scramble (4) has its own text here, not the Style Three one.
        QVERIFY(For(c, 4).instructions != For(c, 2).instructions);
        // Jumble (6) differs from Rewrite (5), the reverse of the English pairing.
        QVERIFY(For(c, 6).instructions != For(c, 5).instructions);
    }
    // French: its own instructions for every style but Readability.
    QSet<QString> french;
    // Collects the French instructions of every style except 11, which repeats style 1 as checked
    // above.
    for (int style = 0; style <= 12; ++style)
        if (style != 11)
            french.insert(For(QStringLiteral("fr"), style).instructions);
    // 13 styles minus Readability leaves 12; a set of 12 means no two of those French styles share
    // a sentence.
    QCOMPARE(french.size(), 12);
    // French: Scramble and Meanings share a title; the heading is "mots" in lower case
    // for the first styles and capitalised for Alternate Words and Solution.
    QCOMPARE(For(QStringLiteral("fr"), 4).title, QStringLiteral("Cloze Brouiller"));
    // Meanings (7) carries the same French title as Scramble (4), which is why the distinct-titles
    // check below leaves French out.
    QCOMPARE(For(QStringLiteral("fr"), 7).title, QStringLiteral("Cloze Brouiller"));
    // Styles 0 to 2 and 4 use the lower-case "mots" in the heading; 9 and 12 use the capital, as
    // the next two lines check.
    QCOMPARE(For(QStringLiteral("fr"), 0).heading, QStringLiteral("Liste de mots"));
    QCOMPARE(For(QStringLiteral("fr"), 9).heading, QStringLiteral("Liste de Mots"));
    QCOMPARE(For(QStringLiteral("fr"), 12).heading, QStringLiteral("Liste de Mots"));
    // German: the extra-words text spells the list "WORDLISTE".
    QVERIFY(For(QStringLiteral("de"), 2).instructions.contains(QStringLiteral("ANGEBOTENEN WORDLISTE")));
    // Style 0 spells the list "WORTLISTE", while styles 2 and 3 spell it "WORDLISTE"; the two
    // lines together pin both spellings.
    QVERIFY(For(QStringLiteral("de"), 0).instructions.contains(QStringLiteral("ANGEBOTENEN WORTLISTE")));
    // Titles differ within each language, but for the French pair above.
    for (const char *code : {"en", "es", "de"}) {
        // A QSet drops duplicates, so its size counts the distinct titles of one language.
        QSet<QString> titles;
        for (int style = 0; style <= 12; ++style)
            titles.insert(For(QString::fromLatin1(code), style).title);
        // 13 distinct titles means each of the styles 0 to 12 has its own title in that language.
        QCOMPARE(titles.size(), 13);
    }
}

// Checks two tables against one list: the style traits and the headings of all four languages.
void TestLayoutTexts::stylesWithoutWordListHaveNoHeading()
{
    // Covers every style from 0 to 12.
    for (int style = 0; style <= 12; ++style) {
        // The styles with a word list: 0, 1, 2, 4, 7, 9 and 12; every other style has an empty
        // heading in kExpected.
        const bool list = style == 0 || style == 1 || style == 2 || style == 4 || style == 7 || style == 9
            || style == 12;
        // The traits must report a word list for exactly those seven styles.
        QCOMPARE(Printing::Traits(style).HasWordList(), list);
        // The heading is empty exactly when the style has no list, in each of the four languages.
        for (const char *code : {"en", "es", "fr", "de"})
            QCOMPARE(DefaultWorksheetTexts::For(QString::fromLatin1(code), style).heading.isEmpty(), !list);
    }
}

// Fill must set the title, heading and instructions and leave every other field of the print data
// as it was.
void TestLayoutTexts::fillWritesTheThreeTextsOnly()
{
    // The author, last and body texts are set first so their survival after Fill can be checked.
    PrintDataClass data;
    data.AuthorText = QStringLiteral("A. Teacher");
    data.LastText = QStringLiteral("last");
    data.BodyText = QStringLiteral("body");
    // Style 12 has a word list, so Fill overwrites this preset heading with the Spanish one.
    data.SecTitleText = QStringLiteral("kept for a style without a word list");
    // Spanish, style 12 (Solution): the values below are that row of kExpected.
    DefaultWorksheetTexts::Fill(data, QStringLiteral("es"), 12);
    QCOMPARE(data.TitleText, QStringLiteral("Solución Cloze"));
    QCOMPARE(data.SecTitleText, QStringLiteral("Lista de Palabras"));
    QCOMPARE(data.InstructionText, QStringLiteral("Las palabras que faltan se enumeran en orden a continuación."));
    // The three fields Fill must not touch keep their values.
    QCOMPARE(data.AuthorText, QStringLiteral("A. Teacher"));
    QCOMPARE(data.LastText, QStringLiteral("last"));
    QCOMPARE(data.BodyText, QStringLiteral("body"));

    // A fresh object, so any text in it after Fill comes from Fill.
    PrintDataClass fresh;
    // Style 5 (Re-Write) has no word list.
    DefaultWorksheetTexts::Fill(fresh, QStringLiteral("en"), 5);
    QCOMPARE(fresh.TitleText, QStringLiteral("Cloze Re-Write"));
    // Style 5's heading is empty, so the heading stays empty after Fill.
    QVERIFY(fresh.SecTitleText.isEmpty());
}

// Rows named by the style number they pass in.
void TestLayoutTexts::outsideTheStylesNothingIsWritten_data()
{
    QTest::addColumn<int>("style");
    // Just below style 0.
    QTest::newRow("-1") << -1;
    // Just past style 12, the last one.
    QTest::newRow("13") << 13;
    // 1 << 20 is 1048576, far past the styles.
    QTest::newRow("far outside") << (1 << 20);
}

// The same number is tried with English in For and German in Fill, so the empty result holds for
// both languages used.
void TestLayoutTexts::outsideTheStylesNothingIsWritten()
{
    QFETCH(int, style);
    // For gives three empty texts rather than some fallback text.
    const DefaultWorksheetTexts::Texts texts = DefaultWorksheetTexts::For(QStringLiteral("en"), style);
    QVERIFY(texts.title.isEmpty() && texts.heading.isEmpty() && texts.instructions.isEmpty());
    PrintDataClass data;
    // Fill writes nothing to a fresh object for a style out of range.
    DefaultWorksheetTexts::Fill(data, QStringLiteral("de"), style);
    QVERIFY(data.TitleText.isEmpty() && data.SecTitleText.isEmpty() && data.InstructionText.isEmpty());
}

// Each row pairs a code with the tag LanguageOf must give for it.
void TestLayoutTexts::languageRule_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("language");
    // Lower, upper and mixed case of the same code give the same tag.
    QTest::newRow("de") << "de" << "DE";
    QTest::newRow("DE") << "DE" << "DE";
    QTest::newRow("Es") << "Es" << "ES";
    QTest::newRow("fr") << "fr" << "FR";
    QTest::newRow("en") << "en" << "EN";
    // Any code other than the four known ones falls back to "EN".
    QTest::newRow("Brazilian Portuguese, kept whole") << "pt_BR" << "EN";
    QTest::newRow("Chinese") << "zh_CN" << "EN";
    // A whole locale such as "es_MX" gives "EN", not "ES": the rule matches the whole code, not
    // its first two letters, so callers must pass just the language part.
    QTest::newRow("a whole locale is no language code") << "es_MX" << "EN";
    // An empty code also gives English.
    QTest::newRow("empty") << "" << "EN";
    QTest::newRow("Italian") << "it" << "EN";
}

// Compares LanguageOf's tag for each code of languageRule_data.
void TestLayoutTexts::languageRule()
{
    QFETCH(QString, code);
    QFETCH(QString, language);
    QCOMPARE(DefaultWorksheetTexts::LanguageOf(code), language);
}

// Runs the tests without a GUI application; the .moc include after it is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestLayoutTexts)
#include "test_layout_texts.moc"
