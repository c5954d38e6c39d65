#pragma once

// Shared ground of the editing windows' tests: the scripted services, a fresh main
// window over a fresh document, and the test program's main function.

#include "ScriptedUiServices.h"

#include "app/App.h"
#include "core/ClozeDataClass.h"
#include "core/Globals.h"
#include "editing/MainWindow.h"
#include "printing/Printing.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

namespace EditingFixture {

inline ScriptedUiServices *&services()
{
    static ScriptedUiServices *installed = nullptr;
    return installed;
}

inline App *app()
{
    return App::instance();
}

// Forgets every scripted answer and everything recorded.
inline void resetScript()
{
    ScriptedUiServices *ui = services();
    ui->answers.clear();
    ui->openFiles.clear();
    ui->saveFiles.clear();
    ui->messages.clear();
    ui->openTitles.clear();
    ui->saveTitles.clear();
    ui->openStartFolders.clear();
    ui->saveStartFolders.clear();
    ui->saveSuggestedNames.clear();
    ui->dark = false;
}

// The texts of the messages shown so far.
inline QStringList messageTexts()
{
    QStringList texts;
    for (const ScriptedUiServices::Message &m : std::as_const(services()->messages))
        texts << m.text;
    return texts;
}

// A fresh main window over a fresh, untitled, unmodified document of the given text,
// without a picture.
inline MainWindow *freshWindow(const QString &text = QString())
{
    delete MainWindow::maybeInstance();
    Globals::CreatePassageObjects();
    Globals::ClozeData->Reset();
    Globals::ClipArt = QImage();
    Printing::LeftImage = QImage();
    Printing::RightImage = QImage();
    app()->ClozeFile.clear();
    app()->ClozeModified = false;
    app()->TextLoaded = false;
    if (!text.isEmpty())
        app()->ParseText(text);
    MainWindow *w = MainWindow::instance();
    w->TimerShowSplash->stop();
    w->TimerHideSplash->stop();
    w->UpdateDisplay();
    return w;
}

// The passage's tokens joined: its text as typed.
inline QString passageText()
{
    QString text;
    const ClozeDataClass &p = *Globals::ClozeData;
    for (int64_t k = 1; k <= p.TotalWordCount && k < p.Words.size(); ++k)
        text += p.Words.at(k);
    return text;
}

inline QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(bytes);
    f.close();
    return path;
}

inline QString writePng(const QString &path, const QColor &colour, QSize size = QSize(40, 30))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path, "PNG");
    return path;
}

} // namespace EditingFixture

// The test program: scripted services, the application object and the passage objects.
#define OBLENTA_EDITING_TEST_MAIN(TestClass)                                                  \
    int main(int argc, char **argv)                                                           \
    {                                                                                         \
        QStandardPaths::setTestModeEnabled(true);                                             \
        ScriptedUiServices scripted;                                                          \
        EditingFixture::services() = &scripted;                                               \
        App application(argc, argv);                                                          \
        Globals::CreatePassageObjects();                                                      \
        int result = 0;                                                                       \
        {                                                                                     \
            TestClass test;                                                                   \
            result = QTest::qExec(&test, argc, argv);                                         \
        }                                                                                     \
        delete MainWindow::maybeInstance();                                                   \
        return result;                                                                        \
    }
