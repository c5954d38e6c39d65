// The picture window: where it opens beside the main window, how it follows a
// portrait picture, what it paints, and the main toolbar's Show Image / Hide Image
// caption after each way the window can close. Runs on an offscreen screen of
// 1920 by 1500 pixels without window frames.
#include "SmallWindowsFixture.h"

#include "app/GlobalsUi.h"
#include "app/GraphicWnd.h"
#include "app/Toolbar1.h"
#include "core/ClozeDocument.h"
#include "core/ClozeOps.h"
#include "core/Tokenizer.h"
#include "editing/MainWindowLinks.h"
#include "resources/texts/AppTexts.h"

#include <QMimeData>
#include <QScreen>
#include <QWindow>

using namespace SmallWindows;

namespace {

// The screen's logical DPI is 96 and its device pixel ratio is 1, so an image grabbed from a
// widget has the widget's own size in pixels, as paintsThePictureStretched expects with 600 by
// 400.
const QByteArray kScreen = R"({"windowFrameMargins": false,
  "screens": [{"name": "Wide", "x": 0, "y": 0, "width": 1920, "height": 1500, "logicalDpi": 96, "dpr": 1}]})";

// Makes a picture of one solid colour, so a test can tell the picture from the window's background
// by a single pixel's colour.
QImage picture(int width, int height, const QColor &colour = Qt::red)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Presses the main toolbar's picture button, whatever it reads.
void pressPictureButton(MainWindow *w)
{
    // Emits the toolbar's Pressed signal with the toolbar and the button, reaching the press
    // handler without a mouse click.
    emit w->Toolbar12->Pressed(w->Toolbar12, w->Toolbar12->TBGraphic);
}

QString caption(MainWindow *w)
{
    // Reads "Hide Image" while the picture window is shown and "Show Image" otherwise, as
    // captionAfterEachWayOfClosing checks.
    return w->Toolbar12->TBGraphic->text();
}

// Lets a closed window's deferred deletion happen.
void settle()
{
    // Only DeferredDelete events are sent, to every receiver, so objects released with deleteLater
    // are destroyed before a test asks GraphicWnd::exists().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestGraphicWnd : public QObject
{
    Q_OBJECT
private:
    // Holds the files the tests save, such as plain.clztext and chosen.png.
    QTemporaryDir m_dir;

    // A main window of the given width with a picture and the picture window open.
    MainWindow *mainWithPictureWindow(int mainWidth = 1200)
    {
        MainWindow *w = freshMainWindow();
        w->resize(mainWidth, 800);
        // The main window sits at the screen's left edge, so its width alone decides where
        // LeftEdge puts the picture window.
        w->move(0, 0);
        w->show();
        // The picture must be set before the button is enabled and pressed, so the window opens
        // with something to show; 40 by 30 is landscape, so the window keeps its 600 by 400 size.
        Globals::ClipArt = picture(40, 30);
        w->SetGraphicButton(true);
        pressPictureButton(w);
        return w;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The placement and height numbers below assume this 1920 by 1500 area.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1920, 1500));
    }
    void init() { resetServices(); }
    void cleanup()
    {
        // CloseWindow creates no window when none exists (see queriesNeverCreateAWindow), so this
        // is harmless after any test.
        GraphicWnd::CloseWindow();
        settle();
    }

    // ---- placement -----------------------------------------------------------------

    void leftEdge_data()
    {
        QTest::addColumn<int>("mainWidth");
        QTest::addColumn<int>("availableWidth");
        QTest::addColumn<int>("left");
        // 1200 + 600 = 1800 fits within 1920, so the window starts at the main window's right
        // edge; in the next row 1400 + 600 = 2000 does not, so it starts at 1920 - 600 = 1320.
        QTest::newRow("fits beside") << 1200 << 1920 << 1200;
        QTest::newRow("does not fit") << 1400 << 1920 << 1320;
        QTest::newRow("exactly the screen's width") << 1320 << 1920 << 1320;
        // The window is pulled back to 800 - 600 = 200 so that its right edge meets the screen's
        // right edge.
        QTest::newRow("main window wider than the screen") << 1024 << 800 << 200;
    }
    void leftEdge()
    {
        QFETCH(int, mainWidth);
        QFETCH(int, availableWidth);
        QFETCH(int, left);
        // 600 is the picture window's width, the same as the size checked in
        // opensBesideTheMainWindow.
        QCOMPARE(GraphicWnd::LeftEdge(mainWidth, 600, availableWidth), left);
    }

    void opensBesideTheMainWindow_data()
    {
        QTest::addColumn<int>("mainWidth");
        QTest::addColumn<int>("left");
        QTest::newRow("fits beside") << 1200 << 1200;
        QTest::newRow("does not fit") << 1400 << 1320;
    }
    void opensBesideTheMainWindow()
    {
        QFETCH(int, mainWidth);
        QFETCH(int, left);
        mainWithPictureWindow(mainWidth);
        GraphicWnd *g = GraphicWnd::maybeInstance();
        QVERIFY(g && g->isVisible());
        QCOMPARE(g->size(), QSize(600, 400));
        // Without frame margins the frame's left edge is the window's own x.
        QCOMPARE(g->frameGeometry().left(), left);
        QCOMPARE(g->windowTitle(), AppTexts::kTitleGraphicWnd());
        QVERIFY(g->windowFlags() & Qt::Tool); // floats above the main window
    }

    // The frame the window manager puts around the window after it is shown may reach
    // above the screen (title bar and close box out of reach): it is moved back in.
    void frameKeptOnTheScreenAfterOpening()
    {
        mainWithPictureWindow();
        GraphicWnd *g = GraphicWnd::maybeInstance();
        QVERIFY(g && g->isVisible());
        // Moves the window 20 pixels above the screen; QTRY_VERIFY polls until the window has been
        // moved back, with its top on the area's top.
        g->move(g->x(), -20);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QTRY_VERIFY(area.contains(g->frameGeometry()));
        QCOMPARE(g->frameGeometry().top(), area.top());
    }

    // ---- a portrait picture gives the window its proportions ---------------------------

    void fittedHeight_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<int>("maxHeight");
        QTest::addColumn<int>("height");
        // The height follows the picture's proportions at the window's width: 600 * 600 / 300 =
        // 1200, and in the next row 700 * 600 / 300 = 1400.
        QTest::newRow("portrait") << 600 << QSize(300, 600) << 1500 << 1200;
        QTest::newRow("portrait, window widened") << 700 << QSize(300, 600) << 1500 << 1400;
        // 601 * 700 / 300 = 1402.33 is cut down to 1402, not rounded.
        QTest::newRow("portrait, truncated") << 601 << QSize(300, 700) << 5000 << 1402;
        // A picture that is not taller than it is wide, or that has a zero side, leaves the
        // current height of 400.
        QTest::newRow("landscape keeps the size") << 600 << QSize(800, 400) << 1500 << 400;
        QTest::newRow("square keeps the size") << 600 << QSize(500, 500) << 1500 << 400;
        QTest::newRow("zero width") << 600 << QSize(0, 600) << 1500 << 400;
        QTest::newRow("zero height") << 600 << QSize(300, 0) << 1500 << 400;
        // 600 * 100000 / 1 is far above maxHeight, so the height stops at 1500.
        QTest::newRow("very tall stops at the screen") << 600 << QSize(1, 100000) << 1500 << 1500;
    }
    void fittedHeight()
    {
        QFETCH(int, windowWidth);
        QFETCH(QSize, pictureSize);
        QFETCH(int, maxHeight);
        QFETCH(int, height);
        // 400 is the window's current height, which is returned when the picture does not apply.
        QCOMPARE(GraphicWnd::FittedHeight(windowWidth, 400, pictureSize, maxHeight), height);
    }

    void activationFollowsThePicture_data()
    {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("portrait") << QSize(300, 600) << 600 << 1200;
        QTest::newRow("portrait, window widened") << QSize(300, 600) << 700 << 1400;
        QTest::newRow("landscape") << QSize(800, 400) << 600 << 400;
        QTest::newRow("no picture") << QSize() << 600 << 400;
    }
    void activationFollowsThePicture()
    {
        QFETCH(QSize, pictureSize);
        QFETCH(int, width);
        QFETCH(int, height);
        mainWithPictureWindow();
        // An invalid QSize gives a null picture, the "no picture" row that keeps 400.
        Globals::ClipArt = pictureSize.isValid() ? picture(pictureSize.width(), pictureSize.height()) : QImage();
        GraphicWnd *g = GraphicWnd::instance();
        // The width is set first because Event_Activate derives only the height from it; the width
        // itself never changes.
        g->resize(width, 400);
        g->Event_Activate();
        QCOMPARE(g->size(), QSize(width, height));
    }

    void veryTallPictureStaysOnTheScreen()
    {
        mainWithPictureWindow();
        GraphicWnd *g = GraphicWnd::instance();
        // At y 700 a window as tall as the screen would reach past the bottom, so Event_Activate
        // must also move it up for the frame to stay on the screen.
        g->move(g->x(), 700);
        // 3 by 9000 gives 600 * 3000 = 1800000, which is capped at the area's 1500.
        Globals::ClipArt = picture(3, 9000);
        g->Event_Activate();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(g->height(), area.height());
        QVERIFY(area.contains(g->frameGeometry()));
    }

    // ---- painting ----------------------------------------------------------------------

    void paintsThePictureStretched()
    {
        mainWithPictureWindow();
        // The picture is replaced without Event_Activate, so the size stays 600 by 400 while
        // painting uses the new 800 by 400 picture; blue corners show that it covers the whole
        // window.
        Globals::ClipArt = picture(800, 400, Qt::blue);
        GraphicWnd *g = GraphicWnd::instance();
        const QImage shown = g->grab().toImage();
        QCOMPARE(shown.size(), QSize(600, 400));
        for (const QPoint &p : {QPoint(0, 0), QPoint(599, 0), QPoint(0, 399), QPoint(599, 399), QPoint(300, 200)})
            QCOMPARE(shown.pixelColor(p), QColor(Qt::blue));
    }

    void backgroundByAppearanceAtOpening_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("light") << false << QColor(0xEB, 0xEC, 0xEB);
        QTest::newRow("dark") << true << QColor(0x33, 0x31, 0x31);
    }
    void backgroundByAppearanceAtOpening()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, colour);
        // The appearance is set before the window opens, because the background is chosen at
        // opening.
        ui->dark = dark;
        mainWithPictureWindow();
        Globals::ClipArt = QImage(); // nothing to draw: the background shows
        GraphicWnd *g = GraphicWnd::instance();
        QCOMPARE(pixelOf(g, QPoint(300, 200)), colour);
        // A change of appearance while the window is open changes nothing.
        ui->dark = !dark;
        // Activating with no picture keeps the size and repaints, yet the colour chosen at opening
        // remains.
        g->Event_Activate();
        QCOMPARE(pixelOf(g, QPoint(300, 200)), colour);
    }

    // ---- the caption follows the window -------------------------------------------------

    void captionAfterEachWayOfClosing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("enabledAfter");
        QTest::newRow("Hide Image") << "hide" << true;
        QTest::newRow("the window's own close button") << "close button" << true;
        // Clear Image and a document without a picture leave no picture, so the button is also
        // disabled; every row expects the window destroyed and the caption "Show Image".
        QTest::newRow("Clear Image") << "clear" << false;
        QTest::newRow("a picture dropped on the main window") << "drop" << true;
        QTest::newRow("a document without a picture") << "document" << false;
    }
    void captionAfterEachWayOfClosing()
    {
        QFETCH(QString, way);
        QFETCH(bool, enabledAfter);
        MainWindow *w = mainWithPictureWindow();
        QVERIFY(GraphicWnd::IsShown());
        QCOMPARE(caption(w), QStringLiteral("Hide Image"));

        if (way == QLatin1String("hide")) {
            pressPictureButton(w);
        } else if (way == QLatin1String("close button")) {
            // Closes through the native window, as a click on the frame's close box would.
            GraphicWnd::instance()->windowHandle()->close();
        } else if (way == QLatin1String("clear")) {
            emit w->Toolbar12->Pressed(w->Toolbar12, w->Toolbar12->TBNoGraphic);
        } else if (way == QLatin1String("drop")) {
            QMimeData data;
            data.setImageData(picture(20, 10, Qt::green));
            // Event_DropObject returns whether the drop was taken; the new picture closes the
            // window but leaves the button enabled.
            QVERIFY(w->Event_DropObject(&data));
        } else {
            ClozeDataClass passage;
            // Builds a one-sentence passage, saves it with a null picture into the temporary
            // folder, then loads it into the open document.
            Tokenizer::ParseText(passage, QStringLiteral("A story without a picture.\n"));
            ClozeOps::UpdateEditedWords(passage);
            const QString file = m_dir.filePath(QStringLiteral("plain.clztext"));
            QVERIFY(ClozeDocument::SaveCloze(file, passage, QImage()).ok());
            QVERIFY(App::instance()->LoadCloze(file, *Globals::ClozeData));
        }
        // The window is deleted later, so exists() is checked only after the deferred deletions.
        settle();

        QVERIFY(!GraphicWnd::IsShown());
        QVERIFY(!GraphicWnd::exists()); // closing destroyed it
        QCOMPARE(caption(w), QStringLiteral("Show Image"));
        QCOMPARE(w->Toolbar12->TBGraphic->isEnabled(), enabledAfter);

        // The next press shows the window again, as its caption says.
        if (enabledAfter) {
            pressPictureButton(w);
            QVERIFY(GraphicWnd::IsShown());
            QCOMPARE(caption(w), QStringLiteral("Hide Image"));
        }
    }

    void newPictureFromTheChooserKeepsTheWindowOpen()
    {
        MainWindow *w = mainWithPictureWindow();
        const QString file = m_dir.filePath(QStringLiteral("chosen.png"));
        QVERIFY(picture(30, 60, Qt::yellow).save(file, "PNG"));
        // The queued path is the file that Loadgraphic reads as the chosen picture; 30 by 60 is
        // portrait.
        ui->openFiles.enqueue(file);
        Globals::Loadgraphic();
        QCOMPARE(Globals::ClipArt.size(), QSize(30, 60));
        QVERIFY(GraphicWnd::IsShown());
        QCOMPARE(caption(w), QStringLiteral("Hide Image"));
        QCOMPARE(pixelOf(GraphicWnd::instance(), QPoint(10, 10)), QColor(Qt::yellow));
    }

    // ---- the calls other windows use ------------------------------------------------------

    void queriesNeverCreateAWindow()
    {
        freshMainWindow();
        QVERIFY(!GraphicWnd::exists());
        QVERIFY(!GraphicWnd::IsShown());
        // None of these calls may create the window, and the checks that follow confirm that.
        GraphicWnd::Redraw();
        GraphicWnd::CloseWindow();
        MainWindowLinks::ClosePictureWindow();
        QVERIFY(!GraphicWnd::exists());
        QVERIFY(!GraphicWnd::maybeInstance());
        // The accessor creates a hidden window.
        GraphicWnd *g = GraphicWnd::instance();
        // Only instance() creates the window, and it starts hidden, so IsShown stays false.
        QVERIFY(g && !g->isVisible() && !GraphicWnd::IsShown());
        // A second call returns the same window, not a new one.
        QCOMPARE(GraphicWnd::instance(), g);
    }
};

int main(int argc, char **argv)
{
    TestGraphicWnd test;
    // The screen description is passed on to the run, which brings about the 1920 by 1500 area
    // checked in initTestCase.
    return SmallWindows::run(test, argc, argv, kScreen);
}

#include "test_graphic_wnd.moc"
