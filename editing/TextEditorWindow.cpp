#include "editing/TextEditorWindow.h"

#include "core/Globals.h"
#include "resources/texts/AppTexts.h"

#include <QPlainTextEdit>

namespace {
TextEditorWindow *theEditor = nullptr;
}

TextEditorWindow *TextEditorWindow::instance()
{
    if (!theEditor)
        theEditor = new TextEditorWindow;
    return theEditor;
}

bool TextEditorWindow::exists()
{
    return theEditor != nullptr;
}

TextEditorWindow::TextEditorWindow()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AppTexts::kTitleTextEdit());
    resize(700, 500);
    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    setCentralWidget(m_text);
}

TextEditorWindow::~TextEditorWindow()
{
    if (theEditor == this)
        theEditor = nullptr;
}

void TextEditorWindow::ShowWindow()
{
    QString text;
    if (Globals::ClozeData) {
        const auto &words = Globals::ClozeData->Words;
        for (int i = 1; i < words.size(); ++i)
            text += words.at(i);
    }
    m_text->setPlainText(text);
    show();
    raise();
    activateWindow();
}

void TextEditorWindow::ToolbarTheme(int64_t)
{
}
