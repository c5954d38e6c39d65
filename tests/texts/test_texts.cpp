/*
 * Checks the app's text table against its English defaults and its translations. kTable is built
 * by expanding TextTable.def through the OBLENTA_TEXT macro, and most data-driven tests turn it
 * into one row per entry. The translation tests read the compiled .qm resources with their own
 * QTranslator and the .ts sources as XML, and compare both against the table. Some tests change
 * the language through AppTexts::loadTranslation, and one installs a QTranslator on the
 * application directly. init and cleanup unload any translation, so each test function starts and
 * ends in English.
 */
#include "resources/texts/AppTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>

namespace {

using Accessor = QString (*)();

// Every accessor with its name and English default, from the one table.
struct TableEntry
{
    // The bare entry name, as produced by stringizing the macro argument, for example "kAbout".
    const char *name;
    Accessor accessor;
    const char *english;
};

// Each OBLENTA_TEXT(name, english) line in TextTable.def becomes one entry: #name gives the name
// string and &AppTexts::name gives the accessor. The macro is undefined right after the include so
// it cannot leak into later code.
const TableEntry kTable[] = {
#define OBLENTA_TEXT(name, english) {#name, &AppTexts::name, english},
#include "resources/texts/TextTable.def"
#undef OBLENTA_TEXT
};

// A linear search of kTable that returns nullptr for an unknown name. The tests pass it only names
// taken from kTable, so the result is called directly without a null check.
Accessor accessorOf(const QString &name)
{
    for (const TableEntry &e : kTable)
        if (name == QLatin1String(e.name))
            return e.accessor;
    return nullptr;
}

// The order matters: translationsAreSupplied compares this list with availableLanguages() as an
// ordered list.
const QStringList kLanguages = {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")};

// Entries whose translation may rightly read as the English text: product names and
// words that the language shares with English.
const std::map<QString, QSet<QString>> kSameAsEnglish = {
    {QStringLiteral("de"),
     {QStringLiteral("kOblenta"), QStringLiteral("kTitleMain"), QStringLiteral("kCreateMsg8"),
      QStringLiteral("kName1"), QStringLiteral("kTBinfo"), QStringLiteral("kTBOpenText"),
      QStringLiteral("kTBFormat")}},
    {QStringLiteral("es"),
     {QStringLiteral("kOblenta"), QStringLiteral("kTitleMain"), QStringLiteral("kCreateMsg8"),
      QStringLiteral("kTBOpenCloze")}},
    {QStringLiteral("fr"),
     {QStringLiteral("kOblenta"), QStringLiteral("kTitleMain"), QStringLiteral("kCreateMsg8"),
      QStringLiteral("kLoadGraphic1"), QStringLiteral("kTitlePictureBrowser"), QStringLiteral("kTBFormat")}},
};

// The captions that one toolbar handler tells apart: each list must hold distinct texts.
const QList<QStringList> kDispatchGroups = {
    {"kNew1", "kTBOpenCloze", "kTBOpenText", "kEdit", "kFileSave2", "kTBPrint", "kTBReset",
     "kTBRemove", "kTBRemoveNth", "kTBFormat", "kLoadGraphic1", "kGraphicClear", "kGraphicOff",
     "kGraphicOn", "kOptionsPlayer", "kTBHelp"},
    {"kFileOpenText1", "kFileOpenText2", "kFileSave2", "kFileOpenText3"},
    {"kFileSave2", "kAddWord", "kAddWord1"},
    {"kTBFormat", "kLoadGraphic1", "kTBPrint", "kTBinfo"},
};

} // namespace

class TestTexts : public QObject
{
    Q_OBJECT

private slots:
    void init() { AppTexts::unloadTranslation(); }
    void cleanup() { AppTexts::unloadTranslation(); }

    void tableNamesAreWellFormedAndUnique()
    {
        const QStringList names = AppTexts::names();
        QVERIFY(!names.isEmpty());
        // The set drops repeated names, so equal sizes mean that no name occurs twice.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        // A name is "k", then an uppercase letter, then letters or digits only, for example
        // "kTBOpenCloze".
        const QRegularExpression form(QStringLiteral("^k[A-Z][A-Za-z0-9]*$"));
        for (const QString &name : names) {
            QVERIFY2(form.match(name).hasMatch(), qPrintable(name));
            QVERIFY(AppTexts::contains(name));
            QVERIFY2(!AppTexts::englishDefault(name).isEmpty(), qPrintable(name));
        }
        // Together with the uniqueness check, this makes names() list exactly as many entries as
        // the macro table.
        QCOMPARE(names.size(), int(std::size(kTable)));
    }

    void everyEntryGivesItsEnglishDefault_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("english");
        for (const TableEntry &e : kTable)
            QTest::newRow(e.name) << QString::fromLatin1(e.name) << QString::fromUtf8(e.english);
    }
    // There are four routes to the same English text: the accessor, text() with the bare name,
    // text() with the prefixed key from key(), and englishDefault(). So text() takes both forms of
    // name.
    void everyEntryGivesItsEnglishDefault()
    {
        QFETCH(QString, name);
        QFETCH(QString, english);
        QCOMPARE(accessorOf(name)(), english);
        QCOMPARE(AppTexts::text(name), english);
        QCOMPARE(AppTexts::text(AppTexts::key(name)), english);
        QCOMPARE(AppTexts::englishDefault(name), english);
        // A language without a translation, and English itself, give the default too.
        QCOMPARE(AppTexts::text(name, QStringLiteral("pt")), english);
        QCOMPARE(AppTexts::text(name, QStringLiteral("en_GB")), english);
    }

    void exactEnglishTexts_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("expected");
        // Each row pins an English text down to its punctuation and blanks: trailing spaces, "\n",
        // "+" and "..." must stay exactly as written.
        QTest::newRow("dots") << AppTexts::kFilePageSetup() << QStringLiteral("Page Setup...");
        QTest::newRow("sign") << AppTexts::kCreateMsg10() << QStringLiteral("Show # letters");
        QTest::newRow("plus") << AppTexts::kErrorAlert10() << QStringLiteral("Please run on Mac OS X 10.9+");
        QTest::newRow("trailing blank") << AppTexts::kWorksheet() << QStringLiteral("Worksheet ");
        QTest::newRow("author") << AppTexts::kAuthor() << QStringLiteral("Author: ");
        QTest::newRow("long blank")
            << AppTexts::kPrintMsg2()
            << QStringLiteral("Please enter the following information which will be included in the printed "
               "Cloze document. ");
        QTest::newRow("two lines") << AppTexts::kPrintMsg8() << QStringLiteral("Missing Word \nDisplay Options:");
        QTest::newRow("quotes")
            << AppTexts::kOptionsPlayer1()
            << QStringLiteral("Oblenta files can be played on your computer in a separate program called "
               "'Oblenta Player'. The options below apply when solving the cloze passage in "
               "the program.");
        // kHelp and kTBHelp share the English text "Help"; entriesWithTheSameEnglishTranslateApart
        // relies on this.
        QTest::newRow("menu help") << AppTexts::kHelp() << QStringLiteral("Help");
        QTest::newRow("toolbar help") << AppTexts::kTBHelp() << QStringLiteral("Help");
        QTest::newRow("word list") << AppTexts::kWordList() << QStringLiteral("WORDLIST");
        QTest::newRow("window") << AppTexts::kTitleMain() << QStringLiteral("Oblenta Creator");
        QTest::newRow("plus sign") << AppTexts::kFileSaveHTML2() << QStringLiteral("Passage + Word List");
    }
    void exactEnglishTexts()
    {
        QFETCH(QString, english);
        QFETCH(QString, expected);
        QCOMPARE(english, expected);
    }

    void styleListHasThirteenRowsOfThreeColumns()
    {
        const QString list = AppTexts::kStyleListbox();
        // A trailing line feed would make split() return an empty 14th row.
        QVERIFY(!list.endsWith(QLatin1Char('\n')));
        const QStringList rows = list.split(QLatin1Char('\n'));
        QCOMPARE(rows.size(), 13);
        const QStringList names = {"Style One",   "Style Two",      "Style Three",
                                   "Cover Up",    "Scramble",       "Rewrite",
                                   "Jumble",      "Meanings",       "Punctuation",
                                   "Alternate Words", "Nonsense Words", "Readability Measure",
                                   "Solution"};
        for (int i = 0; i < rows.size(); ++i) {
            const QStringList cols = rows[i].split(QLatin1Char('\t'));
            QCOMPARE(cols.size(), 3);
            // The first column of every row is empty. The name is in the second column and the
            // description in the third.
            QVERIFY(cols[0].isEmpty());
            QCOMPARE(cols[1], names[i]);
        }
        QCOMPARE(rows[0].split('\t')[2], QStringLiteral("A Cloze Passage that includes a word list."));
        QCOMPARE(rows[11].split('\t')[2], QStringLiteral("A test to determine a student's reading age."));
        QCOMPARE(rows[12].split('\t')[2], QStringLiteral("The solution for the Cloze Passage."));
    }

    void unknownNamesGiveNothing()
    {
        QVERIFY(!AppTexts::contains(QStringLiteral("kNoSuchEntry")));
        QVERIFY(AppTexts::text(QStringLiteral("kNoSuchEntry")).isEmpty());
        QVERIFY(AppTexts::text(QString()).isEmpty());
        // The "App." prefix on its own names no entry.
        QVERIFY(AppTexts::englishDefault(QStringLiteral("App.")).isEmpty());
        // key() prefixes the name with "App."; everyEntryIsTranslated and
        // translationSourcesMatchTheTable use this as the translation id.
        QCOMPARE(AppTexts::key(QStringLiteral("kAbout")), QStringLiteral("App.kAbout"));
    }

    void translationsAreSupplied()
    {
        QCOMPARE(AppTexts::availableLanguages(), kLanguages);
    }

    // Every entry of every supplied language is translated, keeps the line feeds,
    // tabs, leading and trailing blanks, closing sign and placeholders of the English.
    void everyEntryIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        for (const QString &lang : kLanguages)
            for (const TableEntry &e : kTable)
                QTest::newRow(qPrintable(lang + QLatin1Char(' ') + QLatin1String(e.name)))
                    << lang << QString::fromLatin1(e.name);
    }
    void everyEntryIsTranslated()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        // The .qm file is loaded into a local translator, so the check does not depend on which
        // language AppTexts has loaded.
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translations/oblenta_%1.qm").arg(language)));
        const QString key = AppTexts::key(name);
        // The lookup uses no context and takes the "App."-prefixed key as its source text.
        const QString translated = translator.translate(nullptr, key.toLatin1().constData());
        const QString english = AppTexts::englishDefault(name);

        QVERIFY2(!translated.isEmpty(), "no translation");
        // A result equal to the key means the id came back as text instead of a translation.
        QVERIFY(translated != key);
        // Only the names listed in kSameAsEnglish for this language may keep the English text.
        if (translated == english)
            QVERIFY2(kSameAsEnglish.at(language).contains(name), qPrintable(translated));
        QCOMPARE(translated.count(QLatin1Char('\n')), english.count(QLatin1Char('\n')));
        QCOMPARE(translated.count(QLatin1Char('\t')), english.count(QLatin1Char('\t')));
        QCOMPARE(translated.count(QLatin1Char('#')), english.count(QLatin1Char('#')));
        QCOMPARE(translated.startsWith(QLatin1Char(' ')), english.startsWith(QLatin1Char(' ')));
        QCOMPARE(translated.endsWith(QLatin1Char(' ')), english.endsWith(QLatin1Char(' ')));
        // Trimming removes every kind of surrounding whitespace, so this also catches a tab or
        // line feed added at either end, which the space checks above miss.
        QCOMPARE(translated.trimmed() == translated, english.trimmed() == english);
        // The place of a file or folder name ("%1") is kept, once.
        QCOMPARE(translated.count(QLatin1String("%1")), english.count(QLatin1String("%1")));
        // Only "%1" may appear as a placeholder: "%0" and "%2" to "%9" fail.
        QVERIFY2(!translated.contains(QRegularExpression(QStringLiteral("%[02-9]"))), qPrintable(translated));
        if (english.endsWith(QLatin1String("...")))
            QVERIFY(translated.endsWith(QLatin1String("...")));
        if (english.endsWith(QChar(0x2026)))
            QVERIFY(translated.endsWith(QChar(0x2026)));
        // englishDefault is never empty, as tableNamesAreWellFormedAndUnique checks, so the last
        // character exists. For example, "Missing Word \nDisplay Options:" ends in ':', so its
        // translation must end in ':' too.
        const QChar last = english.at(english.size() - 1);
        if (QStringLiteral(".:?+").contains(last))
            QCOMPARE(translated.at(translated.size() - 1), last);
        // Rows of a list keep their shape: each line has as many tabs as in English.
        const QStringList enLines = english.split(QLatin1Char('\n'));
        // Indexing trLines by the English line count is sound because the line feed counts were
        // compared above, and a failed QCOMPARE leaves the function first.
        const QStringList trLines = translated.split(QLatin1Char('\n'));
        for (int i = 0; i < enLines.size(); ++i) {
            QCOMPARE(trLines[i].count(QLatin1Char('\t')), enLines[i].count(QLatin1Char('\t')));
            QCOMPARE(trLines[i].startsWith(QLatin1Char('\t')), enLines[i].startsWith(QLatin1Char('\t')));
            // A line may be blank in the translation only where the English line is blank too.
            QVERIFY2(!trLines[i].trimmed().isEmpty() || enLines[i].trimmed().isEmpty(), "empty line");
        }
    }

    // The translation sources name only entries of the table, each once, with the
    // table's current English text as their source: a translation made for an older
    // English text or for a removed entry shows up here.
    void translationSourcesMatchTheTable_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &lang : kLanguages)
            QTest::newRow(qPrintable(lang)) << lang;
    }
    void translationSourcesMatchTheTable()
    {
        QFETCH(QString, language);
        // The path joins the compile-time OBLENTA_TRANSLATIONS_DIR with the language's .ts file
        // name.
        QFile file(QStringLiteral(OBLENTA_TRANSLATIONS_DIR "/oblenta_%1.ts").arg(language));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QSet<QString> seen;
        // id is kept across elements: the source and translation elements that follow a message
        // start are checked against that message's id.
        QString id;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("message")) {
                id = xml.attributes().value(QLatin1String("id")).toString();
                QVERIFY2(id.startsWith(QLatin1String("App.")), qPrintable(id));
                // mid(4) strips the four-character "App." prefix and leaves the table name.
                QVERIFY2(AppTexts::contains(id.mid(4)), qPrintable(id));
                QVERIFY2(!seen.contains(id), qPrintable(id));
                seen.insert(id);
            } else if (xml.name() == QLatin1String("source")) {
                // A source text that differs from the current English marks a translation made for
                // an older text.
                QCOMPARE(xml.readElementText(), AppTexts::englishDefault(id.mid(4)));
            } else if (xml.name() == QLatin1String("translation")) {
                // A translation carrying any type attribute counts as not finished.
                QVERIFY2(xml.attributes().value(QLatin1String("type")).isEmpty(),
                         qPrintable(id + QLatin1String(" is not finished")));
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Each id is in the table and none repeats, so an equal count means that every table entry
        // has a message.
        QCOMPARE(seen.size(), AppTexts::names().size());
    }

    // A translated toolbar still tells its buttons apart by caption.
    void dispatchCaptionsStayDistinct_data()
    {
        QTest::addColumn<QString>("language");
        // An empty language leaves the app in English, so the English captions are checked too.
        QTest::newRow("en") << QString();
        for (const QString &lang : kLanguages)
            QTest::newRow(qPrintable(lang)) << lang;
    }
    void dispatchCaptionsStayDistinct()
    {
        QFETCH(QString, language);
        if (!language.isEmpty())
            QVERIFY(AppTexts::loadTranslation(language));
        for (const QStringList &group : kDispatchGroups) {
            QSet<QString> seen;
            for (const QString &name : group) {
                // text() without a language follows the translation loaded just above.
                const QString caption = AppTexts::text(name);
                QVERIFY2(!caption.isEmpty(), qPrintable(name));
                QVERIFY2(!seen.contains(caption), qPrintable(name + ": " + caption));
                seen.insert(caption);
            }
        }
    }

    void loadingALanguageTranslatesEveryAccessor_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("code");
        QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("es");
        QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("fr");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("de");
        // The rows show the normalisation: "de_AT" loads "de", "FR-ca" loads "fr", and
        // "es_ES.UTF-8" loads "es".
        QTest::newRow("locale name") << QStringLiteral("de_AT") << QStringLiteral("de");
        QTest::newRow("upper case with dash") << QStringLiteral("FR-ca") << QStringLiteral("fr");
        QTest::newRow("locale with codeset") << QStringLiteral("es_ES.UTF-8") << QStringLiteral("es");
    }
    void loadingALanguageTranslatesEveryAccessor()
    {
        QFETCH(QString, language);
        QFETCH(QString, code);
        QVERIFY(AppTexts::loadTranslation(language));
        QCOMPARE(AppTexts::currentLanguage(), code);
        QTranslator reference;
        // The expected texts come straight from the same compiled file that loadTranslation should
        // have picked.
        QVERIFY(reference.load(QStringLiteral(":/translations/oblenta_%1.qm").arg(code)));
        for (const TableEntry &e : kTable) {
            const QString expected =
                reference.translate(nullptr, (QByteArray("App.") + e.name).constData());
            QCOMPARE(e.accessor(), expected);
            // The empty language and the user's own language agree.
            QCOMPARE(AppTexts::text(QLatin1String(e.name), code), expected);
            // The same text must come back with the language named explicitly and with no language
            // given.
            QCOMPARE(AppTexts::text(QLatin1String(e.name)), expected);
        }
        QVERIFY(AppTexts::kFileSave1() != QLatin1String("Save Changes"));
    }

    void otherLanguagesShowEnglish_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("english") << QStringLiteral("en");
        QTest::newRow("english locale") << QStringLiteral("en_US");
        QTest::newRow("no translation") << QStringLiteral("pt_BR");
        QTest::newRow("empty") << QStringLiteral("");
        // A relative path must not reach the Spanish translation.
        QTest::newRow("path-like") << QStringLiteral("../es");
        QTest::newRow("blank") << QStringLiteral("  ");
    }
    void otherLanguagesShowEnglish()
    {
        QFETCH(QString, language);
        // Spanish is loaded first, so the test can see that a failed load does not leave the
        // earlier language in place.
        QVERIFY(AppTexts::loadTranslation(QStringLiteral("es")));
        // Loading a language without a translation drops the Spanish one.
        QVERIFY(!AppTexts::loadTranslation(language));
        QVERIFY(AppTexts::currentLanguage().isEmpty());
        for (const TableEntry &e : kTable)
            QCOMPARE(e.accessor(), QString::fromUtf8(e.english));
    }

    void switchingAndUnloadingLanguages()
    {
        QVERIFY(AppTexts::loadTranslation(QStringLiteral("es")));
        const QString spanish = AppTexts::kAbout();
        QVERIFY(AppTexts::loadTranslation(QStringLiteral("fr")));
        const QString french = AppTexts::kAbout();
        QVERIFY(french != spanish);
        // The installed language and an explicit language argument must agree.
        QCOMPARE(french, AppTexts::text(QStringLiteral("kAbout"), QStringLiteral("fr")));
        // Another language can still be asked for by name while French is installed.
        QCOMPARE(AppTexts::text(QStringLiteral("kAbout"), QStringLiteral("es")), spanish);
        QCOMPARE(AppTexts::text(QStringLiteral("kAbout"), QStringLiteral("en")),
                 QStringLiteral("About Oblenta"));
        AppTexts::unloadTranslation();
        QVERIFY(AppTexts::currentLanguage().isEmpty());
        for (const TableEntry &e : kTable)
            QCOMPARE(e.accessor(), QString::fromUtf8(e.english));
        // Unloading when nothing is loaded must leave the English texts as they are.
        AppTexts::unloadTranslation(); // a second unload is harmless
        QCOMPARE(AppTexts::kAbout(), QStringLiteral("About Oblenta"));
    }

    // Entries that share an English text are translated by key: "Help" as a menu
    // title and "Help" as a toolbar caption can read differently, and an entry that
    // a translation lacks falls back to its English default.
    void entriesWithTheSameEnglishTranslateApart()
    {
        QTranslator fixture;
        // A separate fixture translation is installed on the application directly, not through
        // loadTranslation, and the accessors follow it.
        QVERIFY(fixture.load(QStringLiteral(":/fixture/oblenta_xx.qm")));
        QVERIFY(QCoreApplication::installTranslator(&fixture));
        QCOMPARE(AppTexts::kHelp(), QStringLiteral("Menu help"));
        QCOMPARE(AppTexts::kTBHelp(), QStringLiteral("Toolbar help"));
        QCOMPARE(AppTexts::kWorksheet(), QStringLiteral("Sheet no. "));
        // The fixture gives no text for kAbout or kStyleListbox, so both fall back to English.
        QCOMPARE(AppTexts::kAbout(), QStringLiteral("About Oblenta"));
        QCOMPARE(AppTexts::kStyleListbox(), AppTexts::englishDefault(QStringLiteral("kStyleListbox")));
        // Removing the translator brings back the shared English text for both Help entries.
        QVERIFY(QCoreApplication::removeTranslator(&fixture));
        QCOMPARE(AppTexts::kHelp(), QStringLiteral("Help"));
        QCOMPARE(AppTexts::kTBHelp(), QStringLiteral("Help"));
    }
};

// Runs TestTexts as a stand-alone test program without a GUI application.
QTEST_GUILESS_MAIN(TestTexts)
#include "test_texts.moc"
