#include "printing/dialogs/PrintPreviewWindow.h"

#include "app/App.h"

void PrintPreviewWindow::CloseWindow()
{
    if (App *app = App::instance())
        app->PrintPreviewWindowVisible = false;
}
