// The plain-text exports byte for byte: the passage, the passage with its word list,
// the answers, and the word list in passage order.
#include "export/TextExport.h"

#include "ExportFixture.h"

#include <QtTest>

namespace {

const QByteArray kMarker = QByteArray(16, '_');

QByteArray gap(int n)
{
    return "{" + QByteArray::number(n) + "}" + kMarker;
}

QByteArray blanks(int n)
{
    return QByteArray(n, ' ');
}

QByteArray answersHead()
{
    return "\n" + blanks(31) + "Cloze Answers\n\n\n";
}

QByteArray wordListHead()
{
    return "\n\n" + blanks(31) + "Word List\n\n\n";
}

// A word padded to its column: `padding` blanks after it.
QByteArray cell(const QString &word, int padding)
{
    return word.toUtf8() + blanks(padding);
}

const QString kWordListInPassageOrder = QStringLiteral("word list in passage order");

} // namespace

class TestExportText : public QObject
{
    Q_OBJECT
private slots:
    void writers_data();
    void writers();
    void noGapsByteCounts();
    void damagedPassageStaysInsideItsArrays();
    void storedTabsShowAsBlanks_data();
    void storedTabsShowAsBlanks();
};

void TestExportText::writers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("gaps");
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QByteArray>("expected");

    const QString passage = TextExport::KindPassage();
    const QString withList = TextExport::KindPassageAndWordList();
    const QString answers = TextExport::KindAnswers();

    // no gaps
    QTest::newRow("no gaps: passage") << "The cat sat." << QList<int>{} << passage << QByteArray("The cat sat.");
    QTest::newRow("no gaps: answers") << "The cat sat." << QList<int>{} << answers << answersHead();
    QTest::newRow("no gaps: with word list")
        << "The cat sat." << QList<int>{} << withList << "The cat sat." + wordListHead();

    // one gap
    const QByteArray catGap = "The " + gap(1) + " sat.";
    QTest::newRow("one gap: passage") << "The cat sat." << QList<int>{2} << passage << catGap;
    QTest::newRow("one gap: answers") << "The cat sat." << QList<int>{2} << answers << answersHead() + "{1} cat\n";
    QTest::newRow("one gap: with word list")
        << "The cat sat." << QList<int>{2} << withList << catGap + wordListHead() + cell("cat", 17);

    // one word, two capitalisations: each place keeps its own
    QTest::newRow("repeated word: passage")
        << "Cat and cat." << QList<int>{1, 3} << passage << gap(1) + " and " + gap(2) + ".";
    QTest::newRow("repeated word: answers")
        << "Cat and cat." << QList<int>{1, 3} << answers << answersHead() + "{1} Cat\n{2} cat\n";
    QTest::newRow("repeated word: word list side by side")
        << "cat and Cat and cat." << QList<int>{1, 3, 5} << withList
        << gap(1) + " and " + gap(2) + " and " + gap(3) + "." + wordListHead() + cell("Cat", 17) + cell("cat", 17)
               + cell("cat", 17);

    // numbers count gaps only, not candidate words
    QTest::newRow("gaps at the 2nd, 5th and 6th candidates")
        << "a b c d e f" << QList<int>{2, 5, 6} << answers << answersHead() + "{1} b\n{2} e\n{3} f\n";

    // a passage ending in a line break keeps it, and the word list follows it
    QTest::newRow("ends in a line break: passage")
        << "One line.\nTwo\n" << QList<int>{2} << passage << "One " + gap(1) + ".\nTwo\n";
    QTest::newRow("ends in a line break: with word list")
        << "One line.\nTwo\n" << QList<int>{2} << withList
        << "One " + gap(1) + ".\nTwo\n" + wordListHead() + cell("line", 16);

    // row ends
    const QByteArray three = gap(1) + " " + gap(2) + " " + gap(3);
    QTest::newRow("3 words: one open row")
        << "dog cat bee" << QList<int>{1, 2, 3} << withList
        << three + wordListHead() + cell("bee", 17) + cell("cat", 17) + cell("dog", 17);
    QTest::newRow("4 words: one row ended by a line feed")
        << "dog cat bee ant" << QList<int>{1, 2, 3, 4} << withList
        << three + " " + gap(4) + wordListHead() + cell("ant", 17) + cell("bee", 17) + cell("cat", 17) + "dog\n";
    QTest::newRow("5 words: the last row ends with its blanks")
        << "dog cat bee ant eel" << QList<int>{1, 2, 3, 4, 5} << withList
        << three + " " + gap(4) + " " + gap(5) + wordListHead() + cell("ant", 17) + cell("bee", 17)
               + cell("cat", 17) + "dog\n" + cell("eel", 17);

    // accented words: padded by characters, sorted among their plain letters
    const QString decomposed = QStringLiteral("e\u0301tude");
    QTest::newRow("accented words")
        << QStringLiteral("z\u00E8bre \u00E9lan ") + decomposed + QStringLiteral(" Abri") << QList<int>{1, 2, 3, 4}
        << withList
        << three + " " + gap(4) + wordListHead() + cell("Abri", 16) + cell(QStringLiteral("\u00E9lan"), 16)
               + cell(decomposed, 15) + QStringLiteral("z\u00E8bre\n").toUtf8();

    // long words: one blank after them, none in the fourth column
    QTest::newRow("word of exactly 20 characters")
        << "abcdefghijklmnopqrst zed" << QList<int>{1, 2} << withList
        << gap(1) + " " + gap(2) + wordListHead() + cell("abcdefghijklmnopqrst", 1) + cell("zed", 17);
    QTest::newRow("long words in the first and fourth column")
        << "Antidisestablishmentarianism bee cat Supercalifragilisticexpialidocious" << QList<int>{1, 2, 3, 4}
        << withList
        << three + " " + gap(4) + wordListHead() + cell("Antidisestablishmentarianism", 1) + cell("bee", 17)
               + cell("cat", 17) + "Supercalifragilisticexpialidocious\n";

    // the unsorted variant
    QTest::newRow("word list in passage order")
        << "dog cat bee" << QList<int>{1, 2, 3} << kWordListInPassageOrder
        << wordListHead() + cell("dog", 17) + cell("cat", 17) + cell("bee", 17);

    // Tabs, as text pasted from a table or an indented page holds them: they part
    // words and show as blanks.
    const QString tabbed = QStringLiteral("Name\tAge\n\tOnce\t\tupon");
    QTest::newRow("tabs: passage") << tabbed << QList<int>{1, 2, 3, 4} << passage
                                   << gap(1) + " " + gap(2) + "\n " + gap(3) + "  " + gap(4);
    QTest::newRow("tabs: answers") << tabbed << QList<int>{1, 2, 3, 4} << answers
                                   << answersHead() + "{1} Name\n{2} Age\n{3} Once\n{4} upon\n";
    QTest::newRow("tabs: word list")
        << tabbed << QList<int>{1, 2, 3} << withList
        << gap(1) + " " + gap(2) + "\n " + gap(3) + "  upon" + wordListHead() + cell("Age", 17) + cell("Name", 16)
               + cell("Once", 16);

    // empty passage
    QTest::newRow("empty passage: passage") << "" << QList<int>{} << passage << QByteArray();
    QTest::newRow("unknown kind writes nothing") << "a b" << QList<int>{1} << "Passage Wordlist" << QByteArray();
}

void TestExportText::writers()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, gaps);
    QFETCH(QString, writer);
    QFETCH(QByteArray, expected);

    const ClozeDataClass p = ExportFixture::Passage(text, gaps);
    const QByteArray actual = writer == kWordListInPassageOrder ? TextExport::BuildWordListExport1(p).toUtf8()
                                                                : TextExport::TextFile(writer, p);
    QCOMPARE(actual, expected);
}

void TestExportText::noGapsByteCounts()
{
    const ClozeDataClass p = ExportFixture::Passage(QStringLiteral("The cat sat."));
    QCOMPARE(TextExport::TextFile(TextExport::KindAnswers(), p).size(), 48);
    QCOMPARE(TextExport::BuildWordListExport(p).toUtf8().size(), 45);
    QCOMPARE(TextExport::TextFile(TextExport::KindPassageAndWordList(), p).size(), 12 + 45);
}

// A damaged or foreign document may claim more tokens and candidates than it holds,
// or point a candidate outside the tokens: the writers read what is there.
void TestExportText::damagedPassageStaysInsideItsArrays()
{
    ClozeDataClass p = ExportFixture::Passage(QStringLiteral("one two"), {1, 2});
    p.TotalWordCount = int64_t(1) << 40;
    p.RemovedWordCount = int64_t(1) << 40;
    p.WordPositions[2] = 99;
    QCOMPARE(TextExport::TextFile(TextExport::KindPassage(), p), gap(1) + " " + gap(2));
    QCOMPARE(TextExport::TextFile(TextExport::KindAnswers(), p), answersHead() + "{1} one\n{2} \n");
}

// A document saved before tabs parted words keeps its tokens; its exports show each
// tab as a blank, so a gap's answer reads "Name Age" and the word list keeps its
// columns. Its candidate words of tabs alone are no gaps.
void TestExportText::storedTabsShowAsBlanks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("passage") << TextExport::KindPassage() << "  " + gap(1) + " " + gap(2) + "\n   " + gap(3);
    QTest::newRow("answers") << TextExport::KindAnswers()
                             << answersHead() + "{1} Name Age\n{2}   --\n{3} x  y\n";
    QTest::newRow("word list") << TextExport::KindPassageAndWordList()
                               << "  " + gap(1) + " " + gap(2) + "\n   " + gap(3) + wordListHead() + cell("  --", 16)
                                      + cell("Name Age", 12) + cell("x  y", 16);
}

void TestExportText::storedTabsShowAsBlanks()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, expected);
    // Stored candidates: "\t", "Name\tAge", "\t\t--", "\t\t" and "x\t\ty", each stored as a gap.
    const ClozeDataClass p = ExportFixture::StoredWithTabs(QStringLiteral("~ Name~Age ~~--\n~~ x~~y"), {1, 2, 3, 4, 5});
    QCOMPARE(TextExport::TextFile(kind, p), expected);
}

QTEST_APPLESS_MAIN(TestExportText)
#include "test_export_text.moc"
