#include "editing/ListEditorWindow.h"

#include "resources/texts/AppTexts.h"

namespace {
ListEditorWindow *theListEditor = nullptr;
}

ListEditorWindow *ListEditorWindow::instance()
{
    if (!theListEditor)
        theListEditor = new ListEditorWindow;
    return theListEditor;
}

bool ListEditorWindow::exists()
{
    return theListEditor != nullptr;
}

ListEditorWindow::ListEditorWindow()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AppTexts::kTitleListEd());
    resize(400, 500);
}

ListEditorWindow::~ListEditorWindow()
{
    if (theListEditor == this)
        theListEditor = nullptr;
}

void ListEditorWindow::ShowWindow()
{
    show();
    raise();
    activateWindow();
}

void ListEditorWindow::ToolbarTheme(int64_t)
{
}
