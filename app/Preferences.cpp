#include "app/Preferences.h"

#include "app/App.h"
#include "app/PreferencesText.h"
#include "app/UiServices.h"
#include "core/FileWriting.h"
#include "core/Globals.h"
#include "editing/MainWindow.h"
#include "printing/Printing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTableView>
#include <QTextStream>
#include <cmath>

namespace Preferences {

QString defaultfont;
int64_t defaultfontsize = 0;

namespace {
// A preferences file is a few hundred bytes; anything past this is not read.
constexpr qint64 kMaxFileBytes = 1 << 20;

void showWriteError(bool textTableMessage)
{
    const QString text = textTableMessage ? App::kPreferencesError() : QStringLiteral("Problems writing Preferences.");
    UiServices::current().message(nullptr, text, MessageStyle::OkOnly);
}
} // namespace

QString FileName()
{
    return QStringLiteral("Oblenta Preferences4");
}

QString GetPreferenceFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (folder.isEmpty())
        return QString();
    QDir().mkpath(folder);
    return QDir(folder).filePath(FileName());
}

void LoadPreferences(QTextStream &in)
{
    // The reader leaves style 0 with a usable font and size, its defaults when the
    // file's are damaged, so the screen font always follows it.
    PreferencesText::Read(in.readAll());
    defaultfont = Globals::TextFont[0];
    defaultfontsize = Globals::TextSize[0];
    ApplyScreenFont();
}

void SavePreferences(QTextStream &out)
{
    Globals::TextFont[0] = defaultfont;
    Globals::TextSize[0] = defaultfontsize;
    out << PreferencesText::Text();
}

QByteArray PreferencesBytes()
{
    QString text;
    QTextStream out(&text);
    SavePreferences(out);
    out.flush();
    return text.toUtf8();
}

bool WritePreferencesFile(bool textTableMessage)
{
    const QString path = GetPreferenceFolder();
    const QByteArray bytes = PreferencesBytes();
    const bool written = !path.isEmpty() && FileWriting::WriteWholeFile(path, bytes);
    if (!written)
        showWriteError(textTableMessage);
    return written;
}

void InitPreferences()
{
    const QString path = GetPreferenceFolder();
    if (!path.isEmpty() && QFile::exists(path)) {
        QFile file(path);
        // Only a regular file is read: opening a named pipe would wait for a writer
        // for ever, and the program would never start.
        if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly)) {
            QString text = QString::fromUtf8(file.read(kMaxFileBytes));
            QTextStream in(&text, QIODevice::ReadOnly);
            LoadPreferences(in);
            return;
        }
        // A file that is there but cannot be read: run with the defaults and leave
        // the file alone.
        ApplyDefaults();
        ApplyScreenFont();
        return;
    }
    // First start: the passage shows the default screen font at once, as every later
    // start shows the stored one and as the screen font dialog reports it.
    ApplyDefaults();
    ApplyScreenFont();
    WritePreferencesFile(false);
}

void ApplyDefaults()
{
    DefaultTextFormatting();
    Globals::UseDefaultInstructions = true;
    Printing::PrintSetupString.clear();
    Globals::printborder = true;
    Globals::numwords = false;
}

void DefaultTextFormatting()
{
    Globals::SetDefaultTextFormats();
    defaultfont = Globals::TextFont[0];
    defaultfontsize = Globals::TextSize[0];
}

int PassageFontSize(int64_t stored)
{
    return int(std::clamp<int64_t>(stored, PreferencesText::kMinTextSize, PreferencesText::kMaxTextSize));
}

int WordListFontSize(int64_t stored)
{
    return stored < 18 ? 14 : 18;
}

void ApplyScreenFont()
{
    MainWindow *w = MainWindow::instance();
    if (w->ClozePassageEditField) {
        QFont f(defaultfont);
        f.setPointSize(PassageFontSize(defaultfontsize));
        w->ClozePassageEditField->setFont(f);
    }
    if (w->WordListBox) {
        QFont f(defaultfont);
        f.setPointSize(WordListFontSize(defaultfontsize));
        w->WordListBox->setFont(f);
    }
}

} // namespace Preferences
