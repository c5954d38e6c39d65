// A toolbar button that would do nothing is not offered: Player Options follows the
// menu item (no passage, nothing to set), Clear Image needs a document picture, the
// text editor's Delete ALL needs some text and the list editor's Delete Word a
// selected row. Headless, scripted services.

#include "EditingFixture.h"

#include "app/MainMenuBar.h"
#include "app/Toolbar1.h"
#include "app/Toolbar3.h"
#include "app/Toolbar4.h"
#include "editing/ListEditorWindow.h"
#include "editing/PlayerOptionsWindow.h"
#include "editing/TextEditorWindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QUrl>

using namespace EditingFixture;

class TestSilentCommands : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetScript();
        QVERIFY(m_dir.isValid());
    }
    void cleanup()
    {
        if (TextEditorWindow::exists()) {
            TextEditorWindow::instance()->TextModified = false;
            delete TextEditorWindow::instance();
        }
        if (ListEditorWindow::exists()) {
            ListEditorWindow::instance()->ListModified = false;
            delete ListEditorWindow::instance();
        }
    }

    void playerOptionsFollowTheMenuItem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("offered");
        QTest::newRow("empty passage") << QString() << false;
        QTest::newRow("a passage") << QStringLiteral("Three little words.") << true;
    }
    void playerOptionsFollowTheMenuItem()
    {
        QFETCH(QString, text);
        QFETCH(bool, offered);
        MainWindow *w = freshWindow(text);
        App::EnableMenuItems();
        QCOMPARE(MainMenuBar::instance()->ClozeEditPlayerOptions()->isEnabled(), offered);
        QCOMPARE(w->Toolbar12->TBOptions->isEnabled(), offered);
    }

    void clearImageNeedsAPicture()
    {
        MainWindow *w = freshWindow(QStringLiteral("A passage with a picture."));
        QAction *clear = w->Toolbar12->TBNoGraphic;
        App::EnableMenuItems();
        QVERIFY(!clear->isEnabled());

        // A dropped picture can be cleared again.
        QMimeData drop;
        drop.setUrls({QUrl::fromLocalFile(writePng(m_dir.filePath(QStringLiteral("p.png")), Qt::blue))});
        QVERIFY(w->Event_DropObject(&drop));
        QVERIFY(clear->isEnabled());
        emit w->Toolbar12->Pressed(w->Toolbar12, clear);
        QVERIFY(Globals::ClipArt.isNull());
        QVERIFY(!clear->isEnabled());

        // So can a picture set in the player options, and a document's own picture.
        {
            PlayerOptionsWindow dialog(w);
            QVERIFY(dialog.Canvas1_DropObject(&drop));
            dialog.DonePushButton_Action();
        }
        QVERIFY(clear->isEnabled());
        const QString file = m_dir.filePath(QStringLiteral("pictured.clztext"));
        QVERIFY(app()->SaveCloze(file));
        freshWindow();
        App::EnableMenuItems();
        QVERIFY(!MainWindow::instance()->Toolbar12->TBNoGraphic->isEnabled());
        app()->Event_OpenDocument(file);
        QVERIFY(!Globals::ClipArt.isNull());
        QVERIFY(MainWindow::instance()->Toolbar12->TBNoGraphic->isEnabled());
    }

    void deleteAllNeedsText()
    {
        freshWindow();
        TextEditorWindow *e = TextEditorWindow::instance();
        e->ShowWindow();
        QAction *deleteAll = e->Toolbar41->ToolItem2;
        QVERIFY(!deleteAll->isEnabled());
        e->TextEditField->insertPlainText(QStringLiteral("Some text"));
        QVERIFY(deleteAll->isEnabled());
        services()->answers.enqueue(UiServices::No); // not saved first
        emit e->Toolbar41->Pressed(e->Toolbar41, deleteAll);
        QVERIFY(e->TextEditField->toPlainText().isEmpty());
        QVERIFY(!deleteAll->isEnabled());
        e->TextModified = false;
        delete e;

        // An editor opened on a passage offers it at once.
        freshWindow(QStringLiteral("A passage."));
        e = TextEditorWindow::instance();
        e->ShowWindow();
        QVERIFY(e->Toolbar41->ToolItem2->isEnabled());
    }

    void deleteWordNeedsASelectedRow()
    {
        freshWindow();
        ListEditorWindow *e = ListEditorWindow::instance();
        e->ShowWindow();
        QAction *deleteWord = e->Toolbar31->ToolItem4;
        QVERIFY(!deleteWord->isEnabled()); // an empty list
        emit e->Toolbar31->Pressed(e->Toolbar31, e->Toolbar31->ToolItem2); // Add Word selects the new row
        QLineEdit *cell = e->WordListBox->viewport()->findChild<QLineEdit *>();
        QVERIFY(cell);
        QTest::keyClicks(cell, QStringLiteral("one"));
        emit e->Toolbar31->Pressed(e->Toolbar31, e->Toolbar31->ToolItem2);
        QVERIFY(deleteWord->isEnabled());
        e->WordListBox->clearSelection();
        QVERIFY(!deleteWord->isEnabled());
        e->WordListBox_CellClick(0, 0, 1, 1);
        QVERIFY(deleteWord->isEnabled());
        emit e->Toolbar31->Pressed(e->Toolbar31, deleteWord); // the last row is selected next
        QCOMPARE(e->WordListBox->count(), 1);
        QVERIFY(deleteWord->isEnabled());
        emit e->Toolbar31->Pressed(e->Toolbar31, deleteWord);
        QCOMPARE(e->WordListBox->count(), 0);
        QVERIFY(!deleteWord->isEnabled());
    }

private:
    QTemporaryDir m_dir;
};

OBLENTA_EDITING_TEST_MAIN(TestSilentCommands)

#include "test_silent_commands.moc"
