// The splash window: where it opens for each screen width, its colours by
// appearance, a click (closes it, stops the closing timer, then the hint) and the
// main window's timers (open it after a second, close it without a hint).
#include "SmallWindowsFixture.h"

#include "app/SplashWnd.h"
#include "editing/MainWindowLinks.h"
#include "resources/pictures/PictureCatalogue.h"
#include "resources/texts/AppTexts.h"

#include <QScreen>

using namespace SmallWindows;

namespace {

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool near(const QColor &a, const QColor &b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class TestSplashWnd : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetServices(); }
    void cleanup()
    {
        SplashWnd::CloseIfVisible();
        settle();
    }

    void leftEdge_data()
    {
        QTest::addColumn<int>("availableWidth");
        QTest::addColumn<int>("mainWidth");
        QTest::addColumn<int>("left");
        QTest::newRow("1920, main window 1000") << 1920 << 1000 << 181;
        QTest::newRow("1920, main window at its minimum 1024") << 1920 << 1024 << 193;
        QTest::newRow("1366, main window 1326") << 1366 << 1326 << 344;
        QTest::newRow("1921 uses three quarters of the screen") << 1921 << 1000 << 401;
        QTest::newRow("2560, whatever the main window") << 2560 << 700 << 641;
        QTest::newRow("narrow main window, negative") << 1280 << 600 << -18;
    }
    void leftEdge()
    {
        QFETCH(int, availableWidth);
        QFETCH(int, mainWidth);
        QFETCH(int, left);
        QCOMPARE(SplashWnd::LeftEdge(availableWidth, mainWidth, 637), left);
    }

    void opensModallyOverTheMainWindowAtItsPlace()
    {
        MainWindow *w = freshMainWindow();
        w->show();
        MainWindowLinks::ShowSplashWithin(w);
        QVERIFY(SplashWnd::exists());
        SplashWnd *splash = SplashWnd::instance();
        QVERIFY(splash->isVisible());
        QCOMPARE(splash->windowModality(), Qt::WindowModal);
        QCOMPARE(splash->parentWidget(), static_cast<QWidget *>(w));
        QCOMPARE(splash->size(), QSize(637, 598));
        QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
        const int available = QGuiApplication::primaryScreen()->availableGeometry().width();
        QCOMPARE(splash->x(), SplashWnd::LeftEdge(available, w->width(), 637));
    }

    void coloursByAppearanceAtOpening_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("light") << false << QColor(0xEB, 0xEC, 0xEB) << QColor(0xD3, 0xD3, 0xD3);
        QTest::newRow("dark") << true << QColor(0x33, 0x31, 0x31) << QColor(0xFF, 0xFE, 0xFE, 0x3F);
    }
    void coloursByAppearanceAtOpening()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, background);
        QFETCH(QColor, fill);
        ui->dark = dark;
        MainWindow *w = freshMainWindow();
        MainWindowLinks::ShowSplashWithin(w);
        SplashWnd *splash = SplashWnd::instance();
        QCOMPARE(splash->Rectangle1Fill(), fill);
        QCOMPARE(SplashWnd::RectangleFill(dark), fill);
        // The 20-pixel margin shows the window's own background.
        const QImage shown = splash->grab().toImage();
        QCOMPARE(shown.pixelColor(5, 5), background);
        QCOMPARE(shown.pixelColor(630, 590), background);
        // A change of appearance while it is shown does not recolour it.
        ui->dark = !dark;
        splash->update();
        QCOMPARE(splash->grab().toImage().pixelColor(5, 5), background);
    }

    void picturesAreDrawn()
    {
        MainWindowLinks::ShowSplashWithin(freshMainWindow());
        const QImage shown = SplashWnd::instance()->grab().toImage();
        // The splash picture fills its area, stretched: its corner pixels.
        const QImage picture = Pictures::KestruneSplash();
        QVERIFY(!picture.isNull());
        const QPoint middle(75 + 487 / 2, 40 + 420 / 2);
        QVERIFY(near(shown.pixelColor(middle), picture.pixelColor(picture.width() / 2, picture.height() / 2), 24));
        // The strip along the bottom lies on the background picture, at its own size.
        const QImage strip = Pictures::iconsplash4();
        QVERIFY(!strip.isNull());
        QVERIFY(near(shown.pixelColor(22 + 300, 473 + 1), strip.pixelColor(300, 1)));
        QVERIFY(near(shown.pixelColor(22 + 5, 473 + 90), strip.pixelColor(5, 90)));
    }

    void clickClosesThenShowsTheHint()
    {
        MainWindow *w = freshMainWindow();
        w->show();
        w->TimerHideSplash->start(); // counting, as after start-up
        MainWindowLinks::ShowSplashWithin(w);
        SplashWnd *splash = SplashWnd::instance();
        QVERIFY(ui->messages.isEmpty());

        QTest::mouseClick(splash, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));

        QVERIFY(!splash->isVisible());
        QVERIFY(!w->TimerHideSplash->isActive());
        QCOMPARE(ui->messages.size(), 1);
        QCOMPARE(ui->messages.first().text, AppTexts::kMsg11());
        QCOMPARE(ui->messages.first().styleCode, MessageStyle::OkOnly);
        settle();
        QVERIFY(!SplashWnd::exists()); // closing destroyed it
        // The stopped timer never fires: no second close, no second hint.
        QTest::qWait(50);
        QCOMPARE(ui->messages.size(), 1);
    }

    void timersOpenAndCloseItWithoutAHint()
    {
        MainWindow *w = freshMainWindow();
        w->show();
        w->TimerShowSplash->start(10);
        // Long enough that a loaded machine still shows the splash before it ends.
        w->TimerHideSplash->start(1500);
        QTRY_VERIFY(SplashWnd::exists() && SplashWnd::instance()->isVisible());
        QVERIFY(w->TimerHideSplash->isActive()); // the splash does not stop the timers
        QTRY_VERIFY_WITH_TIMEOUT(!SplashWnd::exists(), 10000);
        QVERIFY(ui->messages.isEmpty());
    }

    void hideTimerWithoutASplashDoesNothing()
    {
        MainWindow *w = freshMainWindow();
        w->TimerHideSplash->start(1);
        QTest::qWait(30);
        QVERIFY(!SplashWnd::exists());
        QVERIFY(ui->messages.isEmpty());
    }
};

int main(int argc, char **argv)
{
    TestSplashWnd test;
    return SmallWindows::run(test, argc, argv);
}

#include "test_splash_wnd.moc"
