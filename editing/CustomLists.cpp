/*
 * Runs the custom word-list commands. Each command asks for a file through ChooseFile, starting in
 * the "Custom" folder beside the executable. Editing and importing show the single list editor
 * window and hand it the chosen path. Using a list reads it with WordListFiles::LoadList and
 * passes its words to the main window's RemoveListedWords.
 */
#include "editing/CustomLists.h"

#include "app/FileTypes.h"
#include "app/UiServices.h"
#include "core/WordListFiles.h"
#include "editing/ListEditorWindow.h"
#include "editing/MainWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace CustomLists {

namespace {

// The open dialog shared by the commands; an empty text when cancelled.
QString ChooseFile(MainWindow *window, const QString &title, const FileTypes::FileTypePtr &type)
{
    // Without a file type the dialog gets an empty filter.
    const QString filter = type ? FileTypes::DialogFilter(type->Name) : QString();
    return UiServices::current().openFile(window, title, CustomFolder(), filter);
}

} // namespace

QString CustomFolder()
{
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Custom"));
    // When the folder does not exist, an empty folder is passed to the dialog instead of a missing
    // path.
    return QFileInfo(folder).isDir() ? folder : QString();
}

void EditList(MainWindow *window)
{
    const QString file = ChooseFile(window, QStringLiteral(" Custom Word List"), FileTypes::ApplicationList());
    if (file.isEmpty())
        return;
    ListEditorWindow *editor = ListEditorWindow::instance();
    editor->ShowWindow();
    editor->LoadCustomList(file);
}

void UseList(MainWindow *window)
{
    const QString file = ChooseFile(window, QStringLiteral("Custom Word List"), FileTypes::ApplicationList());
    if (file.isEmpty())
        return;
    const WordListFiles::ReadResult read = WordListFiles::LoadList(file);
    // Only OpenFailed stops the command. A Damaged list still removes the complete words read
    // before the damage, and its message is shown afterwards.
    if (read.status == CoreResult::OpenFailed) {
        UiServices::current().message(window, read.message, read.styleCode);
        return;
    }
    window->RemoveListedWords(read.words);
    // LoadList writes a message only for OpenFailed and Damaged, so a list read whole shows
    // nothing.
    if (!read.message.isEmpty())
        UiServices::current().message(window, read.message, read.styleCode);
}

void ImportList(MainWindow *window)
{
    const QString file = ChooseFile(window, QStringLiteral("Custom Word List"), FileTypes::Text());
    if (file.isEmpty())
        return;
    ListEditorWindow *editor = ListEditorWindow::instance();
    editor->ShowWindow();
    editor->ImportCustomList(file);
}

} // namespace CustomLists
