/*
 * Checks how Globals classifies single strings and how Tokenizer::ParseText splits text into a
 * ClozeDataClass passage, using Qt data-driven tests. Each slot ending in _data fills a table of
 * rows. The slot of the same name without that suffix fetches one row at a time and compares the
 * result. Parse results all go through checkPassage, which ties the token arrays, the candidate
 * arrays and the positions joining them to one another. Two further slots call ParseText on a
 * passage that already holds data, to show what that call appends and what it leaves alone.
 */
#include "core/ClozeDataClass.h"
#include "core/Globals.h"
#include "core/Tokenizer.h"

#include <QtTest>

namespace {
// Builds a one-character string from a code point so rows can name characters by number. A code
// point above U+FFFF, such as U+1F600, becomes a surrogate pair of two QChars.
QString u(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}
} // namespace

class TestCoreTokenizer : public QObject
{
    Q_OBJECT
private slots:
    // Rows marked false are the strings IsWord treats as separators: blank, line feed, tab and
    // several Unicode punctuation marks. Apostrophes, the ellipsis, the guillemet, the no-break
    // space, the carriage return and control characters count as word text. Multi-character
    // strings, even ", ", and the empty string also answer true.
    void isWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("word");
        QTest::newRow("line feed") << QStringLiteral("\n") << false;
        QTest::newRow("blank") << QStringLiteral(" ") << false;
        QTest::newRow("en space") << u(0x2002) << false;
        QTest::newRow("arabic comma") << u(0x060C) << false;
        QTest::newRow("ratio") << u(0x2236) << false;
        QTest::newRow("greek question mark") << u(0x037E) << false;
        QTest::newRow("mongolian full stop") << u(0x1803) << false;
        QTest::newRow("heavy exclamation") << u(0x2757) << false;
        QTest::newRow("left angle bracket") << u(0x3008) << false;
        QTest::newRow("low double quote") << u(0x201E) << false;
        QTest::newRow("straight double quote") << QStringLiteral("\"") << false;
        QTest::newRow("letter") << QStringLiteral("a") << true;
        QTest::newRow("apostrophe") << QStringLiteral("'") << true;
        QTest::newRow("right single quote") << u(0x2019) << true;
        QTest::newRow("ellipsis") << u(0x2026) << true;
        QTest::newRow("guillemet") << u(0x00AB) << true;
        QTest::newRow("inverted question") << u(0x00BF) << true;
        QTest::newRow("no-break space") << u(0x00A0) << true;
        QTest::newRow("tab") << QStringLiteral("\t") << false;
        // Because the carriage return counts as word text, the "one\r\ntwo" parse row below keeps
        // "\r" inside the first token.
        QTest::newRow("carriage return") << QStringLiteral("\r") << true;
        QTest::newRow("control char") << u(0x0001) << true;
        // The emoji is two QChars, yet it counts as word text, so an emoji inside a word does not
        // split it (see the "emoji word" parse row).
        QTest::newRow("emoji (surrogate pair)") << u(0x1F600) << true;
        QTest::newRow("comma and blank") << QStringLiteral(", ") << true;
        QTest::newRow("empty") << QString() << true;
    }
    void isWord()
    {
        QFETCH(QString, text);
        QFETCH(bool, word);
        QCOMPARE(Globals::IsWord(text), word);
    }

    // Each row checks two predicates at once. Opening marks "(" and U+201C are not trailing, and
    // ".." is neither trailing nor a quote, so the whole string is matched and not just its first
    // character.
    void tokenTests_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("trailing");
        QTest::addColumn<bool>("straight");
        for (const char *t : {")", ":", ";", ",", ".", "!", "?"})
            QTest::newRow(t) << QString::fromLatin1(t) << true << false;
        QTest::newRow("U+201D") << u(0x201D) << true << false;
        QTest::newRow("U+2019") << u(0x2019) << true << false;
        QTest::newRow("U+201C") << u(0x201C) << false << false;
        QTest::newRow("(") << QStringLiteral("(") << false << false;
        QTest::newRow("\"") << QStringLiteral("\"") << false << true;
        QTest::newRow("'") << QStringLiteral("'") << false << true;
        QTest::newRow("..") << QStringLiteral("..") << false << false;
    }
    void tokenTests()
    {
        QFETCH(QString, text);
        QFETCH(bool, trailing);
        QFETCH(bool, straight);
        QCOMPARE(Globals::IsTrailingPunctuation(text), trailing);
        QCOMPARE(Globals::IsStraightQuote(text), straight);
    }

    // String2Boolean accepts only "1", once surrounding blanks, tabs and newlines are trimmed;
    // "0", "true", "01" and the empty string all read as false.
    void booleans_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("value");
        QTest::newRow("1") << QStringLiteral("1") << true;
        QTest::newRow(" 1 ") << QStringLiteral(" 1 ") << true;
        QTest::newRow("1 tab/newline") << QStringLiteral("\t1\n") << true;
        QTest::newRow("0") << QStringLiteral("0") << false;
        QTest::newRow("true") << QStringLiteral("true") << false;
        QTest::newRow("01") << QStringLiteral("01") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void booleans()
    {
        QFETCH(QString, text);
        QFETCH(bool, value);
        QCOMPARE(Globals::String2Boolean(text), value);
        // Whatever Boolean2String writes for a value must read back as that value, so the two
        // functions share one spelling.
        QCOMPARE(Globals::String2Boolean(Globals::Boolean2String(value)), value);
    }

    // Each row lists every token ParseText must produce, with each separator character as its own
    // token ("a  b" gives two blank tokens), and then the candidates, which are the word tokens in
    // order. Text made only of separators, or empty text, yields no candidates.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QStringList>("candidates");
        QTest::newRow("Hi, you.") << QStringLiteral("Hi, you.")
                                  << QStringList{"Hi", ",", " ", "you", "."}
                                  << QStringList{"Hi", "you"};
        QTest::newRow("two blanks") << QStringLiteral("a  b") << QStringList{"a", " ", " ", "b"}
                                    << QStringList{"a", "b"};
        QTest::newRow("ends in word") << QStringLiteral("The end")
                                      << QStringList{"The", " ", "end"}
                                      << QStringList{"The", "end"};
        QTest::newRow("with line end") << QStringLiteral("The end\n")
                                       << QStringList{"The", " ", "end", "\n"}
                                       << QStringList{"The", "end"};
        QTest::newRow("separators only") << QStringLiteral("?!") << QStringList{"?", "!"}
                                         << QStringList{};
        QTest::newRow("empty") << QString() << QStringList{} << QStringList{};
        // The apostrophe, the hyphen and a leading inverted question mark stay inside their words.
        QTest::newRow("apostrophe, hyphen, inverted mark")
            << QStringLiteral("don't well-known ¿Dónde")
            << QStringList{"don't", " ", "well-known", " ", "¿Dónde"}
            << QStringList{"don't", "well-known", "¿Dónde"};
        QTest::newRow("line feed between words") << QStringLiteral("one\ntwo")
                                                 << QStringList{"one", "\n", "two"}
                                                 << QStringList{"one", "two"};
        QTest::newRow("carriage return stays in word") << QStringLiteral("one\r\ntwo")
                                                       << QStringList{"one\r", "\n", "two"}
                                                       << QStringList{"one\r", "two"};
        QTest::newRow("emoji word") << QStringLiteral("a\U0001F600b c")
                                    << QStringList{"a\U0001F600b", " ", "c"}
                                    << QStringList{"a\U0001F600b", "c"};
        // Text pasted from a word processor or a table: a tab parts words as a blank does.
        QTest::newRow("tab between words") << QStringLiteral("Name\tAge")
                                           << QStringList{"Name", "\t", "Age"}
                                           << QStringList{"Name", "Age"};
        // Each tab is its own separator token, while "--" is not a separator, so it becomes a
        // candidate.
        QTest::newRow("tab indent and tabs before a dash")
            << QStringLiteral("\tOnce\n\t\t-- end")
            << QStringList{"\t", "Once", "\n", "\t", "\t", "--", " ", "end"}
            << QStringList{"Once", "--", "end"};
        // U+3008 and the fullwidth comma U+FF0C separate words as ASCII punctuation does.
        QTest::newRow("unicode separators") << QStringLiteral("x\u3008y\uFF0Cz")
                                            << QStringList{"x", "\u3008", "y", "\uFF0C", "z"}
                                            << QStringList{"x", "y", "z"};
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, tokens);
        QFETCH(QStringList, candidates);
        ClozeDataClass p;
        Tokenizer::ParseText(p, text);
        checkPassage(p, tokens, candidates);
    }

    // A second ParseText call appends to the passage instead of restarting it, and the candidate
    // numbering carries on. WordPositions[3] is 7 because "so" is token 7: Hi, comma, blank, you,
    // full stop, blank, so.
    void secondCallContinues()
    {
        ClozeDataClass p;
        Tokenizer::ParseText(p, QStringLiteral("Hi, you."));
        Tokenizer::ParseText(p, QStringLiteral(" so"));
        checkPassage(p, {"Hi", ",", " ", "you", ".", " ", "so"}, {"Hi", "you", "so"});
        QCOMPARE(p.WordPositions[3], 7);
    }

    // The gap count and Randomize are set before parsing and compared after it, which shows that
    // ParseText leaves both as they were.
    void keepsGapsAndOptions()
    {
        ClozeDataClass p;
        p.SelectedWordCount = 0;
        p.Randomize = 2;
        Tokenizer::ParseText(p, QStringLiteral("a b"));
        QCOMPARE(p.SelectedWordCount, 0);
        QCOMPARE(p.Randomize, 2);
    }

private:
    // Words and EditedWords are 1-based, so each holds one entry more than there are tokens, and
    // entry i+1 is token i. TaggedWords, WordStatus and WordPositions are 1-based over the
    // candidates in the same way. TotalWordCount counts all tokens, separators included, and
    // RemovedWordCount counts only candidates.
    void checkPassage(const ClozeDataClass &p, const QStringList &tokens,
                      const QStringList &candidates)
    {
        QCOMPARE(p.TotalWordCount, tokens.size());
        QCOMPARE(p.Words.size(), tokens.size() + 1);
        QCOMPARE(p.EditedWords.size(), tokens.size() + 1);
        for (int i = 0; i < tokens.size(); ++i) {
            QCOMPARE(p.Words[i + 1], tokens[i]);
            QCOMPARE(p.EditedWords[i + 1], tokens[i]);
        }
        QCOMPARE(p.RemovedWordCount, candidates.size());
        QCOMPARE(p.TaggedWords.size(), candidates.size() + 1);
        QCOMPARE(p.WordStatus.size(), candidates.size() + 1);
        QCOMPARE(p.WordPositions.size(), candidates.size() + 1);
        int64_t last = 0;
        // Positions must rise strictly, and each one must index the token that equals its
        // candidate. Freshly parsed candidates are never gaps, and none are selected.
        for (int k = 1; k <= candidates.size(); ++k) {
            QCOMPARE(p.TaggedWords[k], candidates[k - 1]);
            QVERIFY(p.WordPositions[k] > last);
            last = p.WordPositions[k];
            QCOMPARE(p.Words[p.WordPositions[k]], candidates[k - 1]);
            QVERIFY(!p.WordStatus[k]);
        }
        QCOMPARE(p.SelectedWordCount, 0);
    }
};

QTEST_GUILESS_MAIN(TestCoreTokenizer)
#include "test_core_tokenizer.moc"
