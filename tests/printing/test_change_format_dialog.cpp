// The worksheet text-formats dialog: fonts and sizes in and out of their lists, the
// word-list column count, Save and Cancel.

#include "DialogTestSupport.h"
#include "PrintingFixture.h"

#include "printing/dialogs/ChangeFormatWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace DialogTestSupport;

namespace {

// Queues `act` before opening the dialog because ShowModalWithin blocks until the dialog closes;
// the queued call then finds it as the active modal widget. If `act` leaves the dialog open,
// OnNextDialog rejects it and sets `leftOpen`, and the check below fails the test instead of
// letting it hang.
void Run(std::function<void(ChangeFormatWindow *)> act)
{
    bool leftOpen = false;
    OnNextDialog<ChangeFormatWindow>(act, &leftOpen);
    ChangeFormatWindow::ShowModalWithin(nullptr);
    QVERIFY2(!leftOpen, "the dialog stayed open");
}

// The six stored format globals, copied when the object is built. A copy made before the dialog,
// compared with one made after, shows whether Save or Cancel changed anything stored.
struct Formats
{
    // Index 0 is the header, 1 the instructions and 2 the body, matching the order of the
    // fixture's defaults.
    std::array<QString, 3> font = Globals::TextFont;
    std::array<int64_t, 3> size = Globals::TextSize;
    std::array<bool, 3> bold = Globals::TextBold;
    std::array<bool, 3> italic = Globals::TextItalic;
    std::array<bool, 3> underline = Globals::TextUnderline;
    int64_t columns = Globals::TextTabCount;
    bool operator==(const Formats &o) const
    {
        return font == o.font && size == o.size && bold == o.bold && italic == o.italic && underline == o.underline
            && columns == o.columns;
    }
};

// Picks the i-th installed family, clamped to the last one so a machine with few fonts still
// yields a name. With two families, i = 2 gives index 1; with none it gives an empty string.
QString InstalledFont(int i)
{
    const QStringList families = QFontDatabase::families();
    return families.isEmpty() ? QString() : families.at(std::min<int>(i, families.size() - 1));
}

// A family name the font database is expected not to list, so the dialog has to add it to its font
// menu to show it.
const char *kNotInstalled = "Oblenta Missing Serif";

} // namespace

class TestChangeFormatDialog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls init before every test function and every data row, so each case starts
        // from the fixture's defaults.
        PrintingFixture::ResetFormats();
    }

    // Opening shows what is stored; Save without a change stores the same formats,
    // whether or not the stored fonts and sizes are in their lists.
    void opensOnStoredFormats_data()
    {
        // The instructions font and size to store, and whether the dialog must add each one to its
        // menu because the menu lacks it.
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("fontAdded");
        QTest::addColumn<bool>("sizeAdded");
        QTest::newRow("installed font, listed size") << InstalledFont(0) << 12 << false << false;
        QTest::newRow("font not installed") << QString::fromLatin1(kNotInstalled) << 14 << true << false;
        // 11 lies between two of the standard sizes, so an added row has to go in the middle. 40
        // lies above them all, so it goes at the end.
        QTest::newRow("size 11 between rows") << InstalledFont(1) << 11 << false << true;
        QTest::newRow("size 40 past the last row") << InstalledFont(2) << 40 << false << true;
        QTest::newRow("font and size missing") << QString::fromLatin1(kNotInstalled) << 7 << true << true;
    }
    void opensOnStoredFormats()
    {
        QFETCH(QString, font);
        QFETCH(int, size);
        QFETCH(bool, fontAdded);
        QFETCH(bool, sizeAdded);
        // The count is taken before the dialog opens, so an added font shows up as exactly one
        // more row than this.
        const int families = QFontDatabase::families().size();
        Globals::TextFont[1] = font;
        Globals::TextSize[1] = size;
        // Italic and underline are set away from their defaults so that the check boxes are
        // compared against values a dialog showing only defaults would get wrong.
        Globals::TextItalic[1] = true;
        Globals::TextUnderline[2] = true;
        // Taken after the changes above, so a Save with no edits must store exactly these values.
        const Formats before;
        Run([&](ChangeFormatWindow *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Change Format"));
            QCOMPARE(d->FontPopupMenu[1]->currentText(), font);
            QCOMPARE(d->FontPopupMenu[1]->count(), families + (fontAdded ? 1 : 0));
            QCOMPARE(d->SizePopupMenu[1]->currentText(), QString::number(size));
            // The size menu has 11 standard rows, plus one when the stored size is not among them.
            QCOMPARE(d->SizePopupMenu[1]->count(), 11 + (sizeAdded ? 1 : 0));
            // An added size keeps the menu in order.
            QStringList rows;
            for (int i = 0; i < d->SizePopupMenu[1]->count(); ++i)
                rows << d->SizePopupMenu[1]->itemText(i);
            QStringList sorted = rows;
            // Sorting is numeric, because as text "10" sorts before "9". An added 11 must
            // therefore sit between 10 and 12.
            std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
            QCOMPARE(rows, sorted);
            for (int k = 0; k < 3; ++k) {
                QCOMPARE(d->BoldCheckBox[k]->isChecked(), Globals::TextBold[k]);
                QCOMPARE(d->ItalicCheckBox[k]->isChecked(), Globals::TextItalic[k]);
                QCOMPARE(d->UnderlineCheckBox[k]->isChecked(), Globals::TextUnderline[k]);
            }
            // The fixture stores three columns.
            QCOMPARE(d->TabCountEditField->text(), QStringLiteral("3"));
            d->SavePushButton->click();
        });
        QVERIFY(Formats() == before);
    }

    // The program's defaults, Helvetica and Times, are kept whatever fonts stand in for
    // them on this machine.
    void defaultsKept()
    {
        const Formats before;
        Run([](ChangeFormatWindow *d) {
            // The names are expected as stored, even where the machine has no font of that name.
            QCOMPARE(d->FontPopupMenu[0]->currentText(), QStringLiteral("Helvetica"));
            QCOMPARE(d->FontPopupMenu[1]->currentText(), QStringLiteral("Times"));
            QCOMPARE(d->SizePopupMenu[0]->currentText(), QStringLiteral("18"));
            QCOMPARE(d->SizePopupMenu[1]->currentText(), QStringLiteral("9"));
            QCOMPARE(d->SizePopupMenu[2]->currentText(), QStringLiteral("12"));
            QVERIFY(d->BoldCheckBox[0]->isChecked());
            // Every label uses plain text, so a font or style name that looks like markup is never
            // rendered as markup.
            for (QLabel *label : d->findChildren<QLabel *>())
                QCOMPARE(label->textFormat(), Qt::PlainText);
            Shoot(d, QStringLiteral("change-format"));
            QTest::keyClick(d, Qt::Key_Return); // Save is the default button
        });
        QVERIFY(Formats() == before);
    }

    void saveStoresChoices()
    {
        Run([](ChangeFormatWindow *d) {
            d->FontPopupMenu[0]->setCurrentIndex(0);
            d->SizePopupMenu[0]->setCurrentText(QStringLiteral("28"));
            // Bold starts on for the header, so this click turns it off.
            d->BoldCheckBox[0]->click();
            d->ItalicCheckBox[1]->click();
            d->UnderlineCheckBox[2]->click();
            d->FontPopupMenu[2]->setCurrentIndex(d->FontPopupMenu[2]->count() - 1);
            // Row 0 of the size menu stores 9, as checked below.
            d->SizePopupMenu[2]->setCurrentIndex(0);
            d->SavePushButton->click();
        });
        const QStringList families = QFontDatabase::families();
        QCOMPARE(Globals::TextFont[0], families.first());
        QCOMPARE(Globals::TextSize[0], int64_t(28));
        QCOMPARE(Globals::TextBold[0], false);
        QCOMPARE(Globals::TextItalic[1], true);
        QCOMPARE(Globals::TextUnderline[2], true);
        QCOMPARE(Globals::TextSize[2], int64_t(9));
        // The instructions font was not touched, so Save keeps the stored name.
        QCOMPARE(Globals::TextFont[1], QStringLiteral("Times"));
    }

    void cancelKeepsEverything_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "closebox";
    }
    void cancelKeepsEverything()
    {
        QFETCH(QString, way);
        const Formats before;
        // Edits a font, a size, two boxes and the column count, then leaves the dialog in one of
        // three ways without Save. Every way must leave the stored formats as they were.
        Run([&](ChangeFormatWindow *d) {
            d->FontPopupMenu[0]->setCurrentIndex(0);
            // Index 10 is the last of the 11 standard size rows.
            d->SizePopupMenu[1]->setCurrentIndex(10);
            d->BoldCheckBox[0]->click();
            d->UnderlineCheckBox[1]->click();
            d->TabCountEditField->setText(QStringLiteral("7"));
            if (way == QLatin1String("cancel"))
                d->CancelPushButton->click();
            else if (way == QLatin1String("escape"))
                QTest::keyClick(d, Qt::Key_Escape);
            else
                d->close();
        });
        QVERIFY(Formats() == before);
    }

    // ---- word-list columns --------------------------------------------------------------

    void columns_data()
    {
        // The column count a typed text stores. Only a leading number is read: "2,9" and "5
        // columns" give 2 and 5. The result is kept within 1 to 10, so -4 and 0 give 1, and 99 or
        // a number too long for any integer gives 10. Text with no digits at all ("abc", "" or
        // "-") keeps the stored 3. ",7" is read as a value below one and raised to 1.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("2,9") << "2,9" << 2;
        QTest::newRow("2.9") << "2.9" << 2;
        QTest::newRow("-4") << "-4" << 1;
        QTest::newRow("0") << "0" << 1;
        QTest::newRow("99") << "99" << 10;
        QTest::newRow("10") << "10" << 10;
        QTest::newRow("11") << "11" << 10;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("blanks around") << " 4 " << 4;
        QTest::newRow("number then words") << "5 columns" << 5;
        QTest::newRow("long number") << "99999999999999999999999" << 10;
        QTest::newRow("letters keep the count") << "abc" << 3;
        QTest::newRow("empty keeps the count") << "" << 3;
        QTest::newRow("fraction only") << ",7" << 1;
        QTest::newRow("sign only") << "-" << 3;
    }
    void columns()
    {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QString shownAfterSave;
        Run([&](ChangeFormatWindow *d) {
            d->TabCountEditField->setText(typed);
            d->SavePushButton->click();
            // Read after Save, while the dialog still exists, to show that the field is rewritten
            // with the count actually stored.
            shownAfterSave = d->TabCountEditField->text();
        });
        QCOMPARE(Globals::TextTabCount, int64_t(stored));
        QCOMPARE(shownAfterSave, QString::number(stored));
        // The next opening shows what was stored.
        Run([&](ChangeFormatWindow *d) {
            QCOMPARE(d->TabCountEditField->text(), QString::number(stored));
            d->CancelPushButton->click();
        });
    }

    // A count outside the range that is already stored (an old preferences file) is
    // shown as it is and brought into range by Save.
    void storedCountOutOfRange()
    {
        // Zero is below the range of 1 to 10 that Save enforces.
        Globals::TextTabCount = 0;
        Run([](ChangeFormatWindow *d) {
            QCOMPARE(d->TabCountEditField->text(), QStringLiteral("0"));
            d->SavePushButton->click();
        });
        QCOMPARE(Globals::TextTabCount, int64_t(1));
    }
};

QObject *NewChangeFormatDialogTests()
{
    // The object has no parent, so the caller owns it.
    return new TestChangeFormatDialog;
}

#include "test_change_format_dialog.moc"
