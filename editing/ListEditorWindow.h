#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>

// The custom word-list editor. For now a placeholder window.
class ListEditorWindow : public QMainWindow
{
    Q_OBJECT
public:
    static ListEditorWindow *instance();
    static bool exists();
    ~ListEditorWindow() override;

    void ShowWindow();
    void ToolbarTheme(int64_t theme);

private:
    ListEditorWindow();
};
