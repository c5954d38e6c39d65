#include "app/ExportCommands.h"

#include "app/App.h"
#include "app/GlobalsUi.h"
#include "app/UiServices.h"
#include "core/FileWriting.h"
#include "core/Globals.h"
#include "editing/ListEditorWindow.h"
#include "editing/MainWindow.h"
#include "export/TextExport.h"
#include "export/WebPageExport.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace ExportCommands {

void ExportCustomList()
{
    // The command is enabled only while the list editor is open.
    if (ListEditorWindow *editor = ListEditorWindow::maybeInstance())
        editor->ExportList();
}

} // namespace ExportCommands

namespace {

// Runs the save dialog and returns the chosen file, given `extension` when it was
// typed without one; empty when the dialog was cancelled. A chosen file moves the
// start folder of the next dialog to its folder, even if it cannot be written.
QString chooseExportFile(const QString &title, const QString &prompt, const QString &suggestedName,
                         const QString &filter, const QString &extension)
{
    QString file = UiServices::current().saveFile(MainWindow::maybeInstance(), title, prompt,
                                                  Globals::DialogStartFolder(), suggestedName, filter);
    if (file.isEmpty())
        return QString();
    if (QFileInfo(file).suffix().isEmpty())
        file += QLatin1Char('.') + extension;
    Globals::lastdir = QFileInfo(file).absolutePath();
    return file;
}

void reportExportFailure(const QString &kind)
{
    UiServices::current().message(MainWindow::maybeInstance(),
                                  QStringLiteral("There was a problem exporting the ") + kind + QLatin1Char('.'),
                                  MessageStyle::Stop);
}

const ClozeDataClass &passageToExport()
{
    static const ClozeDataClass empty;
    return Globals::ClozeData ? *Globals::ClozeData : empty;
}

QString suggestedWebPageName(const QString &kind)
{
    if (kind.compare(WebPageExport::KindPassageWordlist(), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Cloze Passage2.html");
    if (kind.compare(WebPageExport::KindAnswers(), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Cloze Answers.html");
    return QStringLiteral("Cloze Passage.html");
}

} // namespace

namespace Globals {

void clozesavehtmlstat(const QString &kind)
{
    const QString file = chooseExportFile(QStringLiteral("Export As Web Page"),
                                          QStringLiteral("Choose a location to save your Web Page"),
                                          suggestedWebPageName(kind), QStringLiteral("Web Page (*.html *.htm)"),
                                          QStringLiteral("html"));
    if (file.isEmpty())
        return;
    // The word table's order is drawn anew for every page.
    QRandomGenerator random(QRandomGenerator::system()->generate());
    const QByteArray page = WebPageExport::WebPage(kind, WebPageExport::Heading(QFileInfo(file).fileName()),
                                                   passageToExport(), random);
    if (!FileWriting::WriteWholeFile(file, page))
        reportExportFailure(kind);
}

} // namespace Globals

void App::ExportFile(const QString &kind)
{
    QString suggested = kind;
    suggested.remove(QLatin1Char(' '));
    const QString file = chooseExportFile(QStringLiteral("Export Cloze ") + kind, kFileSave8(),
                                          suggested + QStringLiteral(".txt"), QString(), QStringLiteral("txt"));
    if (file.isEmpty())
        return;
    if (!FileWriting::WriteWholeFile(file, TextExport::TextFile(kind, passageToExport())))
        reportExportFailure(kind);
}
