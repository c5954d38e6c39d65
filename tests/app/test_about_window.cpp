// The About box: the version label for each stage, its placement over the main
// window, the two tabs, the white panel and the maker logo by appearance, and the
// two buttons, which ask the desktop to open the configured addresses.
#include "SmallWindowsFixture.h"

#include "app/AboutWindow.h"
#include "resources/pictures/PictureCatalogue.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>

using namespace SmallWindows;

namespace {

void settle()
{
    // Delivers pending deleteLater requests, so a closed object is really gone before exists() is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A point of the maker logo's canvas where the light and dark logos differ most,
// with both drawn as the canvas draws them.
QPoint telltalePoint(const QSize &canvas, QImage *lightOut, QImage *darkOut)
{
    // The logo is scaled to the full canvas onto a transparent image, so pixels the logo leaves
    // uncovered stay at alpha 0.
    auto drawn = [&canvas](const QImage &logo) {
        QImage out(canvas, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainter p(&out);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), canvas), logo);
        return out;
    };
    *lightOut = drawn(Pictures::VextMobile());
    *darkOut = drawn(Pictures::VextMobileDark());
    QPoint best;
    int bestDifference = -1;
    // Every pixel is scanned. Pixels that are not fully opaque in both images are skipped, because
    // they would blend with the window behind. bestDifference starts at -1, so the first opaque
    // pixel is taken even when both logos agree there. With no opaque pixel at all, the point
    // stays (0,0).
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const QColor a = lightOut->pixelColor(x, y), b = darkOut->pixelColor(x, y);
            if (a.alpha() < 255 || b.alpha() < 255)
                continue;
            // Sum of the three channel differences, from 0 (same colour) to 765 (black against
            // white).
            const int difference = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
                                   + std::abs(a.blue() - b.blue());
            if (difference > bestDifference) {
                bestDifference = difference;
                best = QPoint(x, y);
            }
        }
    }
    return best;
}

int distance(const QColor &a, const QColor &b)
{
    // The same channel-sum measure; callers accept less than 30 to allow for scaling and blending
    // when the window draws the logo.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

} // namespace

class TestAboutWindow : public QObject
{
    Q_OBJECT
private:
    AboutWindow *openAbout()
    {
        // ShowWindow either creates the single window or brings the open one forward; instance()
        // then returns it.
        AboutWindow::ShowWindow();
        return AboutWindow::instance();
    }

private slots:
    void init() { resetServices(); }
    void cleanup()
    {
        // Closing any window left open and flushing deletions lets each test start without an
        // About window; twoTabsOpeningOnAbout depends on getting a new one.
        if (AboutWindow::exists())
            AboutWindow::instance()->close();
        settle();
    }

    void versionText_data()
    {
        // VersionText(major, minor, bug, stage, nonRelease): stages 0 to 3 add "dev", "a", "b" or
        // "fc" and the number; any other stage gives the bare version.
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("nonRelease");
        QTest::addColumn<QString>("text");
        QTest::newRow("fc 0, as the program is given") << 3 << 0 << "v3.1.5 fc 0";
        QTest::newRow("a 4") << 1 << 4 << "v3.1.5 a 4";
        QTest::newRow("dev 12") << 0 << 12 << "v3.1.5 dev 12";
        QTest::newRow("b 2") << 2 << 2 << "v3.1.5 b 2";
        QTest::newRow("unknown stage 4") << 4 << 9 << "v3.1.5";
        QTest::newRow("unknown stage -1") << -1 << 9 << "v3.1.5";
    }
    void versionText()
    {
        QFETCH(int, stage);
        QFETCH(int, nonRelease);
        QFETCH(QString, text);
        QCOMPARE(AboutWindow::VersionText(3, 1, 5, stage, nonRelease), text);
    }

    void leftEdge_data()
    {
        // LeftEdge centres the About window over the main window and drops the half pixel: 100 +
        // (1000 - 357) / 2 = 421.5 gives 421, and 0 + (1024 - 357) / 2 = 333.5 gives 333.
        QTest::addColumn<int>("mainLeft");
        QTest::addColumn<int>("mainWidth");
        QTest::addColumn<int>("left");
        QTest::newRow("left edge 100, 1000 wide") << 100 << 1000 << 421;
        QTest::newRow("left edge 0, minimum width 1024") << 0 << 1024 << 333;
    }
    void leftEdge()
    {
        QFETCH(int, mainLeft);
        QFETCH(int, mainWidth);
        QFETCH(int, left);
        QCOMPARE(AboutWindow::LeftEdge(mainLeft, mainWidth, 357), left);
    }

    void aboutCommandShowsTheWindow()
    {
        MainWindow *w = freshMainWindow();
        w->move(0, 0);
        w->show();
        // The About menu handler is expected to return false and to leave the window open and
        // shown modelessly.
        QVERIFY(App::instance()->AppleAboutOblenta_Action() == false);
        QVERIFY(AboutWindow::exists());
        AboutWindow *about = AboutWindow::instance();
        QVERIFY(about->isVisible());
        QVERIFY(!about->isModal());
        QCOMPARE(about->size(), QSize(357, 421));
        QVERIFY(about->windowTitle().isEmpty());
        QCOMPARE(about->VersionInfo->text(), QStringLiteral("v3.1.5 fc 0"));
        QCOMPARE(about->StaticText1->text(), QStringLiteral("Oblenta"));
        QCOMPARE(about->VextButton->text(), QStringLiteral("Visit Vext Software Site..."));
        QCOMPARE(about->EmailButton->text(), QStringLiteral("Email Bug Report..."));
        // The placement uses frame geometry on both sides, so window decorations count in the
        // centring.
        QCOMPARE(about->x(), AboutWindow::LeftEdge(w->frameGeometry().left(), w->frameGeometry().width(),
                                                   about->frameGeometry().width()));
        // Every label shows plain text, so no text in it is read as rich text.
        for (QLabel *label : about->findChildren<QLabel *>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
        // The credits text is six lines, with blank lines as the second and fifth.
        const QStringList credits = about->StaticText10->text().split(QLatin1Char('\n'));
        QCOMPARE(credits.size(), 6);
        QCOMPARE(credits.at(0), QStringLiteral("Programming and Design "));
        QVERIFY(credits.at(1).isEmpty() && credits.at(4).isEmpty());
        QCOMPARE(credits.at(3), QStringLiteral("Vext Software"));

        // Shown again while open: the same window comes forward.
        AboutWindow::ShowWindow();
        // A second ShowWindow while the window is open must not create another one.
        QCOMPARE(AboutWindow::instance(), about);
    }

    void twoTabsOpeningOnAbout()
    {
        AboutWindow *about = openAbout();
        QCOMPARE(about->TabPanel1->count(), 2);
        QCOMPARE(about->TabPanel1->tabText(0), QStringLiteral("About"));
        QCOMPARE(about->TabPanel1->tabText(1), QStringLiteral("Credits"));
        QCOMPARE(about->TabPanel1->currentIndex(), 0);
        QVERIFY(about->VextButton->isVisible() && about->VersionInfo->isVisible() && about->Canvas1->isVisible());
        QVERIFY(!about->StaticText10->isVisible() && !about->Canvas3->isVisible());

        // Switching to Credits hides the About tab's button, version and logo canvas, and shows
        // the credits text, its logo and the white panel; resetServices has set the light
        // appearance.
        about->TabPanel1->setCurrentIndex(1);
        QVERIFY(!about->VextButton->isVisible() && !about->VersionInfo->isVisible() && !about->Canvas1->isVisible());
        QVERIFY(about->StaticText10->isVisible() && about->Canvas3->isVisible() && about->Rectangle1->isVisible());

        // Closed and asked for again: a new window, on the About tab.
        about->close();
        settle();
        QVERIFY(!AboutWindow::exists());
        QCOMPARE(openAbout()->TabPanel1->currentIndex(), 0);
    }

    void whitePanelAndLogoByAppearance_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("background");
        QTest::newRow("light") << false << QColor(0xEB, 0xEC, 0xEB);
        QTest::newRow("dark") << true << QColor(0x33, 0x31, 0x31);
    }
    void whitePanelAndLogoByAppearance()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, background);
        // The appearance is set before the window opens, so the window starts in it.
        ui->dark = dark;
        AboutWindow *about = openAbout();
        about->TabPanel1->setCurrentIndex(1);
        // The window background differs by appearance; the white panel is shown only in the light
        // appearance and keeps a white background in both.
        QCOMPARE(about->palette().color(QPalette::Window), background);
        QCOMPARE(about->Rectangle1->isVisible(), !dark);
        QCOMPARE(about->Rectangle1->palette().color(QPalette::Window), QColor(Qt::white));

        QImage light, darkLogo;
        // Sampling at the point where the two logos differ most means the wrong logo would miss
        // the 30 threshold by the widest margin.
        const QPoint at = telltalePoint(about->Canvas3->size(), &light, &darkLogo);
        auto shownAt = [about, at] {
            return about->grab().toImage().pixelColor(about->Canvas3->pos() + at);
        };
        const QColor expected = (dark ? darkLogo : light).pixelColor(at);
        QVERIFY(distance(shownAt(), expected) < 30);

        // The appearance changes while the window is open: the panel follows at the
        // next activation, the logo at the next paint, the background stays.
        ui->dark = !dark;
        // Calls the activation handler directly instead of activating the window through the
        // platform.
        about->Event_Activate();
        QCOMPARE(about->Rectangle1->isVisible(), dark);
        const QColor other = (dark ? light : darkLogo).pixelColor(at);
        QVERIFY(distance(shownAt(), other) < 30);
        QCOMPARE(about->palette().color(QPalette::Window), background);
    }

    void buttonsOpenTheConfiguredAddresses()
    {
        AboutWindow *about = openAbout();
        // The scripted services record each address instead of opening it, so both clicks are
        // checked in order.
        QTest::mouseClick(about->VextButton, Qt::LeftButton);
        QTest::mouseClick(about->EmailButton, Qt::LeftButton);
        QCOMPARE(ui->openedUrls.size(), 2);
        QCOMPARE(ui->openedUrls.at(0), QUrl(QStringLiteral(OBLENTA_MAKER_URL)));
        QCOMPARE(ui->openedUrls.at(0).scheme(), QStringLiteral("https"));
        const QUrl mail = ui->openedUrls.at(1);
        // The whole mailto address is compared in encoded form, with spaces as %20; the query
        // items are then checked decoded.
        QCOMPARE(mail.toString(QUrl::FullyEncoded),
                 QStringLiteral("mailto:" OBLENTA_SUPPORT_MAIL
                                "?subject=Bug%20Report&body=State:-%20Problem;%20OS%20Type;%20Machine%20Specs;%20Printer"));
        QCOMPARE(mail.path(), QStringLiteral(OBLENTA_SUPPORT_MAIL));
        QUrlQuery query(mail);
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Bug Report"));
        QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
                 QStringLiteral("State:- Problem; OS Type; Machine Specs; Printer"));
        // When opening succeeds, no message is shown.
        QVERIFY(ui->messages.isEmpty());
    }

    void withoutADesktopProgramTheAddressIsShown_data()
    {
        QTest::addColumn<bool>("mail");
        QTest::addColumn<QString>("address");
        QTest::newRow("web page") << false << QStringLiteral(OBLENTA_MAKER_URL);
        QTest::newRow("mail") << true << QStringLiteral(OBLENTA_SUPPORT_MAIL);
    }
    void withoutADesktopProgramTheAddressIsShown()
    {
        QFETCH(bool, mail);
        QFETCH(QString, address);
        // Opening fails, so the window must show one message whose text ends with a newline and
        // the address itself.
        ui->openUrlSucceeds = false;
        AboutWindow *about = openAbout();
        QTest::mouseClick(mail ? about->EmailButton : about->VextButton, Qt::LeftButton);
        QCOMPARE(ui->messages.size(), 1);
        QVERIFY(ui->messages.first().text.endsWith(QLatin1Char('\n') + address));
    }
};

int main(int argc, char **argv)
{
    TestAboutWindow test;
    // No screen description is passed, so the offscreen platform uses its default screen.
    return SmallWindows::run(test, argc, argv);
}

#include "test_about_window.moc"
