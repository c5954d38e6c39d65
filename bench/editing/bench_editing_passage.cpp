// How long the main window takes to open a document and to run each word operation
// (a click on a word-list row, Every Nth, Reset) on passages of the same token count
// but very different shapes: ordinary words with blanks, 255-letter words with blanks,
// 255-letter tokens with nothing between them and ten-letter tokens with nothing
// between them. Each time includes the repaint that follows. Then the largest text a
// text file may hold, all of it one word, taken in as Open Text takes it. Run by hand:
//   QT_QPA_PLATFORM=offscreen bin/bench_editing_passage [tokens] [kinds...]
// with kinds among normal, longsep, long, ten and text (all five by default).

#include "ScriptedUiServices.h"

#include "app/App.h"
#include "core/ClozeOps.h"
#include "core/Globals.h"
#include "core/TextFiles.h"
#include "editing/MainWindow.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

// A token of `length` letters, different for each i.
QString Letters(int length, int i)
{
    QString word(length, QLatin1Char('a'));
    for (int j = 0; j < length; ++j)
        word[j] = QLatin1Char(char('a' + (i * 7 + j) % 26));
    return word;
}

// Fills the document's passage with `tokens` tokens of the given kind, no gaps.
void MakePassage(const QString &kind, int tokens)
{
    ClozeDataClass &p = *Globals::ClozeData;
    p.Reset();
    static const QStringList ordinary = QStringLiteral("the cat sat on a mat and looked at the dog who was "
                                                       "sleeping under an old tree")
                                            .split(QLatin1Char(' '));
    for (int i = 0; i < tokens; ++i) {
        QString token;
        bool word = true;
        if (kind == QLatin1String("long")) {
            token = Letters(255, i);
        } else if (kind == QLatin1String("ten")) {
            token = Letters(10, i);
        } else if (kind == QLatin1String("longsep")) {
            word = i % 2 == 0;
            token = word ? Letters(255, i) : QStringLiteral(" ");
        } else {
            word = i % 2 == 0;
            token = word ? ordinary.at((i / 2) % ordinary.size())
                         : (i % 80 == 79 ? QStringLiteral("\n") : QStringLiteral(" "));
        }
        p.Words.append(token);
        p.EditedWords.append(token);
        if (word) {
            p.TaggedWords.append(token);
            p.WordPositions.append(i + 1);
            p.WordStatus.append(false);
        }
    }
    p.TotalWordCount = tokens;
    p.RemovedWordCount = p.TaggedWords.size() - 1;
    p.SelectedWordCount = 0;
}

double Elapsed(QElapsedTimer &clock)
{
    QCoreApplication::processEvents(); // layout and repaint of the redrawn views
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    ScriptedUiServices services;
    App application(argc, argv);
    Globals::CreatePassageObjects();
    const int tokens = argc > 1 ? std::clamp(atoi(argv[1]), 3, 32767) : 32767;
    QStringList kinds;
    for (int i = 2; i < argc; ++i)
        kinds << QString::fromLocal8Bit(argv[i]);
    if (kinds.isEmpty())
        kinds = QStringList{QStringLiteral("normal"), QStringLiteral("longsep"), QStringLiteral("long"),
                            QStringLiteral("ten"), QStringLiteral("text")};

    MainWindow *w = MainWindow::instance();
    w->TimerShowSplash->stop();
    w->TimerHideSplash->stop();
    w->resize(1280, 900);
    w->show();
    QCoreApplication::processEvents();

    QTemporaryDir dir;
    std::printf("%-8s %7s %9s %9s %9s %9s %9s\n", "passage", "tokens", "chars", "open ms", "click ms", "nth ms",
                "reset ms");
    for (const QString &kind : kinds) {
        if (kind == QLatin1String("text")) {
            QElapsedTimer clock;
            clock.start();
            application.NewCloze();
            application.ParseText(QString(int(TextFiles::kMaxTextBytes), QLatin1Char('x')));
            w->UpdateEditedWords();
            w->UpdateDisplay();
            const double open = Elapsed(clock);
            clock.start();
            w->WordListBox_CellClick(0, 0, 0, 0);
            const double click = Elapsed(clock);
            clock.start();
            w->WordListBox->viewport()->repaint();
            const double listPaint = clock.nsecsElapsed() / 1e6;
            std::printf("%-8s %7d %9lld %9.1f %9.1f   (word list repaint %.1f ms)\n", "text", 1,
                        (long long)TextFiles::kMaxTextBytes, open, click, listPaint);
            continue;
        }
        MakePassage(kind, tokens);
        qint64 chars = 0;
        for (int i = 1; i <= tokens; ++i)
            chars += Globals::ClozeData->Words.at(i).size();
        const QString file = dir.filePath(kind + QStringLiteral(".clztext"));
        if (!application.SaveCloze(file)) {
            std::printf("could not write %s\n", qPrintable(file));
            return 1;
        }
        application.ClozeModified = false;
        Globals::ClozeData->Reset();
        w->UpdateDisplay();
        QCoreApplication::processEvents();

        QElapsedTimer clock;
        clock.start();
        application.Event_OpenDocument(file);
        const double open = Elapsed(clock);
        const int rows = w->WordListBox->model()->rowCount();
        clock.start();
        w->WordListBox_CellClick(rows / 2, 0, 0, 0);
        const double click = Elapsed(clock);
        clock.start();
        w->RemoveNthWord(7);
        const double nth = Elapsed(clock);
        clock.start();
        w->ResetWords();
        const double reset = Elapsed(clock);
        application.ClozeModified = false;
        std::printf("%-8s %7d %9lld %9.1f %9.1f %9.1f %9.1f\n", qPrintable(kind), tokens, (long long)chars, open,
                    click, nth, reset);
        std::fflush(stdout);
    }
    delete w;
    return 0;
}
