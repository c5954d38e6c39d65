#include "core/ClozeDataClass.h"
#include "core/ClozeOps.h"
#include "core/Globals.h"
#include "core/Tokenizer.h"

#include <QtTest>

namespace {

// Gap numbers shown for each candidate word: 0 for a word that is no gap.
QVector<int> shownNumbers(const ClozeDataClass &p)
{
    QVector<int> out;
    for (int64_t k = 1; k <= p.RemovedWordCount; ++k) {
        const QString &s = p.EditedWords[p.WordPositions[k]];
        if (p.WordStatus[k]) {
            const int close = s.indexOf(u'}');
            out << s.mid(1, close - 1).toInt();
        } else {
            out << 0;
        }
    }
    return out;
}

// Checks that the shown tokens agree with the flags and that the count is right.
void checkInvariants(const ClozeDataClass &p)
{
    int64_t gaps = 0;
    QVector<bool> isCandidatePos(p.TotalWordCount + 1, false);
    for (int64_t k = 1; k <= p.RemovedWordCount; ++k) {
        const int64_t q = p.WordPositions[k];
        isCandidatePos[q] = true;
        if (p.WordStatus[k])
            QCOMPARE(p.EditedWords[q], ClozeOps::MissingWordMarker(++gaps));
        else
            QCOMPARE(p.EditedWords[q], p.Words[q]);
    }
    QCOMPARE(p.SelectedWordCount, gaps);
    for (int64_t i = 1; i <= p.TotalWordCount; ++i)
        if (!isCandidatePos[i])
            QCOMPARE(p.EditedWords[i], p.Words[i]);
}

ClozeDataClass eightWords()
{
    ClozeDataClass p;
    Tokenizer::ParseText(p, QStringLiteral("one, two three. four five\nsix  seven (eight)"));
    return p;
}

// A passage as a document saved before the tab parted words holds it: tabs inside
// words, and candidate words of white space alone. Split with "~" standing for that
// tab, then each "~" made the tab. Candidates: "Name\tAge", "\t", "\t\t--", "\t\t",
// a no-break space (a word character still) and "ok".
ClozeDataClass storedWithTabs()
{
    ClozeDataClass p;
    Tokenizer::ParseText(p, QStringLiteral("Name~Age ~ ~~-- ~~\n\u00A0 ok"));
    for (auto *tokens : {&p.Words, &p.EditedWords, &p.TaggedWords}) {
        for (QString &token : *tokens)
            token.replace(QLatin1Char('~'), QLatin1Char('\t'));
    }
    return p;
}

// Which candidate words of storedWithTabs() may become gaps.
const QVector<int> kGapsWithWords = {1, 0, 2, 0, 0, 3};

} // namespace

class TestCoreWordOps : public QObject
{
    Q_OBJECT
private slots:
    void marker()
    {
        QCOMPARE(ClozeOps::MissingWordMarker(3), QStringLiteral("{3}________________"));
        QCOMPARE(ClozeOps::MissingWordMarker(12).size(), 20);
    }

    void nthSequenceToggleAndRenumber()
    {
        ClozeDataClass p = eightWords();
        QCOMPARE(p.RemovedWordCount, 8);

        ClozeOps::RemoveNthWord(p, 3);
        QCOMPARE(shownNumbers(p), (QVector<int>{0, 0, 1, 0, 0, 2, 0, 0}));
        checkInvariants(p);

        ClozeOps::RemoveNthWord(p, 4); // earlier gaps stay
        QCOMPARE(shownNumbers(p), (QVector<int>{0, 0, 1, 2, 0, 3, 0, 4}));
        checkInvariants(p);

        QVERIFY(ClozeOps::UpdateWordStatus(p, 4)); // row 3 of the word list
        QCOMPARE(shownNumbers(p), (QVector<int>{0, 0, 1, 0, 0, 2, 0, 3}));
        checkInvariants(p);

        QVERIFY(ClozeOps::UpdateWordStatus(p, 1));
        QCOMPARE(shownNumbers(p), (QVector<int>{1, 0, 2, 0, 0, 3, 0, 4}));
        checkInvariants(p);
    }

    void nthValues_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QVector<int>>("gaps");
        QTest::newRow("0 makes every word a gap") << qint64(0) << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("1") << qint64(1) << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("-3 acts like 3") << qint64(-3) << QVector<int>{0, 0, 1, 0, 0, 2, 0, 0};
        QTest::newRow("9 above the count") << qint64(9) << QVector<int>{0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("most negative") << std::numeric_limits<qint64>::min()
                                       << QVector<int>{0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("largest") << std::numeric_limits<qint64>::max()
                                 << QVector<int>{0, 0, 0, 0, 0, 0, 0, 0};
    }
    void nthValues()
    {
        QFETCH(qint64, n);
        QFETCH(QVector<int>, gaps);
        ClozeDataClass p = eightWords();
        ClozeOps::RemoveNthWord(p, n);
        QCOMPARE(shownNumbers(p), gaps);
        checkInvariants(p);
    }

    void specificWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QVector<int>>("gaps");
        // Candidates: the The THE then theme the
        QTest::newRow("insensitive") << QStringLiteral("the") << false << QVector<int>{1, 2, 3, 0, 0, 4};
        QTest::newRow("sensitive") << QStringLiteral("the") << true << QVector<int>{1, 0, 0, 0, 0, 2};
        QTest::newRow("trailing blank matches nothing") << QStringLiteral("the ") << false
                                                        << QVector<int>{0, 0, 0, 0, 0, 0};
        QTest::newRow("empty word") << QString() << false << QVector<int>{0, 0, 0, 0, 0, 0};
    }
    void specificWord()
    {
        QFETCH(QString, word);
        QFETCH(bool, caseSensitive);
        QFETCH(QVector<int>, gaps);
        ClozeDataClass p;
        Tokenizer::ParseText(p, QStringLiteral("the The THE, then theme the."));
        // The count of new gaps: none a second time.
        QCOMPARE(ClozeOps::RemoveSpecificWord(p, word, caseSensitive), p.SelectedWordCount);
        QCOMPARE(shownNumbers(p), gaps);
        checkInvariants(p);
        QCOMPARE(ClozeOps::RemoveSpecificWord(p, word, caseSensitive), int64_t(0));
        QCOMPARE(shownNumbers(p), gaps);
    }

    void specificWordIgnoresCaseBeyondAscii()
    {
        ClozeDataClass p;
        Tokenizer::ParseText(p, QStringLiteral("été Été ÉTÉ"));
        ClozeOps::RemoveSpecificWord(p, QStringLiteral("été"), false);
        QCOMPARE(p.SelectedWordCount, 3);
    }

    void resetWords()
    {
        ClozeDataClass p = eightWords();
        ClozeOps::RemoveNthWord(p, 2);
        QCOMPARE(p.SelectedWordCount, 4);
        ClozeOps::ResetWords(p);
        QCOMPARE(p.SelectedWordCount, 0);
        QCOMPARE(p.EditedWords, p.Words);
        for (int64_t k = 1; k <= p.RemovedWordCount; ++k)
            QVERIFY(!p.WordStatus[k]);
    }

    void updateEditedWordsRecounts()
    {
        ClozeDataClass p = eightWords();
        p.WordStatus[2] = true;
        p.WordStatus[5] = true;
        p.SelectedWordCount = 99;
        ClozeOps::UpdateEditedWords(p);
        QCOMPARE(p.SelectedWordCount, 2);
        QCOMPARE(shownNumbers(p), (QVector<int>{0, 1, 0, 0, 2, 0, 0, 0}));
        checkInvariants(p);
    }

    void updateWordStatusOutsideRangeDoesNothing_data()
    {
        QTest::addColumn<qint64>("k");
        QTest::newRow("0") << qint64(0);
        QTest::newRow("-1") << qint64(-1);
        QTest::newRow("9") << qint64(9);
        QTest::newRow("huge") << std::numeric_limits<qint64>::max();
    }
    void updateWordStatusOutsideRangeDoesNothing()
    {
        QFETCH(qint64, k);
        ClozeDataClass p = eightWords();
        ClozeOps::RemoveNthWord(p, 3);
        const ClozeDataClass before = p;
        QVERIFY(!ClozeOps::UpdateWordStatus(p, k));
        QCOMPARE(p.WordStatus, before.WordStatus);
        QCOMPARE(p.EditedWords, before.EditedWords);
        QCOMPARE(p.SelectedWordCount, before.SelectedWordCount);
    }

    void emptyPassage()
    {
        ClozeDataClass p;
        ClozeOps::RemoveNthWord(p, 0);
        ClozeOps::RemoveSpecificWord(p, QStringLiteral("x"), true);
        ClozeOps::ResetWords(p);
        QVERIFY(!ClozeOps::UpdateWordStatus(p, 1));
        QCOMPARE(p.SelectedWordCount, 0);
        QCOMPARE(p.Words.size(), 1);
    }

    void countsLargerThanArraysStayInside()
    {
        // A passage whose counts claim more than its arrays hold is never indexed
        // outside them.
        ClozeDataClass p = eightWords();
        p.RemovedWordCount = 1000;
        p.WordPositions[2] = 5000;
        ClozeOps::RemoveNthWord(p, 1);
        ClozeOps::ResetWords(p);
        ClozeOps::RemoveSpecificWord(p, QStringLiteral("two"), false);
        QVERIFY(!ClozeOps::UpdateWordStatus(p, 500));
    }

    // A gap's answer is the word: a candidate of white space alone (a tab or two kept
    // from an older document, a no-break space) never becomes a gap, whichever
    // operation asks, and a stored gap on one is dropped at the next recomputation.
    void whiteSpaceWordsNeverBecomeGaps_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QVector<int>>("gaps");
        QTest::addColumn<qint64>("added");
        // Every Nth also passes over "\t\t--", which holds no letter.
        QTest::newRow("every word") << "nth 0" << QVector<int>{1, 0, 0, 0, 0, 2} << qint64(2);
        QTest::newRow("every 2nd word") << "nth 2" << QVector<int>{0, 0, 0, 0, 0, 1} << qint64(1);
        QTest::newRow("click on a tab") << "click 2" << QVector<int>{0, 0, 0, 0, 0, 0} << qint64(0);
        QTest::newRow("click on a no-break space") << "click 5" << QVector<int>{0, 0, 0, 0, 0, 0} << qint64(0);
        QTest::newRow("click on a word with tabs") << "click 3" << QVector<int>{0, 0, 1, 0, 0, 0} << qint64(1);
        QTest::newRow("the word tab") << "word \t" << QVector<int>{0, 0, 0, 0, 0, 0} << qint64(0);
        QTest::newRow("the word of two tabs") << "word \t\t" << QVector<int>{0, 0, 0, 0, 0, 0} << qint64(0);
        QTest::newRow("a list of white space")
            << "list \t|\t\t|\u00A0| " << QVector<int>{0, 0, 0, 0, 0, 0} << qint64(0);
        QTest::newRow("a list with a real word")
            << "list \t\t|ok" << QVector<int>{0, 0, 0, 0, 0, 1} << qint64(1);
        QTest::newRow("stored gaps") << "stored" << kGapsWithWords << qint64(3);
    }
    void whiteSpaceWordsNeverBecomeGaps()
    {
        QFETCH(QString, operation);
        QFETCH(QVector<int>, gaps);
        QFETCH(qint64, added);
        ClozeDataClass p = storedWithTabs();
        QCOMPARE(p.RemovedWordCount, 6);
        const QString argument = operation.section(QLatin1Char(' '), 1);
        if (operation.startsWith(QLatin1String("nth"))) {
            ClozeOps::RemoveNthWord(p, argument.toLongLong());
        } else if (operation.startsWith(QLatin1String("click"))) {
            QCOMPARE(ClozeOps::UpdateWordStatus(p, argument.toLongLong()), added == 1);
        } else if (operation.startsWith(QLatin1String("word"))) {
            QCOMPARE(ClozeOps::RemoveSpecificWord(p, argument, true), added);
            QCOMPARE(ClozeOps::RemoveSpecificWord(p, argument, false), 0);
        } else if (operation.startsWith(QLatin1String("list"))) {
            QCOMPARE(ClozeOps::RemoveListedWords(p, argument.split(QLatin1Char('|'))), added);
        } else {
            for (qsizetype k = 1; k < p.WordStatus.size(); ++k)
                p.WordStatus[k] = true;
            ClozeOps::UpdateEditedWords(p);
        }
        QCOMPARE(shownNumbers(p), gaps);
        QCOMPARE(p.SelectedWordCount, added);
        checkInvariants(p);
        // The tokens stay as they were stored.
        QCOMPARE(p.Words, storedWithTabs().Words);
        QCOMPARE(p.TaggedWords, storedWithTabs().TaggedWords);
    }

    // Every Nth word counts every candidate word, but a candidate of marks alone
    // (a guillemet or dash standing between blanks, a lone slash or ellipsis) is no
    // word a student could guess: it is passed over, and the other gaps fall where
    // they would have fallen anyway. Letters and digits of any script make a word.
    void nthPassesOverLoneMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QVector<int>>("gaps");
        // Candidates: Il dit « Bonjour » et part
        QTest::newRow("French quotation, every word")
            << QStringLiteral("Il dit : « Bonjour » et part.") << qint64(1) << QVector<int>{1, 2, 0, 3, 0, 4, 5};
        QTest::newRow("French quotation, every 3rd")
            << QStringLiteral("Il dit : « Bonjour » et part.") << qint64(3) << QVector<int>{0, 0, 0, 0, 0, 1, 0};
        QTest::newRow("every word, N 0")
            << QStringLiteral("Il dit : « Bonjour » et part.") << qint64(0) << QVector<int>{1, 2, 0, 3, 0, 4, 5};
        QTest::newRow("double hyphen") << QStringLiteral("wait -- no") << qint64(2) << QVector<int>{0, 0, 0};
        QTest::newRow("dashes, slash, ellipsis, hyphen")
            << QStringLiteral("a – b / c … d - e — f ---") << qint64(1)
            << QVector<int>{1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0};
        QTest::newRow("marks joined to words stay words")
            << QStringLiteral("«mot» e-mail and/or -5 ...3 ¿Dónde") << qint64(1) << QVector<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("digits and letters of other scripts")
            << QStringLiteral("١٢ — 中文 « हिन्दी » 𐌰𐌱 ½ 𝐀") << qint64(1)
            << QVector<int>{1, 0, 2, 0, 3, 0, 4, 5, 6};
        QTest::newRow("symbols alone") << QStringLiteral("x * + 🙂 ~ y") << qint64(1)
                                       << QVector<int>{1, 0, 0, 0, 0, 2};
    }
    void nthPassesOverLoneMarks()
    {
        QFETCH(QString, text);
        QFETCH(qint64, n);
        QFETCH(QVector<int>, gaps);
        ClozeDataClass p;
        Tokenizer::ParseText(p, text);
        QCOMPARE(p.RemovedWordCount, gaps.size());
        ClozeOps::RemoveNthWord(p, n);
        QCOMPARE(shownNumbers(p), gaps);
        checkInvariants(p);
    }

    // The teacher's own choice of a lone mark still makes it a gap.
    void loneMarkChosenByTheTeacher_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("click") << "click";
        QTest::newRow("remove selected word") << "word";
        QTest::newRow("custom list") << "list";
    }
    void loneMarkChosenByTheTeacher()
    {
        QFETCH(QString, operation);
        ClozeDataClass p;
        Tokenizer::ParseText(p, QStringLiteral("Il dit « Bonjour » -- et part"));
        if (operation == QLatin1String("click")) {
            QVERIFY(ClozeOps::UpdateWordStatus(p, 3));
            QVERIFY(ClozeOps::UpdateWordStatus(p, 6));
        } else if (operation == QLatin1String("word")) {
            QCOMPARE(ClozeOps::RemoveSpecificWord(p, QStringLiteral("«"), true), 1);
            QCOMPARE(ClozeOps::RemoveSpecificWord(p, QStringLiteral("--"), false), 1);
        } else {
            QCOMPARE(ClozeOps::RemoveListedWords(p, {QStringLiteral("--"), QStringLiteral("«")}), 2);
        }
        QCOMPARE(shownNumbers(p), (QVector<int>{0, 0, 1, 0, 0, 2, 0, 0}));
        checkInvariants(p);
    }

    // A gap that is a word again stays clickable: a stored gap on a tab can be taken
    // away with a click, and is then no gap.
    void storedWhiteSpaceGapClickedAway()
    {
        ClozeDataClass p = storedWithTabs();
        p.WordStatus[2] = true;
        QVERIFY(ClozeOps::UpdateWordStatus(p, 2));
        QVERIFY(!p.WordStatus[2]);
        QCOMPARE(p.SelectedWordCount, 0);
        checkInvariants(p);
    }

    void otherPassageUntouched()
    {
        Globals::CreatePassageObjects();
        Globals::ClozeData->Reset();
        Tokenizer::ParseText(*Globals::ClozeData, QStringLiteral("a b c"));
        Globals::ReadabilityClozeData->Reset();
        Tokenizer::ParseText(*Globals::ReadabilityClozeData, QStringLiteral("a b c"));
        ClozeOps::RemoveNthWord(*Globals::ReadabilityClozeData, 1);
        QCOMPARE(Globals::ClozeData->SelectedWordCount, 0);
        QCOMPARE(Globals::ClozeData->EditedWords, Globals::ClozeData->Words);
    }
};

QTEST_GUILESS_MAIN(TestCoreWordOps)
#include "test_core_wordops.moc"
