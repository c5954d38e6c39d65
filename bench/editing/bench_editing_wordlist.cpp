// How long a click on a word-list row takes on the largest passage a document can
// hold (32767 tokens): the toggle, the redraw of the word list, the passage view and
// the counts, and the repaint that follows. Then how long Use Custom List takes with a
// list of 1,000 words on the same passage: reading the file, matching every candidate
// word, the one redraw and the repaint. Run by hand:
//   QT_QPA_PLATFORM=offscreen bin/bench_editing_wordlist [clicks]

#include "ScriptedUiServices.h"

#include "app/App.h"
#include "core/ClozeOps.h"
#include "core/Globals.h"
#include "core/WordListFiles.h"
#include "editing/MainWindow.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    ScriptedUiServices services;
    App application(argc, argv);
    Globals::CreatePassageObjects();
    const int clicks = argc > 1 ? std::max(1, atoi(argv[1])) : 60;

    // 16384 words joined by 16383 separators (blanks, a line break every 40 words):
    // 32767 tokens, 16384 candidate words.
    QString text;
    for (int i = 0; i < 16384; ++i) {
        if (i > 0)
            text += (i % 40 == 0) ? QStringLiteral("\n") : QStringLiteral(" ");
        text += QStringLiteral("word%1").arg(i % 997);
    }
    application.ParseText(text);
    MainWindow *w = MainWindow::instance();
    w->TimerShowSplash->stop();
    w->TimerHideSplash->stop();
    w->RemoveNthWord(7);
    w->resize(1280, 900);
    w->show();
    QCoreApplication::processEvents();
    std::printf("tokens %lld, candidate words %lld, gaps %lld\n",
                (long long)Globals::ClozeData->TotalWordCount, (long long)Globals::ClozeData->RemovedWordCount,
                (long long)Globals::ClozeData->SelectedWordCount);

    std::vector<double> handler, withPaint;
    QElapsedTimer clock;
    for (int i = 0; i < clicks; ++i) {
        const int row = int((i * 2654435761u) % 16384u);
        w->WordListBox->verticalScrollBar()->setValue(row > 10 ? row - 10 : 0);
        QCoreApplication::processEvents();
        clock.start();
        w->WordListBox_CellClick(row, 0, 0, 0);
        handler.push_back(clock.nsecsElapsed() / 1e6);
        QCoreApplication::processEvents(); // layout and repaint of the redrawn views
        withPaint.push_back(clock.nsecsElapsed() / 1e6);
    }
    auto report = [](const char *what, std::vector<double> v) {
        std::sort(v.begin(), v.end());
        std::printf("%-28s median %6.2f ms   90%% %6.2f ms   max %6.2f ms\n", what, v[v.size() / 2],
                    v[v.size() * 9 / 10], v.back());
    };
    report("click (toggle + redraw)", handler);
    report("click + repaint", withPaint);

    // Where the time goes: the three redraw steps and the repaint, one by one.
    std::vector<double> list, view, counts, paint, viewPaint, listPaint;
    for (int i = 0; i < clicks; ++i) {
        Globals::ClozeData->WordStatus[1 + i] = !Globals::ClozeData->WordStatus[1 + i];
        w->UpdateEditedWords();
        clock.start();
        w->DisplayTaggedWords();
        list.push_back(clock.nsecsElapsed() / 1e6);
        clock.start();
        w->DisplayCloze();
        view.push_back(clock.nsecsElapsed() / 1e6);
        clock.start();
        w->DisplayStatus();
        counts.push_back(clock.nsecsElapsed() / 1e6);
        clock.start();
        w->ClozePassageEditField->viewport()->repaint();
        viewPaint.push_back(clock.nsecsElapsed() / 1e6);
        clock.start();
        w->WordListBox->viewport()->repaint();
        listPaint.push_back(clock.nsecsElapsed() / 1e6);
        clock.start();
        QCoreApplication::processEvents();
        paint.push_back(clock.nsecsElapsed() / 1e6);
    }
    report("  word list", list);
    report("  passage view", view);
    report("  counts", counts);
    report("  passage view repaint", viewPaint);
    report("  word list repaint", listPaint);
    report("  remaining events", paint);

    // Use Custom List: 1,000 words, every other one found in the passage (WORD0,
    // WORD2, ... match word0 ... word996 ignoring case), applied from a file chosen in
    // the (scripted) list dialog.
    QTemporaryDir dir;
    QStringList listWords;
    for (int i = 0; i < 1000; ++i)
        listWords << QStringLiteral("WORD%1").arg(2 * i);
    const QString listFile = dir.filePath(QStringLiteral("thousand.lst"));
    if (!WordListFiles::SaveList(listFile, listWords).ok()) {
        std::printf("could not write the list file\n");
        return 1;
    }
    std::vector<double> useList, useListPaint, matching;
    for (int i = 0; i < clicks; ++i) {
        ClozeOps::ResetWords(*Globals::ClozeData);
        w->UpdateDisplay();
        QCoreApplication::processEvents();
        services.openFiles.enqueue(listFile);
        clock.start();
        w->UseList();
        useList.push_back(clock.nsecsElapsed() / 1e6);
        QCoreApplication::processEvents();
        useListPaint.push_back(clock.nsecsElapsed() / 1e6);

        ClozeOps::ResetWords(*Globals::ClozeData);
        clock.start();
        ClozeOps::RemoveListedWords(*Globals::ClozeData, listWords);
        matching.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::printf("list of %lld words: gaps %lld of %lld candidate words\n", (long long)listWords.size(),
                (long long)Globals::ClozeData->SelectedWordCount, (long long)Globals::ClozeData->RemovedWordCount);
    report("Use List (read+match+redraw)", useList);
    report("Use List + repaint", useListPaint);
    report("  matching alone", matching);
    delete w;
    return 0;
}
