#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;

// The About box: on its About tab the program's logo, name and version, the maker's
// notice and two buttons that reach the maker (its web page and a bug-report mail);
// on its Credits tab the credits with the maker's logo. An ordinary window, not
// modal; shown once at a time, closing destroys it.
//
// The maker's web address and support mail address are build settings
// (OBLENTA_MAKER_URL, read by the web-page export, and OBLENTA_SUPPORT_MAIL, see
// app/CMakeLists.txt).
class AboutWindow : public QWidget
{
    Q_OBJECT
public:
    // The single instance, created on first use.
    static AboutWindow *instance();
    static bool exists();
    // The About command: shows the window, or brings the open one forward.
    static void ShowWindow();

    ~AboutWindow() override;

    // "v" + major.minor.bug, then by stage " dev ", " a ", " b " or " fc " and the
    // non-release number; any other stage adds nothing.
    static QString VersionText(int major, int minor, int bug, int stage, int nonRelease);
    // Left edge that centres a window of `ownWidth` over the main window.
    static int LeftEdge(int mainLeft, int mainWidth, int ownWidth);
    // The addresses the buttons open.
    static QString MakerAddress();
    static QString SupportMailAddress();
    static QUrl BugReportUrl();
    // Our own texts: the maker's one-line notice and the credits.
    static QString MakerNotice();
    static QString CreditsText();

    // Controls, in the order they are created (a later one lies above an earlier one).
    QTabWidget *TabPanel1 = nullptr;
    QWidget *Canvas1 = nullptr;        // program logo (About)
    QLabel *StaticText1 = nullptr;     // "Oblenta"
    QLabel *StaticText3 = nullptr;     // the maker's notice
    QPushButton *VextButton = nullptr;
    QLabel *VersionInfo = nullptr;
    QPushButton *EmailButton = nullptr;
    QFrame *Rectangle1 = nullptr;      // white panel behind the maker logo (Credits)
    QLabel *StaticText10 = nullptr;    // credits
    QWidget *Canvas3 = nullptr;        // maker logo (Credits)

    // Handlers.
    void VextButton_Action();
    void EmailButton_Action();
    void Event_Activate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    AboutWindow();
    void Layout();
    void CreateControls();
    void Event_Open();
    void VersionInfo_Open();
    void Rectangle1_Open();
    void Canvas1_Paint();
    void Canvas3_Paint();
    // Shows the controls of the chosen tab and hides the others.
    void FollowTab();

    bool m_opened = false;
    bool m_whitePanel = true;
};
