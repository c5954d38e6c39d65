#pragma once

#include "core/MessageStyle.h"

#include <QString>
#include <QStringList>
#include <QUrl>

class QMessageBox;
class QWidget;
class QPrinter;

// Everything that would stop and wait for the user, or ask the desktop, goes through
// this interface: message boxes, questions, file dialogs, page setup and print
// dialogs, opening a file or address, the dark-appearance query, the locale and the
// OS version. The program installs the Qt implementation; tests install a scripted one.
class UiServices
{
public:
    enum Answer { OK = 1, Cancel = 2, Yes = 6, No = 7 };

    virtual ~UiServices() = default;

    // A modal message box in a MessageStyle; text is shown as plain text. Returns the
    // button pressed.
    virtual Answer message(QWidget *parent, const QString &text, int styleCode,
                           const QString &title = QString()) = 0;
    // An open dialog; returns the chosen file or an empty text when cancelled.
    virtual QString openFile(QWidget *parent, const QString &title, const QString &startFolder,
                             const QString &filter) = 0;
    // A save dialog; returns the chosen file or an empty text when cancelled.
    virtual QString saveFile(QWidget *parent, const QString &title, const QString &prompt,
                             const QString &startFolder, const QString &suggestedName,
                             const QString &filter) = 0;
    // The page-setup and print dialogs on the given printer; true when accepted.
    virtual bool pageSetup(QWidget *parent, QPrinter *printer) = 0;
    virtual bool printDialog(QWidget *parent, QPrinter *printer) = 0;
    // Opens a local file or an address with the desktop; false when that failed.
    virtual bool openUrl(const QUrl &url) = 0;
    // As openUrl; the desktop's opener may also find out only later that no program
    // can open the address: then `failure` is shown once the opener has ended, so the
    // command never does nothing at all. False as openUrl.
    virtual bool openUrlOrReport(const QUrl &url, const QString &failure)
    {
        Q_UNUSED(failure)
        return openUrl(url);
    }
    virtual bool darkAppearance() = 0;
    virtual QString localeName() = 0;   // such as "en_US"
    virtual QString osVersion() = 0;    // such as "12.0.0"

    // The installed services (never null once the program or a test has started).
    static UiServices &current();
    // Installs services; the caller keeps ownership. Null restores the Qt services.
    static void install(UiServices *services);
};

// The real services, backed by Qt dialogs and QDesktopServices.
class QtUiServices : public UiServices
{
public:
    Answer message(QWidget *parent, const QString &text, int styleCode, const QString &title) override;
    // What message() shows, before it is shown: the plain text, the title (the
    // program's name when empty), and the icon, buttons, default and escape button of
    // the style.
    static void SetUpMessageBox(QMessageBox &box, const QString &text, int styleCode, const QString &title);
    // The answer for the button a message box was closed with.
    static Answer AnswerOf(int button);
    QString openFile(QWidget *parent, const QString &title, const QString &startFolder,
                     const QString &filter) override;
    QString saveFile(QWidget *parent, const QString &title, const QString &prompt,
                     const QString &startFolder, const QString &suggestedName,
                     const QString &filter) override;
    bool pageSetup(QWidget *parent, QPrinter *printer) override;
    bool printDialog(QWidget *parent, QPrinter *printer) override;
    bool openUrl(const QUrl &url) override;
    bool openUrlOrReport(const QUrl &url, const QString &failure) override;
    bool darkAppearance() override;
    QString localeName() override;
    QString osVersion() override;
};
