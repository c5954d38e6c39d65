#pragma once

// What the tests of the small windows (picture window, screen font dialog, splash
// window, About box) share: the scripted UI services with an appearance the test
// sets, the application object, the passage objects and a main window whose splash
// timers are stopped.

#include "ScriptedUiServices.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "core/Globals.h"
#include "editing/MainWindow.h"
#include "printing/Printing.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace SmallWindows {

inline ScriptedUiServices *ui = nullptr;

// A fresh main window (its controls as created) over an empty passage and no picture.
inline MainWindow *freshMainWindow()
{
    delete MainWindow::maybeInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Globals::CreatePassageObjects();
    Globals::ClozeData->Reset();
    Globals::ClipArt = QImage();
    Printing::LeftImage = QImage();
    Printing::RightImage = QImage();
    if (App *app = App::instance()) {
        app->ClozeFile.clear();
        app->ClozeModified = false;
    }
    MainWindow *w = MainWindow::instance();
    w->TimerShowSplash->stop();
    w->TimerHideSplash->stop();
    return w;
}

// Forgets what the scripted services recorded and puts the light appearance back.
inline void resetServices()
{
    ui->answers.clear();
    ui->openFiles.clear();
    ui->messages.clear();
    ui->openedUrls.clear();
    ui->openTitles.clear();
    ui->dark = false;
    ui->openUrlSucceeds = true;
}

// Runs a test object with the program's start-up around it. `screenConfig`, when not
// empty, is the offscreen platform's screen description (JSON), so a test can work
// on a screen of a known size.
inline int run(QObject &test, int argc, char **argv, const QByteArray &screenConfig = QByteArray())
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir configDir;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform.startsWith("offscreen")) {
        QByteArray wanted("offscreen");
        if (!screenConfig.isEmpty() && configDir.isValid()) {
            const QString path = configDir.filePath(QStringLiteral("screen.json"));
            QFile file(path);
            if (file.open(QIODevice::WriteOnly) && file.write(screenConfig) == screenConfig.size()) {
                file.close();
                wanted += ":configfile=" + QFile::encodeName(path);
            }
        }
        qputenv("QT_QPA_PLATFORM", wanted);
    }
    ScriptedUiServices services;
    ui = &services;
    FileTypes::Initialize();
    App application(argc, argv);
    Globals::CreatePassageObjects();
    const int result = QTest::qExec(&test, argc, argv);
    delete MainWindow::maybeInstance();
    ui = nullptr;
    return result;
}

// The colour of one pixel of a widget as it is drawn now.
inline QColor pixelOf(QWidget *widget, const QPoint &at)
{
    return widget->grab().toImage().pixelColor(at);
}

} // namespace SmallWindows
