#include "app/ExportCommands.h"

#include "app/App.h"
#include "app/UiServices.h"
#include "editing/ListEditorWindow.h"
#include "export/ExportEntryPoints.h"

namespace ExportCommands {

void ExportCustomList()
{
    // The command is enabled only while the list editor is open.
    if (ListEditorWindow *editor = ListEditorWindow::maybeInstance())
        editor->ExportList();
}

} // namespace ExportCommands

namespace Globals {

void clozesavehtmlstat(const QString &kind)
{
    UiServices::current().message(nullptr,
                                  ExportEntryPoints::NotAvailableMessage(kind + QStringLiteral(" web page")), 64);
}

} // namespace Globals

void App::ExportFile(const QString &kind)
{
    UiServices::current().message(nullptr, ExportEntryPoints::NotAvailableMessage(kind), 64);
}
