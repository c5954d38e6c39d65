// The main window's passage view lays out any passage a document or a text file can
// hold at about the same cost as an ordinary passage of the same token count: a run
// without blanks is wrapped anywhere and never measured as one word, so opening a
// document and each word operation on it stay well under a second. Headless,
// scripted services.

#include "EditingFixture.h"
#include "WorkMeasures.h"

#include "core/TextFiles.h"
#include "editing/ClozePassageView.h"
#include "editing/WordListModel.h"

#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>

using namespace EditingFixture;

namespace {

// Generous bound on the processor time of opening a document or running one word
// operation, repaint included; the passages below took several seconds each before
// the view bounded its layout.
constexpr qint64 kGenerousMs = 2000;


QString Letters(int length, int i)
{
    QString word(length, QLatin1Char('a'));
    for (int j = 0; j < length; ++j)
        word[j] = QLatin1Char(char('a' + (i * 7 + j) % 26));
    return word;
}

// Fills the document's passage with the tokens as they are, each word token a
// candidate word and no gap, as a document written by any program may hold them.
void FillPassage(const QStringList &tokens)
{
    ClozeDataClass &p = *Globals::ClozeData;
    p.Reset();
    for (const QString &token : tokens) {
        p.Words.append(token);
        p.EditedWords.append(token);
        if (token != QLatin1String(" ") && token != QLatin1String("\n")) {
            p.TaggedWords.append(token);
            p.WordPositions.append(p.Words.size() - 1);
            p.WordStatus.append(false);
        }
    }
    p.TotalWordCount = p.Words.size() - 1;
    p.RemovedWordCount = p.TaggedWords.size() - 1;
    p.SelectedWordCount = 0;
}

// The longest block (line) of the view's document.
int LongestBlock(const QPlainTextEdit *view)
{
    int longest = 0;
    for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next())
        longest = std::max(longest, b.length() - 1);
    return longest;
}

// Runs `step` and lets the view lay out and paint what it shows; the processor time it
// took the program's thread, in milliseconds (the wall clock would measure the load
// of a shared machine).
template <typename Step>
qint64 Timed(Step step)
{
    const double start = WorkMeasures::ThreadSeconds();
    step();
    QCoreApplication::processEvents();
    return qint64((WorkMeasures::ThreadSeconds() - start) * 1000.0);
}

} // namespace

class TestPassageView : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetScript();
        QVERIFY(m_dir.isValid());
    }

    // Documents the format can hold: tokens with nothing between them lay out one
    // run of all their letters.
    void documentOpensAndTakesWordOperationsQuickly_data()
    {
        QTest::addColumn<QStringList>("tokens");
        QStringList longRun, tenRun, longWords, ordinary;
        for (int i = 0; i < 2000; ++i)
            longRun << Letters(255, i);
        for (int i = 0; i < 32767; ++i)
            tenRun << Letters(10, i);
        for (int i = 0; i < 4000; ++i)
            longWords << (i % 2 ? QStringLiteral(" ") : Letters(255, i));
        static const QStringList words = QStringLiteral("the cat sat on a mat and looked at the old dog").split(' ');
        for (int i = 0; i < 32767; ++i)
            ordinary << (i % 2 ? (i % 80 == 79 ? QStringLiteral("\n") : QStringLiteral(" ")) : words.at(i / 2 % words.size()));
        QTest::newRow("255-letter tokens, nothing between") << longRun;
        QTest::newRow("ten-letter tokens, nothing between") << tenRun;
        QTest::newRow("255-letter words with blanks") << longWords;
        QTest::newRow("ordinary passage") << ordinary;
    }
    void documentOpensAndTakesWordOperationsQuickly()
    {
        QFETCH(QStringList, tokens);
        MainWindow *w = freshWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        FillPassage(tokens);
        const QString file = m_dir.filePath(QStringLiteral("passage.clztext"));
        QVERIFY(app()->SaveCloze(file));
        Globals::ClozeData->Reset();
        w->UpdateDisplay();
        QCoreApplication::processEvents();

        const qint64 open = Timed([&] { app()->Event_OpenDocument(file); });
        QCOMPARE(app()->ClozeFile, file);
        QCOMPARE(Globals::ClozeData->TotalWordCount, int64_t(tokens.size()));
        QVERIFY2(open < kGenerousMs, qPrintable(QStringLiteral("opening took %1 ms of processor time").arg(open)));
        QVERIFY(LongestBlock(w->ClozePassageEditField) <= int(ClozePassageView::kLongestLine));
        const int rows = w->WordListBox->model()->rowCount();
        QCOMPARE(int64_t(rows), Globals::ClozeData->RemovedWordCount);

        const qint64 click = Timed([&] { w->WordListBox_CellClick(rows / 2, 0, 0, 0); });
        QCOMPARE(Globals::ClozeData->SelectedWordCount, int64_t(1));
        const qint64 nth = Timed([&] { w->RemoveNthWord(7); });
        const qint64 reset = Timed([&] { w->ResetWords(); });
        QCOMPARE(Globals::ClozeData->SelectedWordCount, int64_t(0));
        QVERIFY2(click < kGenerousMs && nth < kGenerousMs && reset < kGenerousMs,
                 qPrintable(QStringLiteral("processor time: click %1 ms, Every Nth %2 ms, Reset %3 ms").arg(click).arg(nth).arg(reset)));
        QVERIFY(LongestBlock(w->ClozePassageEditField) <= int(ClozePassageView::kLongestLine));
        w->hide();
    }

    // A text file of the largest size a text may have, all of it one word.
    void textWithOneLongRunOpensQuickly()
    {
        MainWindow *w = freshWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QString file = writeFile(m_dir.filePath(QStringLiteral("run.txt")),
                                       QByteArray(int(TextFiles::kMaxTextBytes), 'x'));
        services()->openFiles.enqueue(file);
        const qint64 open = Timed([&] { app()->OpenTextFile(); });
        QCOMPARE(Globals::ClozeData->TotalWordCount, int64_t(1));
        QVERIFY2(open < kGenerousMs, qPrintable(QStringLiteral("opening took %1 ms of processor time").arg(open)));
        QVERIFY(LongestBlock(w->ClozePassageEditField) <= int(ClozePassageView::kLongestLine));
        // The word list shows the start of the word, cut short by the view.
        QCOMPARE(w->WordListBox->model()->index(0, 0).data().toString(), QString(1000, QLatin1Char('x')));
        const qint64 click = Timed([&] { w->WordListBox_CellClick(0, 0, 0, 0); });
        QVERIFY2(click < kGenerousMs, qPrintable(QStringLiteral("a click took %1 ms of processor time").arg(click)));
        w->hide();
    }

    // What the view holds: the passage, cut into lines of bounded length where it has
    // longer ones, never inside a character.
    void shownText_data()
    {
        QTest::addColumn<QString>("passage");
        QTest::addColumn<QString>("shown");
        const int line = int(ClozePassageView::kLongestLine);
        const int run = int(ClozePassageView::kLongestRun);
        const QString ordinary = QStringLiteral("The {1}________________ sat.\nNext line\n\nLast <b> line\n");
        QTest::newRow("ordinary passage") << ordinary << ordinary;
        const QString fullLine = QString(line - 1, QLatin1Char(' ')) + QLatin1Char('x');
        QTest::newRow("a line of the longest length") << fullLine << fullLine;
        const QString fullRun = QString(run, QLatin1Char('x')) + QLatin1Char('\n') + QString(run, QLatin1Char('y'));
        QTest::newRow("runs of the longest length") << fullRun << fullRun;

        const QString letters = Letters(3 * run + 5, 0);
        QTest::newRow("a long run, in pieces")
            << letters
            << letters.left(run) + QLatin1Char('\n') + letters.mid(run, run) + QLatin1Char('\n')
                   + letters.mid(2 * run, run) + QLatin1Char('\n') + letters.mid(3 * run);
        const QString word = QStringLiteral("abcdefghi ");
        QTest::newRow("a long line of words, cut after a blank")
            << word.repeated(2000) + QStringLiteral("end") + QLatin1Char('\n') + word
            << word.repeated(line / 10) + QLatin1Char('\n') + word.repeated(2000 - line / 10) + QStringLiteral("end")
                   + QLatin1Char('\n') + word;
        const QString face = QStringLiteral("\U0001F600");
        QTest::newRow("a character of two code units at the cut")
            << QString(run - 1, QLatin1Char('a')) + face.repeated(10)
            << QString(run - 1, QLatin1Char('a')) + QLatin1Char('\n') + face.repeated(10);
        QTest::newRow("a combining accent at the cut")
            << QString(run, QLatin1Char('a')) + QStringLiteral("\u0301bbb")
            << QString(run - 1, QLatin1Char('a')) + QStringLiteral("\na\u0301bbb");
        QTest::newRow("empty") << QString() << QString();
    }
    void shownText()
    {
        QFETCH(QString, passage);
        QFETCH(QString, shown);
        QCOMPARE(ClozePassageView::ShownText(passage), shown);
    }

    void wordListRow_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("shown");
        const int most = int(WordListModel::kLongestShownRow);
        QTest::newRow("an ordinary row") << QStringLiteral("{12} <word>") << QStringLiteral("{12} <word>");
        QTest::newRow("the longest row") << QString(most, QLatin1Char('x')) << QString(most, QLatin1Char('x'));
        QTest::newRow("a longer row") << QString(3 * most, QLatin1Char('x')) << QString(most, QLatin1Char('x'));
        QTest::newRow("a character of two code units at the end")
            << QString(most - 1, QLatin1Char('x')) + QStringLiteral("\U0001F600 tail")
            << QString(most - 1, QLatin1Char('x'));
    }
    void wordListRow()
    {
        QFETCH(QString, row);
        QFETCH(QString, shown);
        QCOMPARE(WordListModel::ShownRow(row), shown);
    }

private:
    QTemporaryDir m_dir;
};

OBLENTA_EDITING_TEST_MAIN(TestPassageView)
#include "test_passage_view.moc"
