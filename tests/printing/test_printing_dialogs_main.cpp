// The printing dialogs and the print preview, through the entry points that the
// layout editor calls. Runs headless with scripted UI services.

#include "DialogTestSupport.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "printing/Printing.h"

#include <QStandardPaths>
#include <QtTest>
#include <memory>
#include <vector>

namespace {
// Set once at the start of main, before any test runs; Ui() dereferences it without a check.
ScriptedUiServices *g_ui = nullptr;
// The value of Printing::NthWord before any test changes it.
int64_t g_nthAtStart = 0;
}

namespace DialogTestSupport {

ScriptedUiServices &Ui()
{
    return *g_ui;
}

int64_t NthWordAtStart()
{
    return g_nthAtStart;
}

void Shoot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("OBLENTA_DIALOG_SHOTS");
    // Does nothing unless the environment names a folder for the pictures.
    if (folder.isEmpty() || !widget)
        return;
    QDir().mkpath(folder);
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace DialogTestSupport

int main(int argc, char **argv)
{
    g_nthAtStart = Printing::NthWord;
    // Keeps the standard locations away from the user's own files while tests run.
    QStandardPaths::setTestModeEnabled(true);
    // Any platform the caller chose is kept; otherwise windows are drawn offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ScriptedUiServices scripted;
    g_ui = &scripted;
    FileTypes::Initialize();
    App app(argc, argv);

    // "test_printing_dialogs TestPrintPreview [QtTest options]" runs one class only.
    QString only;
    std::vector<char *> args(argv, argv + argc);
    // The class name is taken out of the arguments so that QtTest does not read it as one of its
    // own options.
    if (args.size() > 1 && QByteArray(args[1]).startsWith("Test")) {
        only = QString::fromLocal8Bit(args[1]);
        args.erase(args.begin() + 1);
    }

    int result = 0;
    using Factory = QObject *(*)();
    for (Factory make : {NewReadabilityDialogTests, NewPrintInfoDialogTests, NewChangeFormatDialogTests,
                         NewPrintPreviewTests, NewDialogsPrintTests, NewPrintingDialogsFitTests}) {
        std::unique_ptr<QObject> test(make());
        if (!only.isEmpty() && only != QLatin1String(test->metaObject()->className()))
            continue;
        // qExec returns nonzero when any test fails, and OR-ing keeps the result nonzero once any
        // class has failed.
        result |= QTest::qExec(test.get(), int(args.size()), args.data());
    }
    return result;
}
