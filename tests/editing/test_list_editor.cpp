// The custom word-list editor: rows, the status strip, the Save button, the close
// question, saving, exporting, loading and importing over unsaved changes, the
// Window-menu entry and the Export Custom List item. Headless, scripted services.

#include "EditingFixture.h"

#include "app/ExportCommands.h"
#include "app/FileTypes.h"
#include "app/MainMenuBar.h"
#include "app/Toolbar3.h"
#include "core/WordListFiles.h"
#include "editing/ListEditorWindow.h"
#include "resources/pictures/PictureCatalogue.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace EditingFixture;

namespace {

// Reads a whole file for comparison. A file that cannot be opened yields the text "<missing>"
// rather than empty bytes, so it can never match an expected content by accident.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A fresh editor, shown, with the given rows as a clean list.
ListEditorWindow *freshEditor(const QStringList &rows = {})
{
    // Deleting any earlier editor first makes instance() build a new one. No rows, selection or
    // modified flag carry over from a previous test.
    if (ListEditorWindow *old = ListEditorWindow::maybeInstance())
        delete old;
    resetScript();
    ListEditorWindow *e = ListEditorWindow::instance();
    e->ShowWindow();
    // Rows go in through ImportCustomList from a temporary text file, one per line. The editor
    // therefore starts as a clean, loaded list, with ListModified false as checked in
    // onlyChangingKeysMarkTheList. A row whose UTF-8 form is over kMaxWordBytes would be refused
    // by the import, so a placeholder goes in its place and the real text is set on the item
    // afterwards.
    if (!rows.isEmpty()) {
        // A word too long for a list file cannot be imported: it comes in as typed.
        auto fits = [](const QString &row) { return row.toUtf8().size() <= WordListFiles::kMaxWordBytes; };
        QStringList imported;
        for (const QString &row : rows)
            imported << (fits(row) ? row : QStringLiteral("typed"));
        // The QTemporaryDir removes the file when this block ends, so the import must finish
        // inside it. The trailing newline ends the last row like the others.
        QTemporaryDir dir;
        const QString file = dir.filePath("rows.txt");
        writeFile(file, imported.join(u'\n').toUtf8() + '\n');
        // A failed import only warns. The calling test then fails on its own row comparisons.
        if (!e->ImportCustomList(file))
            qWarning("could not give the editor its rows");
        // Index i matches item(i) because the import keeps the rows in order, placeholders
        // included. For example, a list {"a", 300 q's} imports as {"a", "typed"}, and item 1 then
        // gets the 300 q's back.
        for (int i = 0; i < rows.size(); ++i) {
            if (!fits(rows.at(i)))
                e->WordListBox->item(i)->setText(rows.at(i));
        }
    }
    return e;
}

// Titles of the Window menu's current items. The tests compare from index 1 on, so the first entry
// is never part of what they check.
QStringList windowEntries()
{
    QStringList out;
    for (QAction *a : MainMenuBar::instance()->WindowsCurrentItems())
        out << a->text();
    return out;
}

// The open cell editor, or null.
QLineEdit *cellEditor(ListEditorWindow *e)
{
    // The cell editor lives as a QLineEdit child of the list's viewport. Only a visible one
    // counts, so an editor already closed but not yet deleted is never returned.
    for (QLineEdit *editor : e->WordListBox->viewport()->findChildren<QLineEdit *>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

// Types a word into the open cell editor and presses Return.
void typeWord(ListEditorWindow *e, const QString &word)
{
    QLineEdit *editor = cellEditor(e);
    // On failure QVERIFY returns from this helper only. The calling test goes on and fails at its
    // next check.
    QVERIFY(editor);
    QTest::keyClicks(editor, word);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view takes the text and closes the editor on its next round.
    QCoreApplication::processEvents();
    // Deleting the closed editor now means the next cellEditor() call can only find one opened
    // later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void clickRow(ListEditorWindow *e, int row)
{
    // visualRect is invalid for a row that is not laid out. The click goes to the row's centre on
    // the viewport, so the selection changes by the same path as a real click, and the strip
    // follows it.
    const QRect cell = e->WordListBox->visualRect(e->WordListBox->model()->index(row, 0));
    QVERIFY2(cell.isValid(), "row is not on screen");
    QTest::mouseClick(e->WordListBox->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// Selected row (counting from 1) and row total, joined by a slash. For example "2/5" is the second
// of five rows, "/3" is three rows with none selected, and a fresh editor shows "0/00000" before
// any row exists.
QString strip(ListEditorWindow *e)
{
    return e->SelectedEditField->text() + QLatin1Char('/') + e->TotalWordsEditField->text();
}

// ToolItem1 carries the save icon (see iconSets), so its enabled state is the Save button's.
bool saveEnabled(ListEditorWindow *e)
{
    return e->Toolbar31->ToolItem1->isEnabled();
}

// Share of the pixels along the top and bottom edges of `area` (in the list's
// viewport) that differ from the list's background: an empty row open for typing
// must be set off from the empty list around it, or the teacher sees nothing.
double outlineShare(QListWidget *list, const QRect &area)
{
    // Renders the viewport as it is drawn and checks only the two pixel rows at the area's top and
    // bottom edges against the Base colour. Points outside the image are not counted, and an area
    // with none inside gives 0. For example, an editor 100 pixels wide fully on screen gives 200
    // points; 120 of them differing gives 0.6, which passes the 0.5 bar.
    const QImage shot = list->viewport()->grab().toImage();
    const QRgb background = list->palette().color(QPalette::Base).rgb();
    int marked = 0;
    int total = 0;
    for (const int y : {area.top(), area.bottom()}) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!shot.rect().contains(x, y))
                continue;
            ++total;
            if (shot.pixel(x, y) != background)
                ++marked;
        }
    }
    return total ? double(marked) / total : 0.0;
}

} // namespace

// Each private slot is one QtTest case, and a slot ending in _data supplies the rows for the slot
// of the same name.
class TestListEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        FileTypes::Initialize();
        freshWindow(); // the menu bar with its Window menu and Export items
    }

    void cleanup()
    {
        if (ListEditorWindow *e = ListEditorWindow::maybeInstance()) {
            // Clearing the flag before close keeps the close from asking "Save text first ?" with
            // no answer queued. Posting the deferred deletes then lets the editor go before the
            // next test.
            e->ListModified = false;
            e->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // ---- opening and closing ------------------------------------------------------------

    void openAndClose()
    {
        // Starting from a known state: the flag is cleared and the menus refreshed, so the
        // disabled Export item is a real starting point for the checks after the editor opens.
        Globals::EditingCustomList = false;
        App::EnableMenuItems();
        QVERIFY(!MainMenuBar::instance()->ExportCustomList()->isEnabled());

        ListEditorWindow *e = freshEditor();
        QCOMPARE(e->windowTitle(), QStringLiteral("Custom List Editor"));
        // After the first entry, the editor must be the only one listed.
        QCOMPARE(windowEntries().mid(1), QStringList{"Custom List Editor"});
        QVERIFY(Globals::EditingCustomList);
        QVERIFY(MainMenuBar::instance()->ExportCustomList()->isEnabled());
        // An empty editor shows the fields' first texts; compare "/0" once a list has been emptied
        // by Delete Word in addEditDelete.
        QCOMPARE(strip(e), QStringLiteral("0/00000"));
        QVERIFY(!saveEnabled(e));
        QCOMPARE(e->WordListBox->toolTip(), QStringLiteral("Double-Click to Edit"));
        QCOMPARE(e->SelectedEditField->textFormat(), Qt::PlainText);

        // New Custom List while it is open brings it forward with its rows.
        e->Toolbar31->ToolItem2->trigger();
        typeWord(e, "kept");
        // The action must hand back the same editor, with its typed row, and not add a second
        // Window entry.
        App::instance()->CustomListsNewList_Action();
        QCOMPARE(ListEditorWindow::instance(), e);
        QCOMPARE(e->Rows(), QStringList{"kept"});
        QCOMPARE(windowEntries().mid(1), QStringList{"Custom List Editor"});

        // The typed row left the list modified, so closing asks. No discards the row and lets the
        // window close.
        services()->answers.enqueue(UiServices::No);
        QVERIFY(e->close());
        QCOMPARE(windowEntries().mid(1), QStringList{});
        QVERIFY(!Globals::EditingCustomList);
        QVERIFY(!MainMenuBar::instance()->ExportCustomList()->isEnabled());
        // Once the editor no longer exists, the flag, the menu item and the Window entry must all
        // have gone with it.
        QVERIFY(!ListEditorWindow::exists());

        // The next editor starts empty.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(ListEditorWindow::instance()->Rows().isEmpty());
    }

    // New Custom List and Edit Custom List bring back a minimised editor, rows kept:
    // a question about its unsaved rows must not go to a window out of sight.
    void minimisedEditorComesBack()
    {
        QTemporaryDir dir;
        // A one-word list file for Edit Custom List to open; it must end up as the single row "a"
        // at the end.
        writeFile(dir.filePath("a.lst"), QByteArray::fromHex("0161"));
        ListEditorWindow *e = freshEditor({"old"});
        e->showMinimized();
        QVERIFY(e->isMinimized());
        App::instance()->CustomListsNewList_Action();
        QVERIFY(!e->isMinimized());
        QVERIFY(e->isVisible());
        QCOMPARE(e->Rows(), QStringList{"old"});

        e->showMinimized();
        // Scripted answer for the open dialog that Edit Custom List shows.
        services()->openFiles.enqueue(dir.filePath("a.lst"));
        App::instance()->CustomListsEditList_Action();
        QVERIFY(!e->isMinimized());
        QCOMPARE(e->Rows(), QStringList{"a"});
    }

    void exportCommandNeedsTheEditor()
    {
        // With no editor the command must do nothing: no message, no save dialog.
        resetScript();
        ExportCommands::ExportCustomList();
        QVERIFY(!ListEditorWindow::exists());
        QVERIFY(services()->messages.isEmpty());
        QVERIFY(services()->saveTitles.isEmpty());

        QTemporaryDir dir;
        ListEditorWindow *e = freshEditor({"a", "b"});
        services()->saveFiles.enqueue(dir.filePath("out.txt"));
        // Through the App action the export writes one word per line, each followed by a newline,
        // and leaves the rows as they were.
        App::instance()->ExportCustomList_Action();
        QCOMPARE(fileBytes(dir.filePath("out.txt")), QByteArray("a\nb\n"));
        QCOMPARE(e->Rows(), (QStringList{"a", "b"}));
    }

    void iconSets_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<bool>("newer");
        QTest::newRow("classic") << 0 << false;
        QTest::newRow("newer") << 1 << true;
        // Any theme value other than 1 must fall back to the classic icons; 5 stands for an
        // unknown value.
        QTest::newRow("unknown keeps classic") << 5 << false;
    }

    void iconSets()
    {
        QFETCH(int, theme);
        QFETCH(bool, newer);
        // The global is restored right after the editor is made, yet the icons below must still
        // match the chosen theme. So the editor has to pick them when it is built.
        const int64_t saved = Globals::toolbarthemetype;
        Globals::toolbarthemetype = theme;
        ListEditorWindow *e = freshEditor();
        Globals::toolbarthemetype = saved;
        auto same = [](QAction *item, const QImage &picture) {
            // Both images are brought to ARGB32, so a difference in image format alone does not
            // fail the comparison.
            const QImage shown = item->icon().pixmap(picture.size()).toImage().convertToFormat(QImage::Format_ARGB32);
            return shown == picture.convertToFormat(QImage::Format_ARGB32);
        };
        Toolbar3 *tb = e->Toolbar31;
        QVERIFY(same(tb->ToolItem1, newer ? Pictures::icons8save32_OS11() : Pictures::icons8save32()));
        QVERIFY(same(tb->ToolItem2, newer ? Pictures::icons8plus_32_OS11() : Pictures::icons8plus_32()));
        QVERIFY(same(tb->ToolItem4, newer ? Pictures::icons8Minus_32_OS11() : Pictures::icons8Minus_32()));
    }

    // ---- rows, strip and Save button ----------------------------------------------------

    void addEditDelete()
    {
        ListEditorWindow *e = freshEditor();
        // Add Word: one empty row, selected and open for typing.
        e->Toolbar31->ToolItem2->trigger();
        QCOMPARE(e->Rows(), QStringList{""});
        QCOMPARE(e->SelectedRow(), 0);
        QVERIFY(cellEditor(e));
        QCOMPARE(strip(e), QStringLiteral("1/1"));
        QVERIFY(saveEnabled(e));
        // Markup is kept as literal text in the row; the selected field is plain text, so it is
        // shown as typed.
        typeWord(e, QStringLiteral("<b>cat</b>"));
        for (const QString &w : {"mouse", "dog", "emu", "owl"}) {
            e->Toolbar31->ToolItem2->trigger();
            typeWord(e, w);
        }
        QCOMPARE(e->Rows(), (QStringList{"<b>cat</b>", "mouse", "dog", "emu", "owl"}));
        QCOMPARE(strip(e), QStringLiteral("5/5"));

        // Delete Word on the second of five rows: four rows, the last one selected.
        clickRow(e, 1);
        QCOMPARE(strip(e), QStringLiteral("2/5"));
        e->Toolbar31->ToolItem4->trigger();
        QCOMPARE(e->Rows(), (QStringList{"<b>cat</b>", "dog", "emu", "owl"}));
        QCOMPARE(e->SelectedRow(), 3);
        QCOMPARE(strip(e), QStringLiteral("4/4"));

        // Double-click edits the selected row in place; the text is taken exactly.
        clickRow(e, 0);
        // The double-click handler is called directly and opens the cell editor on the row already
        // selected.
        e->WordListBox_DoubleClick();
        QLineEdit *editor = cellEditor(e);
        QVERIFY(editor);
        // selectAll lets the typed text replace the whole word. The surrounding spaces must
        // survive, since the row is not trimmed.
        editor->selectAll();
        QTest::keyClicks(editor, " Cat ");
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(e->Rows().first(), QStringLiteral(" Cat "));

        // Delete Word with no row selected does nothing.
        e->ListModified = false;
        e->EnableToolbar();
        e->WordListBox->clearSelection();
        e->Toolbar31->ToolItem4->trigger();
        QCOMPARE(e->Rows().size(), 4);
        QVERIFY(!e->ListModified);

        // Deleting the only row empties the list: no selection, nothing and 0.
        ListEditorWindow *one = freshEditor({"solo"});
        clickRow(one, 0);
        one->Toolbar31->ToolItem4->trigger();
        QVERIFY(one->Rows().isEmpty());
        QCOMPARE(one->SelectedRow(), -1);
        // With no selection the selected field is empty, and the total shows plain 0.
        QCOMPARE(strip(one), QStringLiteral("/0"));
        // Save stays enabled because the delete itself marked the list as changed.
        QVERIFY(saveEnabled(one));
    }

    // Add Word gives an empty row at the end that the teacher can see, selected and
    // open for typing with the text cursor in it, also when the list is longer than
    // the window.
    void addWordOpensAVisibleRow_data()
    {
        QTest::addColumn<int>("before");
        QTest::newRow("empty list") << 0;
        QTest::newRow("three rows") << 3;
        // Sixty rows are meant to run past the window's height, so the new row must be scrolled
        // into view.
        QTest::newRow("more rows than the window shows") << 60;
    }

    void addWordOpensAVisibleRow()
    {
        QFETCH(int, before);
        QStringList rows;
        for (int i = 0; i < before; ++i)
            rows << QStringLiteral("w%1").arg(i);
        ListEditorWindow *e = freshEditor(rows);
        // The window must be active, or the focus check on the cell editor below could fail for
        // reasons unrelated to Add Word.
        QVERIFY(QTest::qWaitForWindowActive(e));
        e->Toolbar31->ToolItem2->trigger();
        // Lets the view finish scrolling and opening the editor before its geometry is read.
        QCoreApplication::processEvents();

        QListWidget *list = e->WordListBox;
        QCOMPARE(e->Rows(), rows + QStringList{QString()});
        QCOMPARE(e->SelectedRow(), before);
        const QRect cell = list->visualRect(list->model()->index(before, 0));
        QVERIFY2(list->viewport()->rect().contains(cell), "the new row is out of sight");
        QLineEdit *editor = cellEditor(e);
        QVERIFY2(editor, "no cell editor is open");
        QVERIFY2(editor->geometry().contains(cell.center()), "the cell editor is not on the new row");
        QVERIFY(list->viewport()->rect().contains(editor->geometry()));
        // The editor must be at least as tall as its own minimum size hint, so its text is not
        // clipped.
        QVERIFY2(editor->height() >= editor->minimumSizeHint().height(), "the cell editor is too low for its text");
        QVERIFY2(editor->hasFocus(), "typing would not reach the new row");
        const double outline = outlineShare(list, editor->geometry());
        // More than half of the pixels on the editor's top and bottom edges must differ from the
        // list background.
        QVERIFY2(outline > 0.5, qPrintable(QStringLiteral("the empty row cannot be seen (outline %1)").arg(outline)));

        typeWord(e, QStringLiteral("neu"));
        QCOMPARE(e->Rows(), rows + QStringList{QStringLiteral("neu")});
    }

    // Add Word while the last row is still empty opens that row again instead of
    // leaving an empty word behind it.
    void addWordTwiceKeepsOneEmptyRow()
    {
        QTemporaryDir dir;
        ListEditorWindow *e = freshEditor({"cat"});
        // The second Add Word finds the last row still empty, so it reopens that row and the rows
        // stay {"cat", ""}.
        e->Toolbar31->ToolItem2->trigger();
        e->Toolbar31->ToolItem2->trigger();
        QCOMPARE(e->Rows(), (QStringList{"cat", ""}));
        QCOMPARE(e->SelectedRow(), 1);
        QVERIFY(cellEditor(e));
        QCOMPARE(strip(e), QStringLiteral("2/2"));
        typeWord(e, QStringLiteral("dog"));

        // Closed empty with Return, then Add Word again: still the one empty row.
        e->Toolbar31->ToolItem2->trigger();
        // Return on an empty editor closes it and leaves the empty last row. The next Add Word
        // must reuse that row rather than add a second one.
        QTest::keyClick(cellEditor(e), Qt::Key_Return);
        QCoreApplication::processEvents();
        e->Toolbar31->ToolItem2->trigger();
        typeWord(e, QStringLiteral("owl"));
        QCOMPARE(e->Rows(), (QStringList{"cat", "dog", "owl"}));

        services()->saveFiles.enqueue(dir.filePath("pets.lst"));
        QVERIFY(e->SaveListFile());
        // Each word is written as a length byte followed by its bytes, with nothing between words:
        // 3 then "cat", 3 then "dog", 3 then "owl".
        QCOMPARE(fileBytes(dir.filePath("pets.lst")), QByteArray("\x03" "cat" "\x03" "dog" "\x03" "owl"));
    }

    void onlyChangingKeysMarkTheList()
    {
        ListEditorWindow *e = freshEditor({"alpha", "beta"});
        QVERIFY(!e->ListModified);
        // Moving about the list changes nothing; the strip follows the selection.
        clickRow(e, 0);
        // From row index 0, Down then End lands on the last row, shown as "2/2". Escape leaves the
        // selection as it is.
        QTest::keyClick(e->WordListBox, Qt::Key_Down);
        QTest::keyClick(e->WordListBox, Qt::Key_End);
        QTest::keyClick(e->WordListBox, Qt::Key_Escape);
        QCOMPARE(strip(e), QStringLiteral("2/2"));
        QVERIFY(!e->ListModified);
        QVERIFY(!saveEnabled(e));

        // Keys in a cell editor that do not change the text change nothing either.
        e->WordListBox->editItem(e->WordListBox->item(0));
        QLineEdit *editor = cellEditor(e);
        QVERIFY(editor);
        // Cursor moves and a bare Shift leave the text as it was, so the list must stay unmarked.
        QTest::keyClick(editor, Qt::Key_Left);
        QTest::keyClick(editor, Qt::Key_Home);
        QTest::keyClick(editor, Qt::Key_Shift);
        QVERIFY(!e->ListModified);
        // The first key that changes it enables Save at once.
        QTest::keyClick(editor, Qt::Key_Delete);
        QVERIFY(e->ListModified);
        QVERIFY(saveEnabled(e));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(e->Rows().first(), QStringLiteral("lpha"));
    }

    void statusStripAfterLoad()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("three.lst"), QByteArray::fromHex("016101620163"));
        ListEditorWindow *e = freshEditor();
        // A loaded list is clean and has no selection, so the strip shows "/3" and Save stays
        // disabled.
        QVERIFY(e->LoadCustomList(dir.filePath("three.lst")));
        QCOMPARE(e->Rows(), (QStringList{"a", "b", "c"}));
        QCOMPARE(e->SelectedRow(), -1);
        QCOMPARE(strip(e), QStringLiteral("/3"));
        QVERIFY(!saveEnabled(e));
    }

    // ---- saving and exporting -----------------------------------------------------------

    void saveWithoutSelection()
    {
        QTemporaryDir dir;
        ListEditorWindow *e = freshEditor();
        e->Toolbar31->ToolItem2->trigger();
        typeWord(e, "cat");
        e->Toolbar31->ToolItem2->trigger();
        typeWord(e, "mouse");
        // Saving must write every row even with no selection.
        e->WordListBox->clearSelection();
        services()->saveFiles.enqueue(dir.filePath("pets.lst"));
        e->Toolbar31->ToolItem1->trigger();
        // The bytes are the same length-prefixed form as the pets list in
        // addWordTwiceKeepsOneEmptyRow.
        QCOMPARE(fileBytes(dir.filePath("pets.lst")).toHex(' '), QByteArray("03 63 61 74 05 6d 6f 75 73 65"));
        QCOMPARE(services()->saveTitles, QStringList{"Save Text Passage"});
        QCOMPARE(services()->saveSuggestedNames, QStringList{"New list.lst"});
        // The save dialog must suggest "New list.lst" in the user's Desktop folder.
        QCOMPARE(services()->saveStartFolders, QStringList{QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)});
        QVERIFY(!e->ListModified);
        QVERIFY(!saveEnabled(e));
        // Closing asks nothing now.
        QVERIFY(e->close());
        QVERIFY(services()->messages.isEmpty());
    }

    void saveAndExportOutcomes_data()
    {
        QTest::addColumn<bool>("exporting");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("message");
        // The empty middle row still takes its place in both outputs; in the export it is an empty
        // line.
        const QStringList aEmptyB{"a", "", "b"};
        QTest::newRow("save written") << false << "ok" << aEmptyB << QByteArray::fromHex("0161000162") << "";
        QTest::newRow("save cancelled") << false << "cancel" << aEmptyB << QByteArray() << "";
        QTest::newRow("save fails") << false << "fail" << aEmptyB << QByteArray()
                                    << "There was a problem saving the text file.";
        // 300 q's is too long for a list file, so Save writes nothing. Its message quotes the word
        // cut to its first 40 characters. Export has no such limit and writes the word whole.
        QTest::newRow("save refuses a long word") << false << "ok" << QStringList{"a", QString(300, u'q')} << QByteArray()
                                                  << QString(40, u'q');
        QTest::newRow("export written") << true << "ok" << aEmptyB << QByteArray("a\n\nb\n") << "";
        QTest::newRow("export cancelled") << true << "cancel" << aEmptyB << QByteArray() << "";
        QTest::newRow("export fails") << true << "fail" << aEmptyB << QByteArray()
                                      << "There was a problem saving the text file.";
        QTest::newRow("export keeps a long word") << true << "ok" << QStringList{QString(300, u'q')}
                                                  << QByteArray(300, 'q') + '\n' << "";
    }

    void saveAndExportOutcomes()
    {
        QFETCH(bool, exporting);
        QFETCH(QString, outcome);
        QFETCH(QStringList, rows);
        QFETCH(QByteArray, written);
        QFETCH(QString, message);
        QTemporaryDir dir;
        ListEditorWindow *e = freshEditor(rows);
        e->ListModified = true;
        e->EnableToolbar();
        // A target inside a folder that does not exist makes the write fail. An empty queued name
        // acts as a cancelled save dialog.
        const QString target = outcome == "fail" ? dir.filePath("missing folder/list") : dir.filePath("list");
        services()->saveFiles.enqueue(outcome == "cancel" ? QString() : target);

        const bool ok = exporting ? e->ExportList() : e->SaveListFile();
        // Every outcome that writes nothing, whether cancelled, failed or refused, must report
        // false.
        QCOMPARE(ok, !written.isEmpty());
        QCOMPARE(services()->saveSuggestedNames, QStringList{exporting ? "New list.txt" : "New list.lst"});
        if (written.isEmpty())
            QVERIFY(!QFile::exists(target));
        else
            QCOMPARE(fileBytes(target), written);
        if (message.isEmpty()) {
            QVERIFY(services()->messages.isEmpty());
        } else {
            QCOMPARE(services()->messages.size(), 1);
            QVERIFY2(services()->messages.first().text.contains(message), qPrintable(services()->messages.first().text));
        }
        // Only a list that was written counts as saved.
        QCOMPARE(e->ListModified, written.isEmpty());
        QCOMPARE(saveEnabled(e), written.isEmpty());
        QCOMPARE(e->Rows(), rows);
    }

    // ---- the close question -------------------------------------------------------------

    void closePaths_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("selected");
        // An answer of 0 means no question is expected and nothing is queued.
        QTest::addColumn<int>("answer");     // 0 when no question is expected
        QTest::addColumn<QString>("saving"); // what the save dialog does after Yes
        QTest::addColumn<bool>("closes");
        const int yes = UiServices::Yes, no = UiServices::No, cancel = UiServices::Cancel;
        QTest::newRow("clean, nothing selected") << false << false << 0 << "" << true;
        QTest::newRow("clean, row selected") << false << true << 0 << "" << true;
        QTest::newRow("changed, nothing selected, Cancel") << true << false << cancel << "" << false;
        QTest::newRow("changed, nothing selected, No") << true << false << no << "" << true;
        QTest::newRow("changed, row selected, Cancel") << true << true << cancel << "" << false;
        QTest::newRow("changed, row selected, No") << true << true << no << "" << true;
        QTest::newRow("Yes, saved") << true << true << yes << "ok" << true;
        // Yes is followed by the save dialog; cancelling it must keep the window open with its
        // rows.
        QTest::newRow("Yes, save dialog cancelled") << true << false << yes << "cancel" << false;
        QTest::newRow("Yes, save fails") << true << true << yes << "fail" << false;
    }

    void closePaths()
    {
        QFETCH(bool, modified);
        QFETCH(bool, selected);
        QFETCH(int, answer);
        QFETCH(QString, saving);
        QFETCH(bool, closes);
        QTemporaryDir dir;
        ListEditorWindow *e = freshEditor({"one", "two"});
        if (modified) {
            e->Toolbar31->ToolItem2->trigger();
            typeWord(e, "three");
        }
        if (selected)
            clickRow(e, 0);
        else
            e->WordListBox->clearSelection();
        if (answer)
            services()->answers.enqueue(UiServices::Answer(answer));
        // The "gone" folder does not exist, so the save after Yes fails.
        const QString target = saving == "fail" ? dir.filePath("gone/words.lst") : dir.filePath("words.lst");
        if (!saving.isEmpty())
            services()->saveFiles.enqueue(saving == "cancel" ? QString() : target);

        // close() returns whether the window accepted the close.
        QCOMPARE(e->close(), closes);
        if (answer) {
            QVERIFY(!services()->messages.isEmpty());
            QCOMPARE(services()->messages.first().text, QStringLiteral("Save text first ?"));
            // The question must offer Yes, No and Cancel.
            QCOMPARE(MessageStyle::Buttons(services()->messages.first().styleCode), MessageStyle::YesNoCancel);
        } else {
            QVERIFY(services()->messages.isEmpty());
        }
        QCOMPARE(ListEditorWindow::exists(), !closes);
        QCOMPARE(Globals::EditingCustomList, !closes);
        QCOMPARE(windowEntries().contains("Custom List Editor"), !closes);
        // The saved file holds all three rows, including the one typed in this test.
        if (saving == "ok")
            QCOMPARE(fileBytes(target), QByteArray::fromHex("036f6e650374776f057468726565"));
        else
            QVERIFY(!QFile::exists(target));
        // A window that stays open keeps the typed row and its modified mark.
        if (!closes) {
            QCOMPARE(e->Rows(), (QStringList{"one", "two", "three"}));
            QVERIFY(e->ListModified);
        }
    }

    void closeTakesTextBeingTyped()
    {
        QTemporaryDir dir;
        ListEditorWindow *e = freshEditor();
        e->Toolbar31->ToolItem2->trigger();
        // The text is left in the cell editor with no Return. Closing must still take it into the
        // list before saving: "unfinished" has 10 letters, hence the length byte 0x0A.
        QTest::keyClicks(cellEditor(e), "unfinished");
        services()->answers.enqueue(UiServices::Yes);
        services()->saveFiles.enqueue(dir.filePath("typed.lst"));
        QVERIFY(e->close());
        QCOMPARE(fileBytes(dir.filePath("typed.lst")), QByteArray("\x0Aunfinished"));
    }

    // ---- loading and importing over unsaved changes ---------------------------------------

    void replaceOverUnsavedChanges_data()
    {
        QTest::addColumn<bool>("importing");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saving");
        QTest::addColumn<bool>("replaced");
        const int yes = UiServices::Yes, no = UiServices::No, cancel = UiServices::Cancel;
        for (const bool importing : {false, true}) {
            const char *what = importing ? "import" : "load";
            // The unreadable case writes no file. The read fails before any question, so only the
            // read-problem message appears and the rows stay.
            QTest::addRow("%s, unreadable: rows kept, no question", what) << importing << false << 0 << "" << false;
            QTest::addRow("%s, Cancel", what) << importing << true << cancel << "" << false;
            QTest::addRow("%s, No", what) << importing << true << no << "" << true;
            QTest::addRow("%s, Yes and saved", what) << importing << true << yes << "ok" << true;
            QTest::addRow("%s, Yes, save cancelled", what) << importing << true << yes << "cancel" << false;
        }
    }

    void replaceOverUnsavedChanges()
    {
        QFETCH(bool, importing);
        QFETCH(bool, readable);
        QFETCH(int, answer);
        QFETCH(QString, saving);
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        const QString source = dir.filePath(importing ? "new.txt" : "new.lst");
        if (readable)
            writeFile(source, importing ? QByteArray("x\r\ny\r\n") : QByteArray::fromHex("01780179"));
        ListEditorWindow *e = freshEditor({"old"});
        e->Toolbar31->ToolItem2->trigger();
        typeWord(e, "unsaved");
        if (answer)
            services()->answers.enqueue(UiServices::Answer(answer));
        if (!saving.isEmpty())
            services()->saveFiles.enqueue(saving == "ok" ? dir.filePath("kept.lst") : QString());

        const bool result = importing ? e->ImportCustomList(source) : e->LoadCustomList(source);
        QCOMPARE(result, replaced);
        QCOMPARE(e->Rows(), (replaced ? QStringList{"x", "y"} : QStringList{"old", "unsaved"}));
        // A replaced list is clean. A kept list stays marked with Save enabled.
        QCOMPARE(e->ListModified, !replaced);
        QCOMPARE(saveEnabled(e), !replaced);
        // Every row leaves one first message: either the save question or, when nothing was asked,
        // the read problem.
        QVERIFY(!services()->messages.isEmpty());
        QCOMPARE(services()->messages.first().text,
                 answer ? QStringLiteral("Save text first ?")
                        : QStringLiteral("There were problems reading ") + QFileInfo(source).fileName() + ".");
        if (saving == "ok")
            QCOMPARE(fileBytes(dir.filePath("kept.lst")), QByteArray::fromHex("036f6c6407756e7361766564"));
    }

    void cleanEditorReplacesWithoutQuestion()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("a.lst"), QByteArray::fromHex("0161"));
        ListEditorWindow *e = freshEditor({"old"});
        // An unmodified editor is replaced at once, without a question.
        QVERIFY(e->LoadCustomList(dir.filePath("a.lst")));
        QCOMPARE(e->Rows(), QStringList{"a"});
        QVERIFY(services()->messages.isEmpty());
    }

    // A file of more words than a list holds is refused whole: the rows stay, and the
    // editor is never filled with a file's worth of empty rows.
    void overlongListLeavesTheRows_data()
    {
        QTest::addColumn<bool>("importing");
        QTest::newRow("list file") << false;
        QTest::newRow("text file") << true;
    }

    void overlongListLeavesTheRows()
    {
        QFETCH(bool, importing);
        QTemporaryDir dir;
        const QString source = dir.filePath(importing ? "lines.txt" : "zeros.lst");
        // One byte more than kMaxWords: as text that many newlines give one line too many, and as
        // a list file that many zero bytes.
        writeFile(source, QByteArray(WordListFiles::kMaxWords + 1, importing ? '\n' : '\0'));
        ListEditorWindow *e = freshEditor({"kept"});
        // The whole file is refused, leaving the existing rows and one message naming the file and
        // the limit.
        QVERIFY(!(importing ? e->ImportCustomList(source) : e->LoadCustomList(source)));
        QCOMPARE(e->Rows(), QStringList{"kept"});
        QCOMPARE(services()->messages.size(), 1);
        QCOMPARE(services()->messages.first().text, QStringLiteral("There were problems reading ")
                     + QFileInfo(source).fileName() + ". A word list can hold at most 32767 words.");
    }

    // A text file is imported as every text coming in is read: what is no text, is too
    // large or holds a line too long for a word is refused with a message and the rows
    // stay; a file that is not UTF-8 keeps its accents.
    void importReadsTextAsItComesIn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        QTest::newRow("Latin-1") << "latin1" << QStringList{QStringLiteral("Crème"), QStringLiteral("brûlée")} << "";
        QTest::newRow("a program") << "program" << QStringList{"kept"}
                                   << QStringLiteral("The file \u201Cwords.txt\u201D is not a text file, so it cannot "
                                                     "be opened as text.");
        QTest::newRow("a line of 15 MB") << "large" << QStringList{"kept"}
                                         << QStringLiteral("The file \u201Cwords.txt\u201D is too large to open as "
                                                           "text: a text file can hold at most 256 KB.");
        QTest::newRow("a line too long for a word")
            << "long" << QStringList{"kept"}
            << QStringLiteral("The word list \u201Cwords.txt\u201D was not imported: the word \u201C%1\u201D on line 2 "
                              "is too long. A word can hold at most 255 bytes of text; please shorten it.")
                   .arg(QString(40, u'y') + QChar(0x2026));
    }

    void importReadsTextAsItComesIn()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString source = dir.filePath("words.txt");
        if (kind == "program")
            QVERIFY(QFile::copy("/bin/ls", source));
        else if (kind == "large")
            writeFile(source, QByteArray(15 * 1024 * 1024, 'x'));
        else if (kind == "long")
            writeFile(source, "short\n" + QByteArray(1000, 'y') + "\n");
        else
            writeFile(source, "Cr\xE8me\r\nbr\xFBl\xE9" "e\r\n");
        ListEditorWindow *e = freshEditor({"kept"});
        QCOMPARE(e->ImportCustomList(source), message.isEmpty());
        QCOMPARE(e->Rows(), rows);
        QCOMPARE(messageTexts(), message.isEmpty() ? QStringList{} : QStringList{message});
    }

    // A list longer than a list file holds is not exported either: the export could
    // not be imported again.
    void overlongListIsNotExported()
    {
        QTemporaryDir dir;
        ListEditorWindow *e = freshEditor();
        // The loop runs kMaxWords + 1 times, and adding items directly skips Add Word. The list is
        // then marked changed by hand, since direct additions are not relied on to mark it.
        for (int i = 0; i <= WordListFiles::kMaxWords; ++i)
            e->WordListBox->addItem(QStringLiteral("w"));
        e->ListModified = true;
        services()->saveFiles.enqueue(dir.filePath("long.txt"));
        // Export refuses the list, writes no file and leaves the list marked.
        QVERIFY(!e->ExportList());
        QVERIFY(!QFile::exists(dir.filePath("long.txt")));
        QCOMPARE(services()->messages.size(), 1);
        QVERIFY2(services()->messages.first().text.contains("at most 32767"),
                 qPrintable(services()->messages.first().text));
        QVERIFY(e->ListModified);
    }

    void damagedListKeepsCompleteWords()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("cut.lst"), QByteArray::fromHex("016101620563"));
        ListEditorWindow *e = freshEditor();
        // The load still succeeds with the words that end inside the file. The message counts
        // them: 2 here.
        QVERIFY(e->LoadCustomList(dir.filePath("cut.lst")));
        QCOMPARE(e->Rows(), (QStringList{"a", "b"}));
        QCOMPARE(services()->messages.size(), 1);
        QVERIFY(services()->messages.first().text.startsWith("There were problems reading cut.lst. "));
        QVERIFY(services()->messages.first().text.contains("the 2 words before it were read"));
    }
};

OBLENTA_EDITING_TEST_MAIN(TestListEditor)

#include "test_list_editor.moc"
