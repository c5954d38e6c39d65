// The screen font dialog: what it chooses when it opens, Apply and Cancel, the
// preferences file after Apply and a failed write. Runs headless with scripted
// dialogs; the dialog is driven through its handlers or, for the entry point the
// main toolbar uses, with a zero timer.
#include "SmallWindowsFixture.h"

#include "app/Preferences.h"
#include "app/TextFormatWindow.h"
#include "app/Toolbar1.h"
#include "editing/MainWindowLinks.h"
#include "resources/texts/AppTexts.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

using namespace SmallWindows;

namespace {

// A family name that the tests expect not to be among the installed fonts; rows using it check
// that the dialog adds a font row for a family the font database does not list.
const QString kMissing = QStringLiteral("Oblenta Missing Font");

// An installed font to work with.
QString installedFont()
{
    // Prefers DejaVu Sans when it is present, so runs on different machines pick the same family
    // where they can; otherwise the first listed family, or an empty string when there are none,
    // which initTestCase turns into a skip.
    const QStringList families = QFontDatabase::families();
    if (families.contains(QStringLiteral("DejaVu Sans")))
        return QStringLiteral("DejaVu Sans");
    return families.isEmpty() ? QString() : families.constFirst();
}

// Data rows are written before the installed family is known, so they carry the markers
// "@installed" and "@installed-lower", resolved here at run time; any other text, kMissing and ""
// included, passes through unchanged.
QString placeholder(const QString &text)
{
    if (text == QLatin1String("@installed"))
        return installedFont();
    if (text == QLatin1String("@installed-lower"))
        return installedFont().toLower();
    return text;
}

// Gives an empty array when the path cannot be opened for reading, for instance when a folder
// stands at the preferences path.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QByteArray::split keeps a trailing empty piece, so "18\nTimes\n" gives three elements, the last
// one empty; callers only index from the front.
QList<QByteArray> fileLines(const QString &path)
{
    return readFile(path).split('\n');
}

QStringList comboRows(const QComboBox *menu)
{
    QStringList rows;
    for (int i = 0; i < menu->count(); ++i)
        rows << menu->itemText(i);
    return rows;
}

} // namespace

// Each private slot is one test case, and the *_data slots feed a row table to the slot of the
// same name; init runs before every case, so each case starts with no preferences file.
class TestTextFormatWindow : public QObject
{
    Q_OBJECT
private:
    // The tests use this path as the preferences file itself: they read it line by line, remove
    // it, and in failedWriteIsReportedAndTheChoiceStays put a folder there.
    QString prefs() const { return Preferences::GetPreferenceFolder(); }

    // A main window whose passage view has the given font ("" leaves the font it was
    // created with), and the stored screen font.
    MainWindow *mainWithFont(const QString &viewFont, int viewSize, const QString &storedFont, int storedSize)
    {
        MainWindow *w = freshMainWindow();
        // With an empty family the view keeps its creation font and viewSize is ignored, which is
        // what the rows labelled "System" rely on.
        if (!viewFont.isEmpty()) {
            QFont font(viewFont);
            font.setPointSize(viewSize);
            w->ClozePassageEditField->setFont(font);
        }
        // Written straight into the static preference fields, so that these rows do not depend on
        // a preferences file.
        Preferences::defaultfont = storedFont;
        Preferences::defaultfontsize = storedSize;
        return w;
    }

private slots:
    void initTestCase()
    {
        if (installedFont().isEmpty())
            QSKIP("no fonts are installed");
    }
    void init()
    {
        // The folder is removed separately because QFile::remove does not delete a directory, and
        // a folder may be left by the failed-write case; ApplyDefaults then resets the in-memory
        // preferences after the file has gone.
        resetServices();
        QFileInfo info(prefs());
        if (info.isDir())
            QDir(prefs()).removeRecursively();
        QFile::remove(prefs());
        Preferences::ApplyDefaults();
    }

    // ---- opening -------------------------------------------------------------------------

    void openingChoices_data()
    {
        QTest::addColumn<QString>("viewFont"); // "" = the font the view was created with
        QTest::addColumn<int>("viewSize");
        QTest::addColumn<QString>("storedFont");
        QTest::addColumn<int>("storedSize");
        // An empty expected font means the dialog must choose no font row, so the check expects
        // currentIndex -1.
        QTest::addColumn<QString>("font");     // "" = no row chosen
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("fontAdded");
        QTest::addColumn<bool>("sizeAdded");
        // 14 and 18 are among the standard sizes and 15 is not, so only the 15 rows expect an
        // extra size row.
        QTest::newRow("view font installed, 14") << "@installed" << 14 << "" << 0 << "@installed" << "14" << false << false;
        QTest::newRow("view font installed, 15") << "@installed" << 15 << "" << 0 << "@installed" << "15" << false << true;
        // The view's family is not installed, so the font menu must hold every installed family
        // plus one added row, and that row must be selected.
        QTest::newRow("view font missing") << kMissing << 14 << kMissing << 14 << kMissing << "14" << true << false;
        QTest::newRow("view font in other case") << "@installed-lower" << 18 << "" << 0 << "@installed" << "18" << false << false;
        QTest::newRow("System, stored font installed") << "" << 0 << "@installed" << 18 << "@installed" << "18" << false << false;
        QTest::newRow("System, stored 14") << "" << 0 << "@installed" << 14 << "@installed" << "14" << false << false;
        QTest::newRow("System, stored font missing, 15") << "" << 0 << kMissing << 15 << kMissing << "15" << true << true;
        // With no view font and nothing stored, no font row is chosen, but the size still opens at
        // 14.
        QTest::newRow("System, nothing stored") << "" << 0 << "" << 0 << "" << "14" << false << false;
    }
    void openingChoices()
    {
        QFETCH(QString, viewFont);
        QFETCH(int, viewSize);
        QFETCH(QString, storedFont);
        QFETCH(int, storedSize);
        QFETCH(QString, font);
        QFETCH(QString, size);
        QFETCH(bool, fontAdded);
        QFETCH(bool, sizeAdded);
        MainWindow *w = mainWithFont(placeholder(viewFont), viewSize, placeholder(storedFont), storedSize);
        font = placeholder(font);

        TextFormatWindow dialog(w);
        dialog.Event_Open();

        const QStringList installed = QFontDatabase::families();
        // One row per installed family, plus one only when the opening font had to be added: with
        // 40 families and a missing font, 41 rows.
        QCOMPARE(dialog.FontPopupMenu->count(), installed.size() + (fontAdded ? 1 : 0));
        if (font.isEmpty()) {
            QCOMPARE(dialog.FontPopupMenu->currentIndex(), -1);
        } else {
            QCOMPARE(dialog.FontPopupMenu->currentText(), font);
            QCOMPARE(dialog.SampleST->font().family(), font);
        }
        QCOMPARE(dialog.SizePopupMenu->currentText(), size);
        QCOMPARE(dialog.SampleST->font().pointSize(), size.toInt());
        // An added size is sorted in by numeric value, because a plain text comparison would put
        // "100" before "14".
        QStringList sizes = TextFormatWindow::StandardSizes();
        if (sizeAdded) {
            sizes << size;
            std::sort(sizes.begin(), sizes.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        }
        QCOMPARE(comboRows(dialog.SizePopupMenu), sizes);
        // An added font takes its alphabetical place among the installed ones.
        if (fontAdded) {
            // The neighbours are compared without case, which is the order the added row is
            // expected to keep among the installed families.
            const int row = dialog.FontPopupMenu->currentIndex();
            if (row > 0)
                QVERIFY(dialog.FontPopupMenu->itemText(row - 1).compare(font, Qt::CaseInsensitive) < 0);
            if (row + 1 < dialog.FontPopupMenu->count())
                QVERIFY(dialog.FontPopupMenu->itemText(row + 1).compare(font, Qt::CaseInsensitive) > 0);
        }
    }

    void backgroundAndTexts_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("light") << false << QColor(0xEB, 0xEC, 0xEB);
        QTest::newRow("dark") << true << QColor(0x33, 0x31, 0x31);
    }
    void backgroundAndTexts()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, colour);
        // Sets the scripted services' dark mode before the dialog is built; the test then expects
        // the window colour to change with it.
        ui->dark = dark;
        TextFormatWindow dialog(freshMainWindow());
        dialog.Event_Open();
        QCOMPARE(dialog.palette().color(QPalette::Window), colour);
        QVERIFY(dialog.autoFillBackground());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Change Text Formatting"));
        QCOMPARE(dialog.ChangePushButton->text(), AppTexts::kApply());
        QVERIFY(dialog.ChangePushButton->isDefault());
        QCOMPARE(dialog.CancelPushButton->text(), AppTexts::kCancel());
        QCOMPARE(dialog.Label1->text(), AppTexts::kFonts1());
        QCOMPARE(dialog.StaticText4->text(), AppTexts::kFormatMsg7());
        QCOMPARE(dialog.SampleST->text(), AppTexts::kFormatMsg6());
        // Every label in the dialog, including ones not checked by name above, must show its text
        // as plain text.
        for (QLabel *label : dialog.findChildren<QLabel *>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // ---- Apply ------------------------------------------------------------------------

    void applySetsViewListAndFile_data()
    {
        QTest::addColumn<QString>("size");
        // The word list takes 14 points for any chosen size below 18 and 18 points otherwise: 16
        // gives 14, while 18 and 36 give 18.
        QTest::addColumn<int>("listSize");
        QTest::newRow("16") << "16" << 14;
        QTest::newRow("18") << "18" << 18;
        QTest::newRow("36") << "36" << 18;
    }
    void applySetsViewListAndFile()
    {
        QFETCH(QString, size);
        QFETCH(int, listSize);
        // A stored Helvetica 18 is in place before the dialog opens, so the checks after Apply
        // show that the chosen installed font and size replace it.
        MainWindow *w = mainWithFont(QString(), 0, QStringLiteral("Helvetica"), 18);
        TextFormatWindow dialog(w);
        dialog.Event_Open();
        dialog.FontPopupMenu->setCurrentText(installedFont());
        dialog.SizePopupMenu->setCurrentText(size);
        QCOMPARE(dialog.SampleST->font().family(), installedFont());
        QCOMPARE(dialog.SampleST->font().pointSize(), size.toInt());

        dialog.ChangePushButton_Action();

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(w->ClozePassageEditField->font().family(), installedFont());
        QCOMPARE(w->ClozePassageEditField->font().pointSize(), size.toInt());
        QCOMPARE(w->WordListBox->font().family(), installedFont());
        QCOMPARE(w->WordListBox->font().pointSize(), listSize);
        QCOMPARE(Preferences::defaultfont, installedFont());
        QCOMPARE(Preferences::defaultfontsize, int64_t(size.toInt()));
        // Stored as text style 0, in memory and in the file, at once.
        QCOMPARE(Globals::TextFont[0], installedFont());
        QCOMPARE(Globals::TextSize[0], int64_t(size.toInt()));
        const QList<QByteArray> lines = fileLines(prefs());
        QVERIFY(lines.size() >= 17);
        QCOMPARE(lines.at(0), size.toUtf8());
        QCOMPARE(lines.at(1), installedFont().toUtf8());
        QCOMPARE(lines.at(6), QByteArray("Times")); // the other styles are written unchanged
        QVERIFY(ui->messages.isEmpty());
    }

    void applyWithoutChangeKeepsFontAndSize_data()
    {
        QTest::addColumn<QString>("viewFont");
        QTest::addColumn<int>("viewSize");
        QTest::addColumn<QString>("storedFont");
        QTest::addColumn<int>("storedSize");
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("size");
        // A family that is not installed is still applied and written out unchanged when the user
        // applies without making a choice.
        QTest::newRow("stored font not installed, size 15") << kMissing << 15 << kMissing << 15 << kMissing << 15;
        QTest::newRow("first start: Helvetica, 18") << "" << 0 << "Helvetica" << 18 << "Helvetica" << 18;
    }
    void applyWithoutChangeKeepsFontAndSize()
    {
        QFETCH(QString, viewFont);
        QFETCH(int, viewSize);
        QFETCH(QString, storedFont);
        QFETCH(int, storedSize);
        QFETCH(QString, font);
        QFETCH(int, size);
        MainWindow *w = mainWithFont(viewFont, viewSize, storedFont, storedSize);
        TextFormatWindow dialog(w);
        dialog.Event_Open();
        dialog.ChangePushButton_Action();
        QCOMPARE(w->ClozePassageEditField->font().family(), font);
        QCOMPARE(w->ClozePassageEditField->font().pointSize(), size);
        QCOMPARE(Preferences::defaultfont, font);
        QCOMPARE(Preferences::defaultfontsize, int64_t(size));
        const QList<QByteArray> lines = fileLines(prefs());
        QCOMPARE(lines.at(0), QByteArray::number(size));
        QCOMPARE(lines.at(1), font.toUtf8());
    }

    void applyWithNoFontRowKeepsTheCurrentFont()
    {
        MainWindow *w = mainWithFont(QString(), 0, QString(), 0);
        // QFontInfo gives the family the view actually resolved to, which may differ from the
        // family requested, so this is the family the user sees.
        const QString shown = QFontInfo(w->ClozePassageEditField->font()).family();
        QVERIFY(!shown.isEmpty());
        TextFormatWindow dialog(w);
        dialog.Event_Open();
        // No font row is chosen here, yet Apply must keep the family that is shown and write it to
        // the file rather than leave it empty.
        QCOMPARE(dialog.FontPopupMenu->currentIndex(), -1);
        dialog.SizePopupMenu->setCurrentText(QStringLiteral("20"));
        dialog.ChangePushButton_Action();
        QCOMPARE(w->ClozePassageEditField->font().family(), shown);
        QCOMPARE(w->ClozePassageEditField->font().pointSize(), 20);
        QCOMPARE(Preferences::defaultfont, shown);
        // The next start finds a font to apply.
        QCOMPARE(fileLines(prefs()).at(1), shown.toUtf8());
    }

    void cancelChangesNothing()
    {
        MainWindow *w = mainWithFont(installedFont(), 14, installedFont(), 14);
        // The file is written first so that its bytes can be compared after Cancel; without a
        // file, the comparison would only compare two empty arrays.
        QVERIFY(Preferences::WritePreferencesFile(true));
        const QByteArray before = readFile(prefs());
        const QFont viewBefore = w->ClozePassageEditField->font();
        const QFont listBefore = w->WordListBox->font();

        TextFormatWindow dialog(w);
        dialog.Event_Open();
        // Picks row 0, or row 1 when row 0 is already selected, so that the font choice really
        // differs before Cancel.
        dialog.FontPopupMenu->setCurrentIndex(dialog.FontPopupMenu->currentIndex() == 0 ? 1 : 0);
        dialog.SizePopupMenu->setCurrentText(QStringLiteral("24"));
        dialog.CancelPushButton_Action();

        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(w->ClozePassageEditField->font(), viewBefore);
        QCOMPARE(w->WordListBox->font(), listBefore);
        QCOMPARE(Preferences::defaultfont, installedFont());
        QCOMPARE(Preferences::defaultfontsize, int64_t(14));
        QCOMPARE(readFile(prefs()), before);
        QVERIFY(ui->messages.isEmpty());
    }

    void failedWriteIsReportedAndTheChoiceStays()
    {
        MainWindow *w = mainWithFont(installedFont(), 14, installedFont(), 14);
        // A folder at the file's path makes the write fail; the case checks that the font still
        // applies and that only one message is shown.
        QVERIFY(QDir().mkpath(prefs())); // a folder where the file should be
        TextFormatWindow dialog(w);
        dialog.Event_Open();
        dialog.SizePopupMenu->setCurrentText(QStringLiteral("28"));
        dialog.ChangePushButton_Action();

        QCOMPARE(ui->messages.size(), 1);
        QCOMPARE(ui->messages.first().text, AppTexts::kPreferencesError());
        QCOMPARE(dialog.result(), int(QDialog::Accepted)); // it closes after the message
        QCOMPARE(w->ClozePassageEditField->font().pointSize(), 28);
        QCOMPARE(Preferences::defaultfontsize, int64_t(28));
        QVERIFY(QFileInfo(prefs()).isDir()); // nothing was put in its place
    }

    // ---- first and second start ----------------------------------------------------------

    // From the first start on, the passage view and the word list show the screen font
    // the dialog reports, and the next start shows the same.
    void startsShowTheFontTheDialogReports()
    {
        // Relies on init having removed the file, so the first start reads no preferences.
        QVERIFY(!QFile::exists(prefs()));
        struct Shown { QString font; int size; QString listFont; int listSize; };
        auto startAndCheck = [this](const char *which) -> Shown {
            MainWindow *w = freshMainWindow();
            // Clears the stored values before InitPreferences so that each start only sees what it
            // loads from the file, or the defaults on the first start.
            Preferences::defaultfont.clear();
            Preferences::defaultfontsize = 0;
            Preferences::InitPreferences();
            TextFormatWindow dialog(w);
            dialog.Event_Open();
            const QFont view = w->ClozePassageEditField->font();
            const QFont list = w->WordListBox->font();
            const QString where = QString::fromLatin1(which);
            // The checks run in an inner void lambda because QVERIFY and QCOMPARE return from the
            // function that contains them when they fail, and the outer lambda must return a
            // Shown.
            [&] {
                QVERIFY2(dialog.FontPopupMenu->currentIndex() >= 0, qPrintable(where));
                QCOMPARE(view.family(), dialog.FontPopupMenu->currentText());
                QCOMPARE(view.pointSize(), dialog.SizePopupMenu->currentText().toInt());
                QCOMPARE(list.family(), dialog.FontPopupMenu->currentText());
                // The same list rule as in applySetsViewListAndFile: 14 points below 18, otherwise
                // 18.
                QCOMPARE(list.pointSize(), dialog.SizePopupMenu->currentText().toInt() < 18 ? 14 : 18);
            }();
            return {view.family(), view.pointSize(), list.family(), list.pointSize()};
        };

        const Shown first = startAndCheck("first start");
        // A failure inside the lambda does not stop this function, so the test returns here
        // instead of checking values from a failed start.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(first.font, QStringLiteral("Helvetica"));
        QCOMPARE(first.size, 18);
        QVERIFY(QFile::exists(prefs()));
        const Shown second = startAndCheck("second start");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(second.font, first.font);
        QCOMPARE(second.size, first.size);
        QCOMPARE(second.listFont, first.listFont);
        QCOMPARE(second.listSize, first.listSize);
    }

    // ---- the entry point the main toolbar uses -----------------------------------------

    void formatButtonOpensTheDialogModally()
    {
        MainWindow *w = mainWithFont(installedFont(), 16, installedFont(), 16);
        // The window is shown so that the dialog has a visible parent window when it becomes
        // modal.
        w->show();
        QString seen;
        bool modal = false;
        QWidget *parent = nullptr;
        // A zero timer fires inside the event loop of the modal dialog that the toolbar press
        // opens, which lets the test inspect the dialog and click Apply; that click closes the
        // dialog, ends the loop, and lets emit return.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<TextFormatWindow *>(QApplication::activeModalWidget());
            if (!dialog) {
                // Some other modal window came up: end it, so the test fails instead
                // of waiting for ever.
                if (auto *other = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    other->reject();
                return;
            }
            seen = dialog->SizePopupMenu->currentText();
            modal = dialog->isModal();
            parent = dialog->parentWidget();
            QCOMPARE(TextFormatWindow::instance(), dialog);
            dialog->SizePopupMenu->setCurrentText(QStringLiteral("20"));
            QTest::mouseClick(dialog->ChangePushButton, Qt::LeftButton);
        });
        // The signal is emitted synchronously, so this line does not return until the dialog has
        // closed.
        emit w->Toolbar12->Pressed(w->Toolbar12, w->Toolbar12->TBFormat);
        QCOMPARE(seen, QStringLiteral("16"));
        QVERIFY(modal);
        QCOMPARE(parent, static_cast<QWidget *>(w));
        // The dialog is only reachable through instance() while it is open; exists() must be false
        // once Apply has closed it.
        QVERIFY(!TextFormatWindow::exists()); // closing discarded it
        QCOMPARE(w->ClozePassageEditField->font().pointSize(), 20);
        QCOMPARE(fileLines(prefs()).at(0), QByteArray("20"));
    }
};

int main(int argc, char **argv)
{
    // The test object is handed to the fixture's run together with the command-line arguments, and
    // its result becomes the exit code.
    TestTextFormatWindow test;
    return SmallWindows::run(test, argc, argv);
}

#include "test_text_format_window.moc"
