#include "app/ExportCommands.h"

#include "app/App.h"
#include "app/UiServices.h"
#include "export/ExportEntryPoints.h"

namespace ExportCommands {

void ExportCustomList()
{
    UiServices::current().message(nullptr, ExportEntryPoints::NotAvailableMessage(QStringLiteral("Custom List")), 64);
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
