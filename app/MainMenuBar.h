#pragma once

#include <QHash>
#include <QList>
#include <QMenuBar>
#include <QString>
#include <functional>

class QAction;
class QMenu;

// The program's one menu bar: File, Edit, Cloze Edit, Custom Lists, Window and Help.
// Built once, shown by the main window, never rebuilt. Every entry (menu title,
// command, separator, submenu parent) is a QAction whose objectName is the item's
// name; items are found by name. The "AutoEnabled" property of each action holds
// its automatic enabled state, which every enabling pass starts from.
//
// The Window menu holds only entries of the WindowsCurrent class; an entry's index
// is its position in that menu.
class MainMenuBar : public QMenuBar
{
    Q_OBJECT
public:
    // The single instance: the first call builds it.
    static MainMenuBar *instance();
    // True while the single instance exists (does not create it).
    static bool exists();
    ~MainMenuBar() override;

    // The item of that name (menu titles and submenu parents included), or null. For
    // the Window menu's entries use WindowsCurrent(index).
    QAction *item(const QString &name) const;
    // The menu whose title item or submenu parent has that name, or null.
    QMenu *menu(const QString &name) const;
    // Every item of the bar, menu titles and submenu parents included, in display
    // order (Window-menu entries as they stand now).
    QList<QAction *> allItems() const;
    // Items whose automatic enabled state is set.
    static bool isAutoEnabled(const QAction *action);

    // The Window menu's entries, position 0 first.
    QList<QAction *> WindowsCurrentItems() const;
    QAction *WindowsCurrent(int index) const;
    // Installs a further entry at the end of the Window menu (WindowsCurrent's
    // constructor does this).
    void installWindowsCurrent(QAction *entry);

    // Binds a handler to every item of that name; the Window menu's entries share
    // the name "WindowsCurrent" and their handler receives the entry's index (other
    // handlers receive 0). After every handler the menu-enabling pass runs.
    void bind(const QString &name, std::function<void(int)> handler);
    bool isBound(const QString &name) const;
    // Runs the handler bound to the item as if it had been chosen: true when one ran.
    bool dispatch(QAction *action);

    // Accessors, one per item name.
#define OBLENTA_MENU_ITEM(n) QAction *n() const { return item(QStringLiteral(#n)); }
    OBLENTA_MENU_ITEM(FileMenu)
    OBLENTA_MENU_ITEM(FileNewCloze)
    OBLENTA_MENU_ITEM(FileOpenCloze)
    OBLENTA_MENU_ITEM(FileOpenText)
    OBLENTA_MENU_ITEM(FileImportOldClozeFiles)
    OBLENTA_MENU_ITEM(UntitledMenu6)
    OBLENTA_MENU_ITEM(FileSaveCloze)
    OBLENTA_MENU_ITEM(FileSaveClozeAs)
    OBLENTA_MENU_ITEM(FileSaveAsHTML)
    OBLENTA_MENU_ITEM(SaveAsHTMLNoWordList)
    OBLENTA_MENU_ITEM(SaveAsHTMLWithWordList)
    OBLENTA_MENU_ITEM(SaveAsHTMLAnswers)
    OBLENTA_MENU_ITEM(FileExport)
    OBLENTA_MENU_ITEM(ExportPassage)
    OBLENTA_MENU_ITEM(ExportPassageWordList)
    OBLENTA_MENU_ITEM(ExportPassageAnswers)
    OBLENTA_MENU_ITEM(ExportCustomList)
    OBLENTA_MENU_ITEM(UntitledMenu5)
    OBLENTA_MENU_ITEM(FilePageSetup)
    OBLENTA_MENU_ITEM(FilePrintCloze)
    OBLENTA_MENU_ITEM(FileQuit)
    OBLENTA_MENU_ITEM(EditMenu)
    OBLENTA_MENU_ITEM(EditUndo)
    OBLENTA_MENU_ITEM(UntitledMenu3)
    OBLENTA_MENU_ITEM(EditCut)
    OBLENTA_MENU_ITEM(EditCopy)
    OBLENTA_MENU_ITEM(EditPaste)
    OBLENTA_MENU_ITEM(EditClear)
    OBLENTA_MENU_ITEM(ClozeEditMenu)
    OBLENTA_MENU_ITEM(ClozeEditEditClozeText)
    OBLENTA_MENU_ITEM(ClozeEditRemoveSelectedWords)
    OBLENTA_MENU_ITEM(ClozeEditRemoveEveryNthWord)
    OBLENTA_MENU_ITEM(ClozeEditResetSelections)
    OBLENTA_MENU_ITEM(UntitledMenu1)
    OBLENTA_MENU_ITEM(ClozeEditPlayerOptions)
    OBLENTA_MENU_ITEM(CustomListsMenu)
    OBLENTA_MENU_ITEM(CustomListsNewList)
    OBLENTA_MENU_ITEM(CustomListsEditList)
    OBLENTA_MENU_ITEM(CustomListsUseList)
    OBLENTA_MENU_ITEM(WindowsMenu)
    OBLENTA_MENU_ITEM(HelpMenu)
    OBLENTA_MENU_ITEM(HelpOblentaHelp)
    OBLENTA_MENU_ITEM(UntitledMenu0)
    OBLENTA_MENU_ITEM(AppleAboutOblenta)
#undef OBLENTA_MENU_ITEM

private:
    MainMenuBar();
    void Constructor();
    void Untitled0(); // File
    void Untitled1(); // Edit
    void Untitled2(); // Cloze Edit
    void Untitled3(); // Custom Lists
    void Untitled4(); // Window
    void Untitled5(); // Help

    QMenu *addTitle(const QString &name, const QString &caption, bool autoEnabled);
    QMenu *addSubmenu(QMenu *parent, const QString &name, const QString &caption);
    QAction *addItem(QMenu *parent, const QString &name, const QString &caption,
                     const QString &shortcut, bool autoEnabled,
                     QAction::MenuRole role = QAction::NoRole);
    void collect(QMenu *menu, QList<QAction *> &out) const;

    QHash<QString, QAction *> m_items;
    QHash<QString, QMenu *> m_menus;
    QHash<QString, std::function<void(int)>> m_handlers;
};
