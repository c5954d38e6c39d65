#include "app/AboutWindow.h"

#include "app/App.h"
#include "app/UiServices.h"

QString AboutWindow::PlaceholderText()
{
    return App::PackageInfo() + QStringLiteral(" ") + App::ShortVersion()
        + QStringLiteral("\n\nThe About box is not available in this version of Oblenta.");
}

void AboutWindow::ShowWindow()
{
    UiServices::current().message(nullptr, PlaceholderText(), 64);
}
