// A drop is taken in once the drag has ended: the drop event returns before any
// question or message, so the program the drag came from never waits on the user.
// The main window's document drop asks its save question afterwards, and the layout
// editor reports a file that is no picture afterwards. Headless, scripted services.

#include "EditingFixture.h"

#include "layout/LayoutEditorWindow.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

using namespace EditingFixture;

namespace {

// Hands a drop straight to a window's own event handler, where the window system's
// drop arrives.
void Deliver(QWidget *window, QDropEvent *drop)
{
    static_cast<QObject *>(window)->event(drop);
}

} // namespace

class TestDropsAfterDrag : public QObject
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
        if (LayoutEditorWindow::exists())
            delete LayoutEditorWindow::instance();
    }

    void documentDropAsksAfterTheDrag_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        QTest::newRow("No: the dropped document opens") << int(UiServices::No) << true;
        QTest::newRow("Cancel: the document stays") << int(UiServices::Cancel) << false;
    }
    void documentDropAsksAfterTheDrag()
    {
        QFETCH(int, answer);
        QFETCH(bool, opened);
        freshWindow(QStringLiteral("A dropped little story."));
        const QString file = m_dir.filePath(QStringLiteral("Dropped.clztext"));
        QVERIFY(app()->SaveCloze(file));
        MainWindow *w = freshWindow(QStringLiteral("Unsaved changes here."));
        app()->ClozeModified = true;
        services()->answers.enqueue(UiServices::Answer(answer));

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        Deliver(w, &drop);

        QVERIFY(drop.isAccepted());
        QVERIFY(services()->messages.isEmpty()); // nothing asked inside the drop
        QVERIFY(app()->ClozeFile.isEmpty());
        QTRY_COMPARE(services()->messages.size(), 1);
        QCOMPARE(services()->messages.first().styleCode, 35);
        QCOMPARE(app()->ClozeFile == file, opened);
        QCOMPARE(passageText().startsWith(QStringLiteral("A dropped")), opened);
    }

    void pictureDropOnTheMainWindowAfterTheDrag()
    {
        MainWindow *w = freshWindow(QStringLiteral("Words."));
        const QString png = writePng(m_dir.filePath(QStringLiteral("dropped.png")), Qt::green);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(png)});
        QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        Deliver(w, &drop);
        QVERIFY(drop.isAccepted());
        QTRY_COMPARE(Globals::ClipArt.size(), QSize(40, 30));
    }

    void layoutEditorReportsAfterTheDrag()
    {
        freshWindow(QStringLiteral("Words."));
        LayoutEditorWindow *layout = LayoutEditorWindow::instance();
        layout->show();
        const QString bad = writeFile(m_dir.filePath(QStringLiteral("bad.png")), "not a picture");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(bad)});
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        Deliver(layout, &drop);

        QVERIFY(drop.isAccepted());
        QVERIFY(services()->messages.isEmpty());
        QTRY_COMPARE(services()->messages.size(), 1);
        QVERIFY(services()->messages.first().text.startsWith(QStringLiteral("This is not a picture")));
        QVERIFY(Globals::ClipArt.isNull());
    }

private:
    QTemporaryDir m_dir;
};

OBLENTA_EDITING_TEST_MAIN(TestDropsAfterDrag)

#include "test_drops_after_drag.moc"
