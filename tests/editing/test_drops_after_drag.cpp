// A drop is taken in once the drag has ended: the drop event returns before any
// question or message, so the program the drag came from never waits on the user.
// The main window's document drop asks its save question afterwards, and the layout
// editor, the main window and the player options report a file that is no picture
// afterwards. Headless, scripted services.

#include "EditingFixture.h"

#include "editing/PictureCanvas.h"
#include "editing/PlayerOptionsWindow.h"
#include "layout/LayoutEditorWindow.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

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
        QCOMPARE(services()->messages.first().styleCode, MessageStyle::YesNoCancel + MessageStyle::Question);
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

    // A file that is no picture is reported once the drag has ended, by every window
    // that takes picture drops.
    void refusedPictureReportedAfterTheDrag_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << "main window";
        QTest::newRow("layout editor") << "layout editor";
        QTest::newRow("player options well") << "player options";
    }
    void refusedPictureReportedAfterTheDrag()
    {
        QFETCH(QString, window);
        MainWindow *w = freshWindow(QStringLiteral("Words."));
        const QString bad = writeFile(m_dir.filePath(QStringLiteral("bad.png")), "not a picture");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(bad)});
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        std::unique_ptr<PlayerOptionsWindow> options;
        if (window == QLatin1String("main window")) {
            Deliver(w, &drop);
        } else if (window == QLatin1String("layout editor")) {
            LayoutEditorWindow *layout = LayoutEditorWindow::instance();
            layout->show();
            Deliver(layout, &drop);
        } else {
            // The well takes its drags through the dialog's event filter.
            options = std::make_unique<PlayerOptionsWindow>(w);
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(options->Canvas1, &enter);
            QCoreApplication::sendEvent(options->Canvas1, &drop);
        }

        QVERIFY(drop.isAccepted());
        QVERIFY(services()->messages.isEmpty());
        QTRY_COMPARE(services()->messages.size(), 1);
        QCOMPARE(services()->messages.first().text,
                 QStringLiteral("The file \u201Cbad.png\u201D is not a JPEG or PNG picture. Only JPEG and PNG "
                                "pictures can be used."));
        QVERIFY(Globals::ClipArt.isNull());
    }

private:
    QTemporaryDir m_dir;
};

OBLENTA_EDITING_TEST_MAIN(TestDropsAfterDrag)

#include "test_drops_after_drag.moc"
