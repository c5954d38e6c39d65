#include "layout/LayoutEditorWindow.h"

#include "app/App.h"
#include "app/UiServices.h"

QString LayoutEditorWindow::NotAvailableMessage()
{
    return QStringLiteral("The worksheet layout editor and printing are not available in this version of Oblenta.");
}

void LayoutEditorWindow::ShowModal()
{
    UiServices::current().message(nullptr, NotAvailableMessage(), 64);
}

void LayoutEditorWindow::CloseWindow()
{
    // Never open in this version; keep the flag consistent all the same.
    if (App *app = App::instance())
        app->LayoutWindowVisible = false;
}
