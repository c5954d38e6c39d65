// The worksheet builder, the gap formats, letter scrambling and the readability copy.

#include "PrintingFixture.h"
#include "printing/PrintingInternal.h"

#include <QSet>
#include <QtTest>

using namespace PrintingFixture;

namespace {

// A gap of the default format, without the blanks of its gap text: it takes the
// passage's blanks around its word.
const QString G = QStringLiteral("________________");
const QString B = QStringLiteral(" ");
const QString M1 = QStringLiteral("{1}________________");
const QString M2 = QStringLiteral("{2}________________");
const QString LF = QStringLiteral("\n");

QStringList Sorted(QStringList l)
{
    l.sort(Qt::CaseSensitive);
    return l;
}

QStringList Graphemes(const QString &s)
{
    return Printing::Graphemes(s);
}

// A passage as a document saved before the tab parted words holds it: split with
// "~" standing for that tab (a word character like a letter), then each "~" made
// the tab.
std::shared_ptr<ClozeDataClass> StoredWithTabs(const QString &text, const QStringList &gaps)
{
    auto p = Passage(text, gaps);
    for (auto *tokens : {&p->Words, &p->EditedWords, &p->TaggedWords}) {
        for (QString &token : *tokens)
            token.replace(QLatin1Char('~'), QLatin1Char('\t'));
    }
    return p;
}

bool HoldsTab(const QVector<QString> &list)
{
    for (const QString &entry : list) {
        if (entry.contains(QLatin1Char('\t')))
            return true;
    }
    return false;
}

} // namespace

class TestPrintingBuilder : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PrintGraphics> g;
    std::shared_ptr<ClozeDataClass> small;

    void build(int style, const ClozeDataClass &p)
    {
        Printing::StyleCode = style;
        Printing::BuildClozeForPrint(*g, p);
    }

private slots:
    void init()
    {
        ResetFormats();
        g = std::make_unique<PrintGraphics>(QSizeF(612, 792));
        // Candidates: The cat sat on the mat A dog ran; gaps cat (1) and mat (2).
        small = Passage(QStringLiteral("The cat sat on the mat.\nA dog ran."), {QStringLiteral("cat"), QStringLiteral("mat")});
    }

    void tokenTests_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gap");
        QTest::newRow("marker") << M1 << true;
        QTest::newRow("big number") << QStringLiteral("{123}________________") << true;
        QTest::newRow("lone brace") << QStringLiteral("{") << false;
        QTest::newRow("brace word") << QStringLiteral("{note}") << false;
        QTest::newRow("15 underscores") << QStringLiteral("{1}_______________") << false;
        QTest::newRow("17 underscores") << QStringLiteral("{1}_________________") << false;
        QTest::newRow("no number") << QStringLiteral("{}________________") << false;
        QTest::newRow("trailing text") << QStringLiteral("{1}________________x") << false;
    }
    void tokenTests()
    {
        QFETCH(QString, text);
        QFETCH(bool, gap);
        QCOMPARE(Printing::IsGapMarker(text), gap);
    }

    void lineBreakAndUnderlineTests()
    {
        QVERIFY(Printing::IsLineBreak(LF));
        QVERIFY(Printing::IsLineBreak(QStringLiteral("\r")));
        QVERIFY(Printing::IsLineBreak(QStringLiteral("\r\n")));
        QVERIFY(!Printing::IsLineBreak(QStringLiteral(" ")));
        QVERIFY(Printing::IsUnderlineMarked(QStringLiteral("<u>cat")));
        QVERIFY(Printing::IsUnderlineMarked(QStringLiteral("<U>cat")));
        QVERIFY(!Printing::IsUnderlineMarked(QStringLiteral("<b>cat")));
    }

    // One table over the thirteen styles: body tokens, word list, flags, spacing.
    void styles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("body");   // empty with "random" set: checked apart
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<bool>("listShuffled");
        QTest::addColumn<bool>("secTitleKept");
        QTest::addColumn<double>("lineSpacing");
        QTest::addColumn<double>("listSpacing");
        QTest::addColumn<bool>("drawHalf");
        QTest::addColumn<bool>("ignoreTabs");
        QTest::addColumn<bool>("useLines");
        QTest::addColumn<QString>("random"); // how a random style is checked: "" exact

        // The passage's blanks stay where they are.
        const QStringList gapped = {"The", B, G, B, "sat", B, "on", B, "the", B, G, ".", LF, "A", B, "dog", B, "ran", "."};
        const QStringList plain = {"The", B, "cat", B, "sat", B, "on", B, "the", B, "mat", ".", LF, "A", B, "dog", B, "ran", "."};
        const QStringList underlined = {"The", B, "<u>cat", B, "sat", B, "on", B, "the", B, "<u>mat", ".", LF,
                                        "A", B, "dog", B, "ran", "."};
        const QStringList numbers = {"{1}", "{2}"};

        QTest::newRow("0 Style One") << 0 << gapped << QStringList{"cat", "mat"} << true << true << 1.2 << 1.4 << false << false << false << QString();
        QTest::newRow("1 Style Two") << 1 << gapped << numbers << false << true << 1.2 << 1.4 << false << false << false << QString();
        QTest::newRow("2 Style Three") << 2 << gapped << QStringList{"cat", "mat"} << true << true << 1.2 << 1.4 << false << false << false << QStringLiteral("extras");
        QTest::newRow("4 Scramble") << 4 << plain << QStringList{"cat", "mat"} << false << true << 1.2 << 1.4 << false << false << false << QStringLiteral("scramble");
        QTest::newRow("10 Nonsense Words") << 10 << plain << QStringList{} << false << false << 1.2 << 1.4 << false << false << false << QStringLiteral("nonsense");
        QTest::newRow("3 Cover Up") << 3 << plain << QStringList{} << false << false << 1.2 << 1.4 << true << false << false << QString();
        QTest::newRow("5 Rewrite") << 5 << plain << QStringList{} << false << false << 1.2 << 1.4 << false << false << false << QString();
        QTest::newRow("6 Jumble") << 6 << plain << QStringList{} << false << false << 2.0 << 1.4 << false << false << true << QString();
        QTest::newRow("7 Meanings") << 7 << underlined << numbers << false << true << 1.2 << 2.0 << false << true << false << QString();
        QTest::newRow("8 Punctuation") << 8 << QStringList{"The", B, "cat", B, "sat", B, "on", B, "the", B, "mat", LF,
                                                           "A", B, "dog", B, "ran"}
                                       << QStringList{} << false << false << 1.2 << 1.4 << false << false << false << QString();
        QTest::newRow("9 Alternate Words") << 9 << underlined << numbers << false << true << 1.2 << 1.4 << false << false << false << QString();
        QTest::newRow("11 Readability") << 11 << QStringList{"The", B, "cat", B, "sat", B, "on", B, M1, B, "mat", ".", LF,
                                                             "A", B, "dog", B, "ran", "."}
                                        << QStringList{} << false << false << 1.2 << 1.4 << false << false << false << QString();
        QTest::newRow("12 Solution") << 12 << QStringList{"The", B, M1, B, "sat", B, "on", B, "the", B, M2, ".", LF,
                                                          "A", B, "dog", B, "ran", "."}
                                     << QStringList{"{1}cat", "{2}mat"} << false << true << 1.2 << 1.4 << false << false << false << QString();
        // A code that names no style prints nothing, and nothing under a heading.
        QTest::newRow("13 no style") << 13 << QStringList{} << QStringList{} << false << false << 1.2 << 1.4 << false << false << false << QString();
        QTest::newRow("-1 no style") << -1 << QStringList{} << QStringList{} << false << false << 1.2 << 1.4 << false << false << false << QString();
    }
    void styles()
    {
        QFETCH(int, style);
        QFETCH(QStringList, body);
        QFETCH(QStringList, list);
        QFETCH(bool, listShuffled);
        QFETCH(bool, secTitleKept);
        QFETCH(double, lineSpacing);
        QFETCH(double, listSpacing);
        QFETCH(bool, drawHalf);
        QFETCH(bool, ignoreTabs);
        QFETCH(bool, useLines);
        QFETCH(QString, random);

        Printing::NthWord = 5;
        const auto before = *small;
        build(style, *small);
        const QStringList gotBody = Tokens(Printing::BodyTextWords);
        QStringList gotList = Tokens(Printing::LastTextWords);
        if (random == QStringLiteral("extras")) {
            // The removed words and five other candidate words, all distinct.
            QCOMPARE(gotList.size(), 7);
            QSet<QString> folded;
            for (const QString &w : gotList)
                folded.insert(w.toCaseFolded());
            QCOMPARE(folded.size(), 7);
            QVERIFY(folded.contains("cat") && folded.contains("mat"));
            gotList = list;
        } else if (random == QStringLiteral("scramble")) {
            // The body shows the scrambled words where the gaps are; the list holds them.
            QCOMPARE(gotList.size(), 2);
            QCOMPARE(gotBody.at(2), gotList.at(0));
            QCOMPARE(gotBody.at(10), gotList.at(1));
            QCOMPARE(Sorted(Graphemes(gotList.at(0))), Sorted(Graphemes(QStringLiteral("cat"))));
            QCOMPARE(Sorted(Graphemes(gotList.at(1))), Sorted(Graphemes(QStringLiteral("mat"))));
            QStringList b = gotBody;
            b[2] = QStringLiteral("cat");
            b[10] = QStringLiteral("mat");
            QCOMPARE(b, body);
            gotList = list;
        } else if (random == QStringLiteral("nonsense")) {
            // The plain tokens in order, now and then a passage token (with the
            // blanks that keep it apart) between them.
            int j = 0;
            for (int i = 0; i < gotBody.size(); ++i) {
                if (j < body.size() && gotBody.at(i) == body.at(j))
                    ++j;
                else
                    QVERIFY(small->Words.contains(gotBody.at(i)));
            }
            QCOMPARE(j, body.size());
        } else {
            QCOMPARE(gotBody, body);
        }
        if (listShuffled)
            QCOMPARE(Sorted(gotList), Sorted(list));
        else
            QCOMPARE(gotList, list);
        QCOMPARE(Globals::PrintData->SecTitleText.isEmpty(), !secTitleKept);
        QCOMPARE(Printing::LineSpacing, lineSpacing);
        QCOMPARE(Printing::WordListLineSpacing, listSpacing);
        QCOMPARE(Printing::DrawHalf, drawHalf);
        QCOMPARE(Printing::IgnoreTabs, ignoreTabs);
        QCOMPARE(Printing::UseLines, useLines);
        // The document itself is never changed.
        QCOMPARE(small->EditedWords, before.EditedWords);
        QCOMPARE(small->WordStatus, before.WordStatus);
        QCOMPARE(small->SelectedWordCount, before.SelectedWordCount);
    }

    void styleThreeAddsFiveDistinctExtras()
    {
        // "The" is a removed word; "the" elsewhere must not come back as an extra.
        auto p = Passage(QStringLiteral("The cat sat on the mat and a dog ran to the big red barn."), {QStringLiteral("cat")});
        ClozeOps::UpdateWordStatus(*p, 1); // "The" becomes a gap too
        for (quint64 seed = 1; seed <= 20; ++seed) {
            Printing::SetRandomSeed(seed);
            build(2, *p);
            const QStringList list = Tokens(Printing::LastTextWords);
            QCOMPARE(list.size(), 7);
            QSet<QString> folded;
            for (const QString &w : list)
                folded.insert(w.toCaseFolded());
            QCOMPARE(folded.size(), 7);
            QVERIFY(folded.contains("cat"));
            QVERIFY(folded.contains("the"));
            QCOMPARE(list.count(QStringLiteral("the")), 0);
        }
    }

    void styleThreeWithFewWordsEnds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("gaps");
        QTest::addColumn<int>("size");
        QTest::newRow("two others") << QStringLiteral("cat dog cat dog bird") << QStringList{"bird"} << 3;
        QTest::newRow("all removed") << QStringLiteral("cat dog") << QStringList{"cat", "dog"} << 2;
        QTest::newRow("no gap, three words") << QStringLiteral("One two Two three") << QStringList{} << 3;
        QTest::newRow("no candidates") << QStringLiteral(" , . ") << QStringList{} << 0;
    }
    void styleThreeWithFewWordsEnds()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, gaps);
        QFETCH(int, size);
        auto p = Passage(text, gaps);
        build(2, *p);
        QCOMPARE(Printing::LastTextWords.size() - 1, size);
    }

    void styleOneListIsPermutation()
    {
        auto p = LongPassage(4);
        QStringList removed;
        for (int k = 1; k < p->TaggedWords.size(); ++k)
            if (p->WordStatus[k])
                removed << p->TaggedWords[k];
        QStringList first;
        bool differs = false;
        for (quint64 seed = 1; seed <= 5; ++seed) {
            Printing::SetRandomSeed(seed);
            build(0, *p);
            const QStringList list = Tokens(Printing::LastTextWords);
            QCOMPARE(Sorted(list), Sorted(removed));
            if (first.isEmpty())
                first = list;
            else if (list != first)
                differs = true;
        }
        QVERIFY(differs);
        // A fixed seed gives the same worksheet every time.
        Printing::SetRandomSeed(3);
        build(0, *p);
        const QStringList a = Tokens(Printing::LastTextWords);
        build(0, *p);
        QCOMPARE(Tokens(Printing::LastTextWords), a);
    }

    void scrambleBodyMatchesList()
    {
        auto p = Passage(QStringLiteral("A café near the château, I said."),
                         {QStringLiteral("café"), QStringLiteral("château"), QStringLiteral("I")});
        build(4, *p);
        const QStringList body = Tokens(Printing::BodyTextWords);
        const QStringList list = Tokens(Printing::LastTextWords);
        QCOMPARE(list.size(), 3);
        QCOMPARE(body.at(2), list.at(0));
        QCOMPARE(body.at(8), list.at(1));
        QCOMPARE(list.at(2), QStringLiteral("I")); // one letter prints unchanged
        QCOMPARE(Sorted(Graphemes(list.at(0))), Sorted(Graphemes(QStringLiteral("café"))));
        QCOMPARE(Sorted(Graphemes(list.at(1))), Sorted(Graphemes(QStringLiteral("château"))));
    }

    void nonsenseInsertionRate()
    {
        auto p = LongPassage(20);
        QStringList plain;
        for (int i = 1; i < p->Words.size(); ++i)
            if (p->Words[i] != B)
                plain << p->Words[i];
        build(10, *p);
        QStringList body = Tokens(Printing::BodyTextWords);
        body.removeAll(B);
        // The passage's own tokens come in order; the rest are insertions.
        int j = 0, inserted = 0;
        for (const QString &t : body) {
            if (j < plain.size() && t == plain.at(j))
                ++j;
            else
                ++inserted;
        }
        QCOMPARE(j, plain.size());
        // One token in five draws an insertion; an inserted blank prints nothing.
        const double shown = double(plain.size()) / double(p->Words.size() - 1);
        const double rate = double(body.size() - plain.size()) / plain.size();
        QVERIFY2(rate > 0.2 * shown - 0.05 && rate < 0.2 * shown + 0.05, qPrintable(QString::number(rate)));
        // A passage of blanks only draws no number and prints nothing: its body is
        // its blanks.
        auto blanks = Passage(QStringLiteral("    "));
        build(10, *blanks);
        QCOMPARE(Tokens(Printing::BodyTextWords), QStringList(4, B));
    }

    void literalBracePrintsAsText()
    {
        auto p = Passage(QStringLiteral("Use { and } here"), {QStringLiteral("here")});
        build(0, *p);
        QCOMPARE(Tokens(Printing::BodyTextWords), (QStringList{"Use", B, "{", B, "and", B, "}", B, G}));
        build(12, *p);
        QCOMPARE(Tokens(Printing::LastTextWords), QStringList{"{1}here"});
    }

    void emptyPassageEveryStyle()
    {
        auto p = Passage(QString());
        for (int style = 0; style <= 12; ++style) {
            build(style, *p);
            if (style == 6) {
                // One empty line and its paragraph marker.
                QCOMPARE(Printing::RandomLines, (QVector<QString>{QString(), LF}));
            } else {
                QCOMPARE(Printing::BodyTextWords.size(), 1);
            }
            QCOMPARE(Printing::LastTextWords.size(), 1);
        }
    }

    // ---- gap formats ----

    void gapFormats_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<QString>("expected");
        const QString U = QStringLiteral("________________");
        QTest::newRow("0 plain") << "house" << 0 << false << " " + U + " ";
        QTest::newRow("0 numbered") << "house" << 0 << true << " {3}" + U + " ";
        QTest::newRow("1 plain") << "house" << 1 << false << " h" + U + " ";
        QTest::newRow("1 numbered") << "house" << 1 << true << " {3}h" + U + " ";
        QTest::newRow("2 plain") << "house" << 2 << false << " _ _ _ _ _ ";
        QTest::newRow("2 numbered") << "house" << 2 << true << " {3}_ _ _ _ _ ";
        QTest::newRow("2 one letter") << "a" << 2 << false << " _ ";
        QTest::newRow("1 apostrophe") << "'tis" << 1 << false << " '" + U + " ";
        QTest::newRow("2 accents") << QString::fromUtf8("été") << 2 << false << " _ _ _ ";
        QTest::newRow("2 combining") << QString::fromUtf8("e\u0301te\u0301") << 2 << false << " _ _ _ ";
        QTest::newRow("1 combining first") << QString::fromUtf8("e\u0301te\u0301") << 1 << false
                                           << " " + QString::fromUtf8("e\u0301") + U + " ";
        QTest::newRow("2 astral") << QString::fromUtf8("\U0001D49C\U0001D49D") << 2 << false << " _ _ ";
        QTest::newRow("1 cyrillic") << QString::fromUtf8("дом") << 1 << true << " {3}" + QString::fromUtf8("д") + U + " ";
        QTest::newRow("3 unknown") << "house" << 3 << true << "";
        QTest::newRow("-1 unknown") << "house" << -1 << false << "";
    }
    void gapFormats()
    {
        QFETCH(QString, word);
        QFETCH(int, format);
        QFETCH(bool, numbered);
        QFETCH(QString, expected);
        ClozeDataClass p;
        p.Reset();
        p.Words << QStringLiteral("x") << word;
        Printing::MissingWordDisplayOptions = format;
        Globals::numwords = numbered;
        QCOMPARE(Printing::BuildMissingWordFormat(QStringLiteral("{3}________________"), 2, p), expected);
    }

    void scrambleKeepsLetters_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("ascii") << "scramble";
        QTest::newRow("accents") << QString::fromUtf8("déjà-vu");
        QTest::newRow("combining") << QString::fromUtf8("n\u0303o\u0308e\u0301");
        QTest::newRow("astral") << QString::fromUtf8("a\U0001F600b\U0001D49C");
        QTest::newRow("greek") << QString::fromUtf8("λέξη");
        QTest::newRow("one letter") << "a";
        QTest::newRow("same letters") << "aaaa";
        QTest::newRow("empty") << "";
    }
    void scrambleKeepsLetters()
    {
        QFETCH(QString, word);
        Printing::StartRandom();
        for (int n = 0; n < 20; ++n) {
            const QString s = Printing::ScrambleLetters(word);
            QCOMPARE(s.size(), word.size());
            QCOMPARE(Sorted(Graphemes(s)), Sorted(Graphemes(word)));
        }
    }

    void scrambleIsUniform()
    {
        Printing::StartRandom();
        QHash<QString, int> seen;
        for (int n = 0; n < 6000; ++n)
            seen[Printing::ScrambleLetters(QStringLiteral("abc"))]++;
        QCOMPARE(seen.size(), 6);
        for (int c : seen)
            QVERIFY2(c > 800 && c < 1200, qPrintable(QString::number(c)));
    }

    // ---- readability copy ----

    void readability_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("gaps"); // candidate numbers that become gaps
        QTest::newRow("N 5") << 5 << QList<int>{5, 10};
        QTest::newRow("N 7") << 7 << QList<int>{7};
        QTest::newRow("N 13") << 13 << QList<int>{};
        QTest::newRow("N 0") << 0 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    }

    // The readability copy takes every Nth word as the dialog does: candidates of
    // marks alone (French guillemets, a dash) are counted but never made gaps.
    void readabilityPassesOverLoneMarks_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("gaps");
        QTest::newRow("N 2: only marks") << 2 << QList<int>{};
        QTest::newRow("N 3") << 3 << QList<int>{3, 9};
    }
    void readabilityPassesOverLoneMarks()
    {
        QFETCH(int, n);
        QFETCH(QList<int>, gaps);
        auto p = Passage(QStringLiteral("w1 « w3 » w5 -- w7 – w9 / w11 …"));
        Printing::NthWord = n;
        build(11, *p);
        const ClozeDataClass &c = *Globals::ReadabilityClozeData;
        QCOMPARE(c.RemovedWordCount, 12);
        QList<int> made;
        for (int k = 1; k <= 12; ++k) {
            if (c.WordStatus[k])
                made << k;
        }
        QCOMPARE(made, gaps);
        QCOMPARE(c.SelectedWordCount, int64_t(gaps.size()));
    }
    void readability()
    {
        QFETCH(int, n);
        QFETCH(QList<int>, gaps);
        auto p = Passage(QStringLiteral("w1 w2 w3 w4 w5 w6, w7 w8.\nw9 w10 w11 w12"));
        p->Randomize = 1;
        p->DummyWordCount = 4;
        p->MissingWordDisplayOptions = 2;
        ClozeOps::UpdateWordStatus(*p, 2);
        ClozeOps::UpdateWordStatus(*p, 3);
        const ClozeDataClass before = *p;

        Printing::NthWord = n;
        build(11, *p);
        const ClozeDataClass &c = *Globals::ReadabilityClozeData;
        QCOMPARE(c.TotalWordCount, p->TotalWordCount);
        QCOMPARE(c.RemovedWordCount, p->RemovedWordCount);
        QCOMPARE(c.Words, p->Words);
        QCOMPARE(c.SelectedWordCount, int64_t(gaps.size()));
        QCOMPARE(c.Randomize, int64_t(3));
        QCOMPARE(c.DummyWordCount, 0.0);
        QCOMPARE(c.MissingWordDisplayOptions, int64_t(0));
        int number = 0;
        for (int k = 1; k <= 12; ++k) {
            const bool gap = gaps.contains(k);
            QCOMPARE(c.WordStatus[k], gap);
            const QString shown = c.EditedWords[c.WordPositions[k]];
            QCOMPARE(shown, gap ? ClozeOps::MissingWordMarker(++number) : QStringLiteral("w%1").arg(k));
        }
        // The document keeps its own gaps.
        QCOMPARE(p->WordStatus, before.WordStatus);
        QCOMPARE(p->EditedWords, before.EditedWords);
        QCOMPARE(p->Randomize, int64_t(1));
        // Printing twice gives the same copy.
        const QVector<QString> shownFirst = c.EditedWords;
        build(11, *p);
        QCOMPARE(Globals::ReadabilityClozeData->EditedWords, shownFirst);
    }

    void readabilityCopyOfDamagedCounts()
    {
        // Counts that promise more entries than the arrays hold copy empty entries.
        ClozeDataClass src;
        src.Reset();
        src.Words << "a";
        src.EditedWords << "a";
        src.TotalWordCount = 3;
        src.RemovedWordCount = 2;
        ClozeDataClass copy;
        Printing::ReadabilityGetCloze(src, copy);
        QCOMPARE(copy.Words.size(), 4);
        QCOMPARE(copy.WordStatus.size(), 3);
        Printing::ReadabilityResetWords(copy);
        Printing::ReadabilityNthWord(0, copy);
    }

    // tabs: a tab between words prints as the blank between them, a tab kept inside a
    // word of an older document prints as a blank, and no candidate word of white
    // space alone is offered as a word of the list.

    // Rewrite prints every token as the passage holds it, so it shows the tabs
    // plainly; the word list of Solution shows the gap words.
    void tabsPrintAsBlanks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("gap");
        QTest::addColumn<QStringList>("body");
        QTest::addColumn<QStringList>("list");
        QTest::newRow("tabs between words") << "Name\tAge\n\tAnn\t\t7" << false << "Age"
                                            << QStringList{"Name", B, "Age", "\n", B, "Ann", B, B, "7"}
                                            << QStringList{"{1}Age"};
        // A stored word of tabs alone prints as that many blanks.
        QTest::newRow("tabs kept in words") << "Name~Age\n~~-- ok ~~" << true << "Name~Age"
                                            << QStringList{"Name Age", "\n", "  --", B, "ok", B, B, B}
                                            << QStringList{"{1}Name Age"};
    }
    void tabsPrintAsBlanks()
    {
        QFETCH(QString, text);
        QFETCH(bool, stored);
        QFETCH(QString, gap);
        QFETCH(QStringList, body);
        QFETCH(QStringList, list);
        const auto passage = stored ? StoredWithTabs(text, {gap}) : Passage(text, {gap});
        build(5, *passage);
        QCOMPARE(Tokens(Printing::BodyTextWords), body);
        build(12, *passage);
        QCOMPARE(Tokens(Printing::LastTextWords), list);
    }

    // No style prints a tab, in the body or in the word list.
    void noStylePrintsATab()
    {
        const auto pasted = Passage(QStringLiteral("\tOnce\tupon a time\n\t\tthere lived\ta hen.\n\nThe\tend"),
                                    {QStringLiteral("upon"), QStringLiteral("hen")});
        const auto stored = StoredWithTabs(QStringLiteral("~Once~upon a time\n~~ there lived~a hen.\n\nThe~end"),
                                           {QStringLiteral("~Once~upon"), QStringLiteral("lived~a")});
        for (const auto &p : {pasted, stored}) {
            for (int style = 0; style <= 12; ++style) {
                build(style, *p);
                QVERIFY2(!HoldsTab(Printing::BodyTextWords), qPrintable(QString::number(style)));
                QVERIFY2(!HoldsTab(Printing::LastTextWords), qPrintable(QString::number(style)));
            }
        }
    }

    // Style Three's extra words are words: a stored candidate of tabs alone is never
    // one of them.
    void styleThreeOffersNoWhiteSpace()
    {
        const auto p = StoredWithTabs(QStringLiteral("~ ant ~~ bee ~ cat dog eel fox gnu"), {QStringLiteral("ant")});
        for (quint64 seed = 1; seed <= 30; ++seed) {
            Printing::SetRandomSeed(seed);
            build(2, *p);
            const QStringList list = Tokens(Printing::LastTextWords);
            QCOMPARE(list.size(), 6);
            for (const QString &word : list)
                QVERIFY2(!word.trimmed().isEmpty(), qPrintable(list.join(QLatin1Char('|'))));
        }
    }

    // the body's blanks and the drawing context

    // Every blank of the body is a token of one blank, which is what the line layout
    // gives the width of one blank: doubled blanks, stored words of tabs, and a stored
    // word whose long run of tabs is cut into pieces of its own.
    void everyBlankIsOneBlank()
    {
        const QString tabs(1000, QLatin1Char('~'));
        const auto p = StoredWithTabs(QStringLiteral("Once  upon ~~ a time,\n~~there lived a hen. Name") + tabs
                                          + QStringLiteral("Age and  more"),
                                      {QStringLiteral("upon"), QStringLiteral("hen")});
        const auto blanks = [](const QString &t) { return !t.isEmpty() && t.count(QLatin1Char(' ')) == t.size(); };
        for (int style = 0; style <= 12; ++style) {
            for (quint64 seed = 1; seed <= 5; ++seed) {
                Printing::SetRandomSeed(seed);
                build(style, *p);
                for (const QString &t : Tokens(Printing::BodyTextWords))
                    QVERIFY2(!blanks(t) || t == B,
                             qPrintable(QStringLiteral("style %1: a token of %2 blanks").arg(style).arg(t.size())));
            }
        }
    }

    // The build measures in the body format but leaves the drawing context's text
    // state, the draw ratio and the line height as it found them. Jumble is the one
    // style whose build sets the body format, to wrap its lines.
    void buildLeavesTheDeviceAsItFoundIt()
    {
        const auto p = Passage(QStringLiteral("A ") + QString(300, QLatin1Char('m')) + QStringLiteral(" word, and more."),
                               {QStringLiteral("word")});
        for (int style = 0; style <= 12; ++style) {
            if (style == 6)
                continue;
            g->TextFont = QStringLiteral("DejaVu Sans");
            g->TextSize = 31.5;
            g->Bold = true;
            g->Italic = true;
            g->Underline = true;
            Printing::DrawRatio = 0.5;
            Printing::LineHeight = 7.25;
            build(style, *p);
            const QString what = QString::number(style);
            QVERIFY(Printing::BodyTextWords.size() > 10); // the long word was cut
            QVERIFY2(g->TextFont == QStringLiteral("DejaVu Sans") && g->TextSize == 31.5, qPrintable(what));
            QVERIFY2(g->Bold && g->Italic && g->Underline, qPrintable(what));
            QVERIFY2(Printing::DrawRatio == 0.5 && Printing::LineHeight == 7.25, qPrintable(what));
        }
    }
};

QTEST_MAIN(TestPrintingBuilder)
#include "test_printing_builder.moc"
