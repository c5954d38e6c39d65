/*
 * Builds and runs the program's single menu bar. instance() creates the bar and then calls
 * Constructor(), which fills the six menus in bar order. Each addTitle, addSubmenu and addItem
 * call records its action by name in m_items, and each menu in m_menus. Command actions forward
 * their triggered signal to dispatch(), which looks up a handler set through bind() by the
 * action's objectName. For Window-menu entries it also passes the entry's current position, and
 * after the handler it runs App::EnableMenuItems() if the bar still exists. Window-menu entries
 * come in through installWindowsCurrent() rather than addItem().
 */
#include "app/MainMenuBar.h"

#include "app/App.h"
#include "app/SingleInstance.h"
#include "app/WindowsCurrent.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

namespace {
// Holds the one bar. The constructor claims it, and instance() and exists() read it.
SingleInstance<MainMenuBar> theBar;

// Names of dynamic properties set on actions. kAutoEnabled is read by isAutoEnabled(). kIndex
// records a Window entry's position at install time and is not read anywhere in this file.
const char *const kAutoEnabled = "AutoEnabled";
const char *const kIndex = "Index";

// "Cmd+N" of the design is Ctrl+N here.
QKeySequence shortcutFrom(const QString &text)
{
    // An empty text gives an empty sequence, so the item has no shortcut. "Cmd+?" becomes "Ctrl+?"
    // and is then parsed in Qt's portable, English text form.
    if (text.isEmpty())
        return QKeySequence();
    QString s = text;
    s.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
    return QKeySequence(s, QKeySequence::PortableText);
}
} // namespace

MainMenuBar *MainMenuBar::instance()
{
    // Construction and filling are separate steps. The constructor claims the instance, so theBar
    // already holds the bar while Constructor() builds the menus.
    return theBar.getOrCreate([] { (new MainMenuBar)->Constructor(); });
}

bool MainMenuBar::exists()
{
    return theBar.exists();
}

MainMenuBar::MainMenuBar()
    : QMenuBar(nullptr)
{
    theBar.claim(this);
    setObjectName(QStringLiteral("MainMenuBar"));
    // The bar stays the program's own bar even where a desktop offers a global one.
    setNativeMenuBar(false);
}

MainMenuBar::~MainMenuBar() = default;

void MainMenuBar::Constructor()
{
    // The call order is the order of the menus on the bar, because each addTitle appends its menu
    // with addMenu.
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
}

// The title action is the menu's own menuAction, so enabling or hiding it acts on the whole menu.
// The QMenu is a child of the bar and is destroyed with it.
QMenu *MainMenuBar::addTitle(const QString &name, const QString &caption, bool autoEnabled)
{
    QMenu *m = new QMenu(caption, this);
    m->setObjectName(name);
    QAction *title = m->menuAction();
    title->setObjectName(name);
    title->setProperty(kAutoEnabled, autoEnabled);
    title->setVisible(true);
    addMenu(m);
    m_items.insert(name, title);
    m_menus.insert(name, m);
    return m;
}

// Submenu parents are always marked auto-enabled, whereas titles take the flag they are given.
QMenu *MainMenuBar::addSubmenu(QMenu *parent, const QString &name, const QString &caption)
{
    QMenu *m = new QMenu(caption, parent);
    m->setObjectName(name);
    QAction *a = m->menuAction();
    a->setObjectName(name);
    a->setProperty(kAutoEnabled, true);
    a->setVisible(true);
    parent->addMenu(m);
    m_items.insert(name, a);
    m_menus.insert(name, m);
    return m;
}

QAction *MainMenuBar::addItem(QMenu *parent, const QString &name, const QString &caption,
                              const QString &shortcut, bool autoEnabled, QAction::MenuRole role)
{
    QAction *a = nullptr;
    // A caption of exactly "-" makes a separator. A separator gets no shortcut, role or dispatch
    // connection, but it is still named and stored in m_items, so item() finds it.
    if (caption == QLatin1String("-")) {
        a = parent->addSeparator();
    } else {
        a = new QAction(caption, parent);
        a->setShortcut(shortcutFrom(shortcut));
        // One menu bar serves the whole program, as a desktop menu bar does: its keys
        // act from every window of the program (the text and list editors have no
        // menu bar of their own), but never through a modal dialog.
        a->setShortcutContext(Qt::ApplicationShortcut);
        a->setMenuRole(role);
        parent->addAction(a);
        // Each command sends triggered to dispatch(). A command with no bound handler does nothing
        // there, because dispatch returns false.
        connect(a, &QAction::triggered, this, [this, a]() { dispatch(a); });
    }
    a->setObjectName(name);
    a->setProperty(kAutoEnabled, autoEnabled);
    a->setVisible(true);
    // Names act as unique keys: a later item with the same name would replace the earlier one in
    // m_items and m_handlers lookups.
    m_items.insert(name, a);
    return a;
}

void MainMenuBar::Untitled0()
{
    QMenu *m = addTitle(QStringLiteral("FileMenu"), App::kFile(), false);
    addItem(m, QStringLiteral("FileNewCloze"), App::kFileNew(), QStringLiteral("Cmd+N"), false);
    addItem(m, QStringLiteral("FileOpenCloze"), App::kFileOpen(), QStringLiteral("Cmd+O"), true);
    addItem(m, QStringLiteral("FileOpenText"), App::kFileOpenText(), QStringLiteral("Cmd+T"), true);
    // Old version-1.3 documents: the reader's version message sends the user here.
    addItem(m, QStringLiteral("FileImportOldClozeFiles"), App::kFileImportOldClozeFiles(),
            QString(), true);
    addItem(m, QStringLiteral("UntitledMenu6"), QStringLiteral("-"), QString(), true);
    addItem(m, QStringLiteral("FileSaveCloze"), App::kFileSaveCloze(), QStringLiteral("Cmd+S"), true);
    addItem(m, QStringLiteral("FileSaveClozeAs"), App::kFileSaveClozeAs(), QString(), true);
    QMenu *html = addSubmenu(m, QStringLiteral("FileSaveAsHTML"), App::kFileSaveHTML());
    addItem(html, QStringLiteral("SaveAsHTMLNoWordList"), App::kFileSaveHTML1(), QStringLiteral("Cmd+1"), true);
    addItem(html, QStringLiteral("SaveAsHTMLWithWordList"), App::kFileSaveHTML2(), QStringLiteral("Cmd+2"), true);
    addItem(html, QStringLiteral("SaveAsHTMLAnswers"), App::kFileSaveHTML3(), QStringLiteral("Cmd+3"), true);
    QMenu *exp = addSubmenu(m, QStringLiteral("FileExport"), App::kFileExport());
    // The Export entries reuse the HTML captions but carry their own names, so each needs its own
    // bind() call.
    addItem(exp, QStringLiteral("ExportPassage"), App::kFileSaveHTML1(), QString(), true);
    addItem(exp, QStringLiteral("ExportPassageWordList"), App::kFileSaveHTML2(), QString(), true);
    addItem(exp, QStringLiteral("ExportPassageAnswers"), App::kFileSaveHTML3(), QString(), true);
    addItem(exp, QStringLiteral("ExportCustomList"), App::kFileExportCustom(), QString(), true);
    addItem(m, QStringLiteral("UntitledMenu5"), QStringLiteral("-"), QString(), true);
    addItem(m, QStringLiteral("FilePageSetup"), App::kFilePageSetup(), QString(), true);
    addItem(m, QStringLiteral("FilePrintCloze"), App::kFilePrint(), QStringLiteral("Cmd+P"), true);
    // The menu role is only passed on to Qt, which applies roles to native menu bars; this bar is
    // not native.
    addItem(m, QStringLiteral("FileQuit"), App::kFileQuit(), QStringLiteral("Cmd+Q"), true,
            QAction::QuitRole);
}

void MainMenuBar::Untitled1()
{
    QMenu *m = addTitle(QStringLiteral("EditMenu"), App::kEdit(), false);
    addItem(m, QStringLiteral("EditUndo"), App::kEditUndo(), QStringLiteral("Cmd+Z"), false);
    addItem(m, QStringLiteral("UntitledMenu3"), QStringLiteral("-"), QString(), false);
    addItem(m, QStringLiteral("EditCut"), App::kEditCut(), QStringLiteral("Cmd+X"), false);
    addItem(m, QStringLiteral("EditCopy"), App::kEditCopy(), QStringLiteral("Cmd+C"), false);
    addItem(m, QStringLiteral("EditPaste"), App::kEditPaste(), QStringLiteral("Cmd+V"), false);
    addItem(m, QStringLiteral("EditClear"), App::kEditClear(), QString(), false);
}

void MainMenuBar::Untitled2()
{
    QMenu *m = addTitle(QStringLiteral("ClozeEditMenu"), App::kEdit1(), false);
    addItem(m, QStringLiteral("ClozeEditEditClozeText"), App::kClozeEditEdit(), QStringLiteral("Cmd+E"), true);
    addItem(m, QStringLiteral("ClozeEditRemoveSelectedWords"), App::kClozeEditRemoveWord(),
            QStringLiteral("Cmd+J"), true);
    addItem(m, QStringLiteral("ClozeEditRemoveEveryNthWord"), App::kClozeEditRemoveNth(),
            QStringLiteral("Cmd+K"), true);
    addItem(m, QStringLiteral("ClozeEditResetSelections"), App::kClozeEditReset(), QStringLiteral("Cmd+R"), true);
    addItem(m, QStringLiteral("UntitledMenu1"), QStringLiteral("-"), QString(), true);
    addItem(m, QStringLiteral("ClozeEditPlayerOptions"), App::kClozeEditPlayer(), QString(), true);
}

void MainMenuBar::Untitled3()
{
    // Unlike the File, Edit and Cloze Edit titles, this title starts auto-enabled.
    QMenu *m = addTitle(QStringLiteral("CustomListsMenu"), App::kCustomLists(), true);
    addItem(m, QStringLiteral("CustomListsNewList"), App::kCustomListsNew(), QStringLiteral("Cmd+L"), true);
    addItem(m, QStringLiteral("CustomListsEditList"), App::kCustomListsEdit(), QString(), true);
    addItem(m, QStringLiteral("CustomListsUseList"), App::kCustomListsUse(), QString(), true);
}

void MainMenuBar::Untitled4()
{
    addTitle(QStringLiteral("WindowsMenu"), App::kFileWindow(), true);
    // This entry, created with the bar, becomes position 0 of the Window menu. It is not stored in
    // m_items; item("WindowsCurrent") reaches it through WindowsCurrent(0).
    new ::WindowsCurrent(this);
}

void MainMenuBar::Untitled5()
{
    QMenu *m = addTitle(QStringLiteral("HelpMenu"), App::kHelp(), true);
    addItem(m, QStringLiteral("HelpOblentaHelp"), App::kOblenta(), QStringLiteral("Cmd+?"), true);
    // This separator, unlike the other Help items, is not auto-enabled.
    addItem(m, QStringLiteral("UntitledMenu0"), QStringLiteral("-"), QString(), false);
    addItem(m, QStringLiteral("AppleAboutOblenta"), App::kAbout(), QString(), true, QAction::AboutRole);
}

QAction *MainMenuBar::item(const QString &name) const
{
    if (name == QLatin1String("WindowsCurrent"))
        return WindowsCurrent(0);
    return m_items.value(name, nullptr);
}

QMenu *MainMenuBar::menu(const QString &name) const
{
    return m_menus.value(name, nullptr);
}

// Walks depth-first, so a submenu's parent action comes right before that submenu's own actions.
// For example, FileSaveAsHTML is followed by its three SaveAsHTML items. Separators are included.
void MainMenuBar::collect(QMenu *m, QList<QAction *> &out) const
{
    for (QAction *a : m->actions()) {
        out << a;
        if (a->menu())
            collect(a->menu(), out);
    }
}

QList<QAction *> MainMenuBar::allItems() const
{
    QList<QAction *> out;
    // The bar's own actions are the menuActions of the six titles added by addTitle.
    for (QAction *title : actions()) {
        out << title;
        if (title->menu())
            collect(title->menu(), out);
    }
    return out;
}

bool MainMenuBar::isAutoEnabled(const QAction *action)
{
    // A null action, or one that lacks the property, reads false.
    return action && action->property(kAutoEnabled).toBool();
}

QList<QAction *> MainMenuBar::WindowsCurrentItems() const
{
    QMenu *m = menu(QStringLiteral("WindowsMenu"));
    return m ? m->actions() : QList<QAction *>();
}

QAction *MainMenuBar::WindowsCurrent(int index) const
{
    const QList<QAction *> entries = WindowsCurrentItems();
    // Any out-of-range index, negative ones included, gives null. Without a Window menu the list
    // is empty, so every index gives null.
    return index >= 0 && index < entries.size() ? entries.at(index) : nullptr;
}

void MainMenuBar::installWindowsCurrent(QAction *entry)
{
    QMenu *m = menu(QStringLiteral("WindowsMenu"));
    if (!m || !entry)
        return;
    // Reparenting to the menu ties the entry's lifetime to the Window menu rather than to whatever
    // created it.
    entry->setParent(m);
    m->addAction(entry);
    // This is the entry's place at the moment it is appended. Once an earlier entry is removed the
    // stored number no longer matches, so dispatch() computes the position again with indexOf.
    entry->setProperty(kIndex, m->actions().size() - 1);
    connect(entry, &QAction::triggered, this, [this, entry]() { dispatch(entry); });
}

// Binding a second handler under the same name replaces the first.
void MainMenuBar::bind(const QString &name, std::function<void(int)> handler)
{
    m_handlers.insert(name, std::move(handler));
}

bool MainMenuBar::isBound(const QString &name) const
{
    return m_handlers.contains(name);
}

bool MainMenuBar::dispatch(QAction *action)
{
    if (!action)
        return false;
    // The lookup uses the action's name alone, so every action sharing a name shares one handler;
    // every Window entry shares "WindowsCurrent".
    const auto it = m_handlers.constFind(action->objectName());
    if (it == m_handlers.constEnd())
        return false;
    int index = 0;
    // For example, choosing the third Window entry passes 2. An entry that is no longer in the
    // menu would pass -1 from indexOf.
    if (action->objectName() == QLatin1String("WindowsCurrent"))
        index = WindowsCurrentItems().indexOf(action);
    // Copy the handler: it may rebuild parts of the bar (the Window menu).
    const std::function<void(int)> handler = it.value();
    // If the handler destroys the bar, the guard becomes null and the enabling pass is skipped, so
    // it never runs on a destroyed bar.
    QPointer<MainMenuBar> guard(this);
    handler(index);
    if (guard)
        App::EnableMenuItems();
    // True means a handler ran, not that the handler did what it set out to do.
    return true;
}
