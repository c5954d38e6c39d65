/*
 * Builds and runs the About window: one fixed-size window whose tab widget only decides which
 * controls are visible, while the controls themselves sit directly on the window. instance()
 * creates it through the SingleInstance holder; the constructor calls claim and the destructor
 * calls release. Because closing deletes the window, the next ShowWindow builds a new one. Layout
 * sizes the window and centres it on the primary screen, CreateControls builds the controls and
 * applies the first tab, and the first show moves the window sideways over the main window. The
 * two canvases are painted through this window's event filter, and each activation checks the
 * appearance again to decide the white panel.
 */
#include "app/AboutWindow.h"

#include "app/App.h"
#include "app/SingleInstance.h"
#include "app/UiServices.h"
#include "editing/ColorGroups.h"
#include "editing/MainWindow.h"
#include "export/WebPageExport.h"
#include "resources/pictures/PictureCatalogue.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabWidget>
#include <cmath>

// A build setting (app/CMakeLists.txt); this default leads nowhere harmful.
#ifndef OBLENTA_SUPPORT_MAIL
#define OBLENTA_SUPPORT_MAIL "support@oblenta.example.org"
#endif

namespace {
SingleInstance<AboutWindow> theWindow;

constexpr int kWidth = 357;
constexpr int kHeight = 421;
} // namespace

// ---- the single instance ----------------------------------------------------------------

AboutWindow *AboutWindow::instance()
{
    // The lambda returns nothing; the new window is recorded by the claim call in its own
    // constructor.
    return theWindow.getOrCreate([] { new AboutWindow; });
}

bool AboutWindow::exists()
{
    return theWindow.exists();
}

void AboutWindow::ShowWindow()
{
    AboutWindow *w = instance();
    w->show();
    w->raise();
    w->activateWindow();
}

AboutWindow::AboutWindow()
{
    theWindow.claim(this);
    Layout();
    CreateControls();
}

AboutWindow::~AboutWindow()
{
    theWindow.release(this);
}

// ---- texts and rules --------------------------------------------------------------------

QString AboutWindow::VersionText(int major, int minor, int bug, int stage, int nonRelease)
{
    QString text = QLatin1Char('v') + QString::number(major) + QLatin1Char('.') + QString::number(minor)
                   + QLatin1Char('.') + QString::number(bug);
    // Index equals stage, so VersionText(3, 1, 5, 2, 4) gives "v3.1.5 b 4", while a stage of 5 or
    // -1 gives just "v3.1.5".
    static const char *const stages[] = {" dev ", " a ", " b ", " fc "};
    // This range check keeps the array index inside its four entries.
    if (stage >= 0 && stage <= 3)
        text += QLatin1String(stages[stage]) + QString::number(nonRelease);
    return text;
}

int AboutWindow::LeftEdge(int mainLeft, int mainWidth, int ownWidth)
{
    // Example: main left 100, main width 800, own width 357 gives 221.5 + 100 = 321.5, truncated
    // to 321; trunc rounds toward zero, so -28.5 becomes -28.
    return int(std::trunc((mainWidth - ownWidth) / 2.0 + mainLeft));
}

QString AboutWindow::MakerAddress()
{
    return WebPageExport::HomePageAddress();
}

QString AboutWindow::SupportMailAddress()
{
    return QStringLiteral(OBLENTA_SUPPORT_MAIL);
}

QUrl AboutWindow::BugReportUrl()
{
    // The subject and body are already percent-encoded, and the address comes from the
    // OBLENTA_SUPPORT_MAIL build setting.
    return QUrl(QStringLiteral("mailto:") + SupportMailAddress()
                + QStringLiteral("?subject=Bug%20Report&body=State:-%20Problem;%20OS%20Type;%20Machine%20Specs;%20Printer"));
}

QString AboutWindow::MakerNotice()
{
    return QStringLiteral("Copyright \u00A9 2024 the Oblenta developers");
}

QString AboutWindow::CreditsText()
{
    return QStringLiteral("Programming and Design \n"
                          "\n"
                          "The Oblenta developers\n"
                          "Vext Software\n"
                          "\n"
                          "Icons drawn by the Oblenta developers");
}

// ---- building ---------------------------------------------------------------------------

void AboutWindow::Layout()
{
    // Closing destroys the window, so its destructor releases the single instance and the next
    // About command builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    // Only a title and a close button are requested, so there is no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString());
    setFixedSize(kWidth, kHeight);
    // Centred on the main screen; the open event then sets the left edge.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Example: an area of 1920×1080 at (0,0) puts the window at (781, 329).
        move(area.left() + (area.width() - kWidth) / 2, area.top() + (area.height() - kHeight) / 2);
    }
}

void AboutWindow::CreateControls()
{
    // The font is taken by value, so each call changes only its own copy.
    auto sized = [](QFont font, int pixels, bool bold = false) {
        font.setPixelSize(pixels);
        font.setBold(bold);
        return font;
    };
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);

    // Labels belong to the window itself, not to a tab page, so FollowTab must show and hide them.
    auto makeLabel = [this](const QString &text, const QRect &place, Qt::Alignment alignment) {
        auto *label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->setGeometry(place);
        label->setAlignment(alignment);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        return label;
    };
    auto makeCanvas = [this](const QRect &place) {
        auto *canvas = new QWidget(this);
        canvas->setGeometry(place);
        canvas->setAttribute(Qt::WA_TranslucentBackground);
        canvas->setFocusPolicy(Qt::NoFocus);
        // Paint events for the canvas come back to eventFilter, which draws the logo.
        canvas->installEventFilter(this);
        return canvas;
    };

    // The tabs only switch between the two sets of controls; the controls themselves
    // lie on the window at their own places.
    TabPanel1 = new QTabWidget(this);
    TabPanel1->setGeometry(20, 0, 317, 401);
    TabPanel1->setFont(arial);
    // The pages are empty placeholders; they only provide the tab captions.
    TabPanel1->addTab(new QWidget, QStringLiteral("About"));
    TabPanel1->addTab(new QWidget, QStringLiteral("Credits"));
    TabPanel1->setCurrentIndex(0);
    connect(TabPanel1, &QTabWidget::currentChanged, this, &AboutWindow::FollowTab);

    Canvas1 = makeCanvas(QRect(40, 38, 97, 115));

    StaticText1 = makeLabel(QStringLiteral("Oblenta"), QRect(149, 45, 163, 32), Qt::AlignCenter);
    StaticText1->setFont(sized(font(), 24, true));

    StaticText3 = makeLabel(MakerNotice(), QRect(58, 165, 244, 20), Qt::AlignCenter);
    StaticText3->setFont(arial);

    VextButton = new QPushButton(QStringLiteral("Visit Vext Software Site..."), this);
    VextButton->setGeometry(84, 329, 180, 20);
    VextButton->setFont(sized(font(), 12));
    VextButton->setAutoDefault(false);
    connect(VextButton, &QPushButton::clicked, this, &AboutWindow::VextButton_Action);

    VersionInfo = makeLabel(QString(), QRect(230, 89, 87, 20), Qt::AlignRight | Qt::AlignVCenter);
    VersionInfo->setFont(sized(font(), 10));
    // The version text is set once here and never refreshed while the window lives.
    VersionInfo_Open();

    EmailButton = new QPushButton(QStringLiteral("Email Bug Report..."), this);
    EmailButton->setGeometry(84, 361, 180, 20);
    EmailButton->setFont(sized(font(), 12));
    EmailButton->setAutoDefault(false);
    connect(EmailButton, &QPushButton::clicked, this, &AboutWindow::EmailButton_Action);

    Rectangle1 = new QFrame(this);
    Rectangle1->setGeometry(70, 56, 220, 160);
    MakeWhiteBox(Rectangle1);
    // Created before StaticText10 and Canvas3, so the panel lies beneath the credits and the maker
    // logo.
    Rectangle1_Open();

    StaticText10 = makeLabel(CreditsText(), QRect(52, 247, 254, 119), Qt::AlignCenter);
    StaticText10->setWordWrap(true);

    Canvas3 = makeCanvas(QRect(79, 69, 203, 139));

    // Applies the starting tab, index 0 (About), to every control.
    FollowTab();
}

void AboutWindow::FollowTab()
{
    const bool about = TabPanel1->currentIndex() == 0;
    for (QWidget *w : {Canvas1, static_cast<QWidget *>(StaticText1), static_cast<QWidget *>(StaticText3),
                       static_cast<QWidget *>(VextButton), static_cast<QWidget *>(VersionInfo),
                       static_cast<QWidget *>(EmailButton)})
        w->setVisible(about);
    // Uses the appearance recorded by the latest Rectangle1_Open.
    Rectangle1->setVisible(!about && m_whitePanel);
    StaticText10->setVisible(!about);
    Canvas3->setVisible(!about);
}

// ---- events -----------------------------------------------------------------------------

void AboutWindow::showEvent(QShowEvent *event)
{
    // Event_Open runs only on the first show, so a later ShowWindow that raises the window keeps
    // it where the user left it.
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
    QWidget::showEvent(event);
}

void AboutWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Each activation reads the appearance again, so switching between light and dark while the
    // window is open updates the white panel.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void AboutWindow::Event_Open()
{
    // 1. Own background colour, by the appearance at opening.
    GiveOwnBackground(this);
    // 2. Centred over the main window's width; the top stays centred on the screen.
    if (const MainWindow *mainWindow = MainWindow::maybeInstance()) {
        const QRect main = mainWindow->frameGeometry();
        // Only the left edge moves; the top keeps the screen-centred value set in Layout.
        move(LeftEdge(main.left(), main.width(), frameGeometry().width()), frameGeometry().top());
    }
}

void AboutWindow::Event_Activate()
{
    Rectangle1_Open();
}

void AboutWindow::VersionInfo_Open()
{
    VersionInfo->setText(VersionText(App::MajorVersion, App::MinorVersion, App::BugVersion, App::StageCode,
                                     App::NonReleaseVersion));
}

void AboutWindow::Rectangle1_Open()
{
    // The white panel frames the maker logo in the light appearance only.
    m_whitePanel = !UiServices::current().darkAppearance();
    // Index 1 is the Credits tab, the only tab where the panel may appear.
    Rectangle1->setVisible(m_whitePanel && TabPanel1->currentIndex() == 1);
}

bool AboutWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true for the two canvases replaces their own painting; all other events pass
    // through unchanged.
    if (event->type() == QEvent::Paint) {
        if (watched == Canvas1) {
            Canvas1_Paint();
            return true;
        }
        if (watched == Canvas3) {
            Canvas3_Paint();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AboutWindow::Canvas1_Paint()
{
    // The painter is opened on the canvas while its paint event is being handled, which is why
    // drawing happens from the filter.
    QPainter painter(Canvas1);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage logo = Pictures::ClozeBox();
    // A null image leaves the translucent canvas empty.
    if (!logo.isNull())
        painter.drawImage(Canvas1->rect(), logo);
}

void AboutWindow::Canvas3_Paint()
{
    QPainter painter(Canvas3);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The logo variant is chosen on each paint, matching the current appearance.
    const QImage logo = UiServices::current().darkAppearance() ? Pictures::VextMobileDark() : Pictures::VextMobile();
    if (!logo.isNull())
        painter.drawImage(Canvas3->rect(), logo);
}

// ---- buttons ----------------------------------------------------------------------------

void AboutWindow::VextButton_Action()
{
    const QString address = MakerAddress();
    // Without a web browser nothing would happen at all: give the address instead.
    const QString noBrowser = QStringLiteral("No web browser was found. The address is:\n") + address;
    // When openUrlOrReport returns false, the same text is shown as a caution message, so the
    // address still reaches the user.
    if (!UiServices::current().openUrlOrReport(QUrl(address), noBrowser))
        UiServices::current().message(this, noBrowser, MessageStyle::Caution);
}

void AboutWindow::EmailButton_Action()
{
    // Same fallback as the web button, but it names the support mail address instead of the URL.
    const QString noMail = QStringLiteral("No mail program was found. Please write to:\n") + SupportMailAddress();
    if (!UiServices::current().openUrlOrReport(BugReportUrl(), noMail))
        UiServices::current().message(this, noMail, MessageStyle::Caution);
}
