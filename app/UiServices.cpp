#include "app/UiServices.h"

#include "app/FileTypes.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

namespace {
UiServices *installed = nullptr;
}

UiServices &UiServices::current()
{
    static QtUiServices qtServices;
    return installed ? *installed : qtServices;
}

void UiServices::install(UiServices *services)
{
    installed = services;
}

UiServices::Answer QtUiServices::message(QWidget *parent, const QString &text, int styleCode,
                                         const QString &title)
{
    QMessageBox box(parent);
    SetUpMessageBox(box, text, styleCode, title);
    return AnswerOf(box.exec());
}

void QtUiServices::SetUpMessageBox(QMessageBox &box, const QString &text, int styleCode, const QString &title)
{
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationDisplayName() : title);
    switch (MessageStyle::Icon(styleCode)) {
    case MessageStyle::Stop: box.setIcon(QMessageBox::Critical); break;
    case MessageStyle::Question: box.setIcon(QMessageBox::Question); break;
    case MessageStyle::Caution: box.setIcon(QMessageBox::Warning); break;
    case MessageStyle::Information: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    if (MessageStyle::Buttons(styleCode) == MessageStyle::YesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
    } else if (MessageStyle::Buttons(styleCode) == MessageStyle::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        // One button answers both Return and Escape (as Qt would pick it when shown).
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
}

UiServices::Answer QtUiServices::AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes: return Yes;
    case QMessageBox::No: return No;
    case QMessageBox::Cancel: return Cancel;
    default: return OK;
    }
}

QString QtUiServices::openFile(QWidget *parent, const QString &title, const QString &startFolder,
                               const QString &filter)
{
    // Given a folder that does not exist (a desktop folder never made), the dialog
    // would start in its parent with the missing folder's name filled in as the file
    // name: it starts in the nearest folder that exists instead, with no name.
    QString folder = startFolder;
    while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        const QString parentFolder = QFileInfo(folder).absolutePath();
        folder = parentFolder == QFileInfo(folder).absoluteFilePath() ? QString() : parentFolder;
    }
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString QtUiServices::saveFile(QWidget *parent, const QString &title, const QString &prompt,
                               const QString &startFolder, const QString &suggestedName,
                               const QString &filter)
{
    QFileDialog dialog(parent, title, startFolder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!prompt.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, prompt);
    // A name typed without an extension gets the type's own, so the file shows up
    // again in the open dialog filtered to that type.
    dialog.setDefaultSuffix(FileTypes::DefaultSuffix(filter, suggestedName));
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

bool QtUiServices::pageSetup(QWidget *parent, QPrinter *printer)
{
    QPageSetupDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtUiServices::printDialog(QWidget *parent, QPrinter *printer)
{
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtUiServices::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool QtUiServices::openUrlOrReport(const QUrl &url, const QString &failure)
{
#if defined(Q_OS_LINUX)
    // The desktop's opener, xdg-open, tells that it found no program for the address
    // only by its exit code, after Qt has already reported the opening as done. Run
    // it here and report its failure when it ends; a program it starts in its own
    // place (a viewer that stays open) keeps it running, which is no failure.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty() && !QFileInfo::exists(QStringLiteral("/.flatpak-info"))) {
        // No parent: a viewer still open when the program quits is left running.
        auto *process = new QProcess;
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        QObject::connect(process, &QProcess::finished, process,
                         [process, failure](int exitCode, QProcess::ExitStatus status) {
                             process->deleteLater();
                             if (status == QProcess::NormalExit && exitCode != 0 && !failure.isEmpty())
                                 UiServices::current().message(QApplication::activeWindow(), failure,
                                                               MessageStyle::Caution);
                         });
        process->start(opener, {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
        if (process->waitForStarted())
            return true;
        process->deleteLater();
        return false;
    }
#endif
    Q_UNUSED(failure)
    return openUrl(url);
}

bool QtUiServices::darkAppearance()
{
    // Qt 6.4 has no colour-scheme query: judge by the window colour's lightness.
    return QApplication::palette().color(QPalette::Window).lightness() < 128;
}

QString QtUiServices::localeName()
{
    return QLocale::system().name();
}

QString QtUiServices::osVersion()
{
    // Linux has no OS version of the kind the icon-set choice asks for; the newer
    // icon set is the one to use, so report a version from which it applies.
    return QStringLiteral("12.0.0");
}
