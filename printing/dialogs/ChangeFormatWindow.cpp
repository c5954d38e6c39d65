/*
 * A modal dialog that edits three text formats (font, size, bold, italic, underline) and the
 * word-list column count, all held in Globals. The constructor builds the widgets, then Event_Open
 * copies the stored values into them, so the widgets must exist before it runs. Save copies every
 * value back and closes. Cancel closes without writing anything. ParseColumnCount turns the column
 * field's text into a count from 1 to 10.
 */
#include "printing/dialogs/ChangeFormatWindow.h"

#include "app/TextFormatWindow.h"
#include "core/Globals.h"
#include "resources/texts/AppTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

ChangeFormatWindow::ChangeFormatWindow(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Change Format"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinMaxButtonsHint);
    setModal(true);
    resize(541, 400);
    setMinimumSize(64, 64);
    // Event_Open fills the combo boxes and check boxes made here, so this call must come first.
    CreateControls();
    Event_Open();
}

void ChangeFormatWindow::ShowModalWithin(QWidget *parent)
{
    // The dialog lives on the stack: exec blocks until Save or Cancel ends it, and it is destroyed
    // on return.
    ChangeFormatWindow dialog(parent);
    dialog.exec();
}

int64_t ChangeFormatWindow::ParseColumnCount(const QString &text, int64_t current)
{
    // A sign, then digits with a fraction after "," or ".", or a fraction alone.
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?)(\\d*)(?:[.,]\\d*)?"));
    // The text must start, after blanks and an optional sign, with a digit or with a separator
    // followed by a digit. So "abc", "-" or "" keep `current`.
    static const QRegularExpression anyDigit(QStringLiteral("^\\s*[+-]?(\\d|[.,]\\d)"));
    int64_t value = current;
    if (anyDigit.match(text).hasMatch()) {
        // Only the whole part counts, so "2,9" and "2.9" both give 2; a long run of
        // digits is simply a count far above the largest.
        const QRegularExpressionMatch match = number.match(text);
        const QString digits = match.captured(2);
        // Nineteen or more digits could overflow qlonglong, so such a run becomes 11 and is
        // clamped to 10. An empty whole part, as in ".5", converts to 0 and is clamped to 1.
        const qlonglong whole = digits.size() > 18 ? kMaxColumns + 1 : digits.toLongLong();
        // For example, "-3" gives -3, which is clamped to 1, and "25" is clamped to 10.
        value = match.captured(1) == QLatin1String("-") ? -whole : whole;
    }
    // `current` is clamped too, so a stored 0 with the text "x" returns 1.
    return std::clamp(value, kMinColumns, kMaxColumns);
}

namespace {

QLabel *makeLabel(QWidget *parent, const QString &text, int x, int y, int w, int h)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(x, y, w, h);
    return label;
}

} // namespace

void ChangeFormatWindow::CreateFormatBlock(int k, int top, const QString &heading)
{
    // Each block is a heading, a font and size row 24 pixels below it, and a style row 32 pixels
    // below that. The three blocks start at 14, 109 and 212.
    FormatHeading[k] = makeLabel(this, heading, 19, top, 500, 22);
    const int row = top + 24;
    makeLabel(this, QStringLiteral("Font:"), 18, row, 70, 24);
    FontPopupMenu[k] = new QComboBox(this);
    FontPopupMenu[k]->setGeometry(90, row, 250, 24);
    makeLabel(this, QStringLiteral("Size:"), 363, row, 70, 24);
    SizePopupMenu[k] = new QComboBox(this);
    SizePopupMenu[k]->setGeometry(435, row, 80, 24);
    SizePopupMenu[k]->addItems(TextFormatWindow::StandardSizes());
    const int styleRow = row + 32;
    makeLabel(this, AppTexts::kFormatMsg5(), 18, styleRow, 70, 22);
    BoldCheckBox[k] = new QCheckBox(QStringLiteral("Bold"), this);
    BoldCheckBox[k]->setGeometry(90, styleRow, 105, 22);
    ItalicCheckBox[k] = new QCheckBox(QStringLiteral("Italic"), this);
    ItalicCheckBox[k]->setGeometry(201, styleRow, 110, 22);
    UnderlineCheckBox[k] = new QCheckBox(QStringLiteral("Underline"), this);
    UnderlineCheckBox[k]->setGeometry(318, styleRow, 110, 22);
}

void ChangeFormatWindow::CreateControls()
{
    CreateFormatBlock(0, 14, AppTexts::kFormatMsg1());
    CreateFormatBlock(1, 109, AppTexts::kFormatMsg2());
    CreateFormatBlock(2, 212, AppTexts::kFormatMsg3());

    TabCountEditField = new QLineEdit(this);
    TabCountEditField->setGeometry(90, 312, 80, 24);
    StaticText9 = makeLabel(this, AppTexts::kFormatMsg4(), 182, 312, 258, 24);

    CancelPushButton = new QPushButton(AppTexts::kCancel(), this);
    CancelPushButton->setAutoDefault(false);
    SavePushButton = new QPushButton(AppTexts::kFileSave2(), this);
    SavePushButton->setDefault(true);
    // Save ends at the right margin with Cancel to its left; a longer caption widens
    // its button to the left.
    const int saveWidth = std::max(90, SavePushButton->sizeHint().width());
    const int cancelWidth = std::max(80, CancelPushButton->sizeHint().width());
    // For example, a caption whose hint is 70 wide gets the minimum 90, so Save starts at x 425.
    // Cancel, at its minimum 80, then starts at 333.
    SavePushButton->setGeometry(515 - saveWidth, 358, saveWidth, 24);
    CancelPushButton->setGeometry(SavePushButton->x() - 12 - cancelWidth, 358, cancelWidth, 24);

    QWidget *previous = nullptr;
    // Tab moves through the five controls of each block in turn, across all three blocks, then to
    // the column field, Save and Cancel.
    for (int k = 0; k < 3; ++k) {
        for (QWidget *w : {static_cast<QWidget *>(FontPopupMenu[k]), static_cast<QWidget *>(SizePopupMenu[k]),
                           static_cast<QWidget *>(BoldCheckBox[k]), static_cast<QWidget *>(ItalicCheckBox[k]),
                           static_cast<QWidget *>(UnderlineCheckBox[k])}) {
            if (previous)
                setTabOrder(previous, w);
            previous = w;
        }
    }
    setTabOrder(previous, TabCountEditField);
    setTabOrder(TabCountEditField, SavePushButton);
    setTabOrder(SavePushButton, CancelPushButton);

    connect(SavePushButton, &QPushButton::clicked, this, &ChangeFormatWindow::SavePushButton_Action);
    connect(CancelPushButton, &QPushButton::clicked, this, &ChangeFormatWindow::CancelPushButton_Action);
}

void ChangeFormatWindow::Event_Open()
{
    const QStringList families = QFontDatabase::families();
    for (int k = 0; k < 3; ++k) {
        UnderlineCheckBox[k]->setChecked(Globals::TextUnderline[k]);
        BoldCheckBox[k]->setChecked(Globals::TextBold[k]);
        ItalicCheckBox[k]->setChecked(Globals::TextItalic[k]);

        // Every installed font, in the platform's order; a stored font that is not
        // listed under its own name is added, so Save keeps it.
        QComboBox *fonts = FontPopupMenu[k];
        // Each combo box gets its own copy of the family list, filled before the stored font is
        // looked up.
        fonts->addItems(families);
        const QString &font = Globals::TextFont[k];
        // Qt::MatchFixedString ignores case here, so a stored name whose case differs from the
        // installed family still selects that family.
        int row = fonts->findText(font, Qt::MatchFixedString);
        if (row < 0 && !font.isEmpty()) {
            fonts->addItem(font);
            row = fonts->count() - 1;
        }
        // With no stored font, the last family is selected. If there are no families at all, the
        // index is -1 and nothing is selected.
        fonts->setCurrentIndex(row >= 0 ? row : fonts->count() - 1);

        // A stored size that is not a row of the menu joins it in its place.
        QComboBox *sizes = SizePopupMenu[k];
        const int64_t size = Globals::TextSize[k];
        const QString sizeText = QString::number(size);
        row = sizes->findText(sizeText, Qt::MatchFixedString);
        if (row < 0) {
            row = 0;
            // The inserted size goes before the first row with a larger number. For example, 15
            // among 14 and 18 lands between them.
            while (row < sizes->count() && sizes->itemText(row).toLongLong() < size)
                ++row;
            sizes->insertItem(row, sizeText);
        }
        sizes->setCurrentIndex(row);
    }
    TabCountEditField->setText(QString::number(Globals::TextTabCount));
}

void ChangeFormatWindow::SavePushButton_Action()
{
    for (int k = 0; k < 3; ++k) {
        // Each row of the size menu is a number, so this stores the selected size unchanged.
        Globals::TextSize[k] = SizePopupMenu[k]->currentText().toLongLong();
        Globals::TextFont[k] = FontPopupMenu[k]->currentText();
        Globals::TextBold[k] = BoldCheckBox[k]->isChecked();
        Globals::TextItalic[k] = ItalicCheckBox[k]->isChecked();
        Globals::TextUnderline[k] = UnderlineCheckBox[k]->isChecked();
    }
    // The previous count is the fallback, so text that is not a number leaves the count as it was,
    // clamped to 1 to 10.
    Globals::TextTabCount = ParseColumnCount(TabCountEditField->text(), Globals::TextTabCount);
    TabCountEditField->setText(QString::number(Globals::TextTabCount));
    accept();
}

void ChangeFormatWindow::CancelPushButton_Action()
{
    // No Globals are written on this path, so every edit made in the dialog is dropped.
    reject();
}
