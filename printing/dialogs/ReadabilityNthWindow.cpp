/*
 * A modal dialog that chooses every 5th or 7th word. Event_Open seeds nth from Printing::NthWord
 * through IntervalInForce and ticks the matching button. The radio buttons change only nth. Apply
 * alone writes nth to Printing::NthWord and then accepts. Any other way out keeps the stored
 * interval, unless that interval is below 1.
 */
#include "printing/dialogs/ReadabilityNthWindow.h"

#include "printing/Printing.h"
#include "resources/texts/AppTexts.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

ReadabilityNthWindow::ReadabilityNthWindow(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Readability Remove Word"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinMaxButtonsHint);
    setModal(true);
    resize(368, 151);
    setMinimumSize(64, 64);
    CreateControls();
    // Must follow CreateControls, because it checks one of the radio buttons.
    Event_Open();
}

void ReadabilityNthWindow::CreateControls()
{
    StaticText1 = new QLabel(AppTexts::kReadabilityMsg1(), this);
    StaticText1->setGeometry(20, 20, 124, 20);
    // Both buttons share this parent, so Qt's auto-exclusive radio buttons act as one group.
    WordRadioButton[0] = new QRadioButton(QStringLiteral("5th"), this);
    WordRadioButton[0]->setGeometry(156, 20, 60, 20);
    WordRadioButton[1] = new QRadioButton(QStringLiteral("7th"), this);
    WordRadioButton[1]->setGeometry(225, 20, 60, 20);
    StaticText2 = new QLabel(AppTexts::kReadabilityMsg2(), this);
    StaticText2->setGeometry(20, 52, 328, 40);
    StaticText2->setWordWrap(true);
    StaticText2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text keeps the translated messages from being read as rich text.
    for (QLabel *label : {StaticText1, StaticText2})
        label->setTextFormat(Qt::PlainText);

    CancelPushButton = new QPushButton(AppTexts::kCancel(), this);
    CancelPushButton->setAutoDefault(false);
    DonePushButton = new QPushButton(AppTexts::kApply(), this);
    DonePushButton->setDefault(true);
    // Apply ends at the right margin with Cancel to its left; a longer caption
    // (another language) widens its button to the left.
    const int doneWidth = std::max(80, DonePushButton->sizeHint().width());
    const int cancelWidth = std::max(80, CancelPushButton->sizeHint().width());
    DonePushButton->setGeometry(348 - doneWidth, 111, doneWidth, 24);
    CancelPushButton->setGeometry(DonePushButton->x() - 12 - cancelWidth, 111, cancelWidth, 24);

    setTabOrder(DonePushButton, CancelPushButton);
    setTabOrder(CancelPushButton, WordRadioButton[0]);
    setTabOrder(WordRadioButton[0], WordRadioButton[1]);

    connect(DonePushButton, &QPushButton::clicked, this, &ReadabilityNthWindow::DonePushButton_Action);
    connect(CancelPushButton, &QPushButton::clicked, this, &ReadabilityNthWindow::CancelPushButton_Action);
    for (int i = 0; i < 2; ++i) {
        // clicked is not emitted by setChecked in Event_Open, so only the user's clicks change
        // nth.
        connect(WordRadioButton[i], &QRadioButton::clicked, this, [this, i] { WordRadioButton_Action(i); });
    }
}

void ReadabilityNthWindow::ShowModalWithin(QWidget *parent)
{
    ReadabilityNthWindow dialog(parent);
    dialog.exec();
}

int64_t ReadabilityNthWindow::IntervalInForce(int64_t nthWord)
{
    // For example, 0, -3 and 6 all give 5; only 7 gives 7.
    return nthWord == 7 ? 7 : 5;
}

void ReadabilityNthWindow::Event_Open()
{
    nth = IntervalInForce(Printing::NthWord);
    WordRadioButton[nth == 7 ? 1 : 0]->setChecked(true);
}

void ReadabilityNthWindow::WordRadioButton_Action(int index)
{
    nth = index == 0 ? 5 : 7;
}

void ReadabilityNthWindow::DonePushButton_Action()
{
    // The only place the dialog stores the chosen interval.
    Printing::NthWord = nth;
    accept();
}

void ReadabilityNthWindow::CancelPushButton_Action()
{
    reject();
}

// Cancel, Escape and the close box end here. The interval in force stays; only an
// interval below 1 (0 would make every word a gap) gives way to the interval the
// dialog opened on.
void ReadabilityNthWindow::reject()
{
    // A stored 0 becomes 5; a stored 7 or 6 is left as it is.
    if (Printing::NthWord < 1)
        Printing::NthWord = IntervalInForce(Printing::NthWord);
    QDialog::reject();
}
