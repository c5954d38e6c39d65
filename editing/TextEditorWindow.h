#pragma once

#include <QMainWindow>
#include <cstdint>

class QPlainTextEdit;

// The passage text editor. For now a placeholder: a plain window that shows the
// passage read-only until the full editor replaces it.
class TextEditorWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The single instance, created on first use.
    static TextEditorWindow *instance();
    static bool exists();
    ~TextEditorWindow() override;

    // Shows the window (not modal) and brings it to the front.
    void ShowWindow();
    void ToolbarTheme(int64_t theme);

private:
    TextEditorWindow();
    QPlainTextEdit *m_text = nullptr;
};
