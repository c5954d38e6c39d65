#include "printing/dialogs/PrintInfoWindow.h"

#include "core/Globals.h"
#include "printing/Printing.h"
#include "resources/texts/AppTexts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

PrintInfoWindow::PrintInfoWindow(QWidget *parent, bool missingWords)
    : QDialog(parent), m_missingWords(missingWords)
{
    setWindowTitle(QStringLiteral("Print Information"));
    // No close box: Apply and Cancel are the ways out (Escape is Cancel).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(510, kTallHeight);
    CreateControls();
    Event_Open();
}

void PrintInfoWindow::ShowModalWithin(QWidget *parent, bool missingWords)
{
    PrintInfoWindow dialog(parent, missingWords);
    dialog.exec();
}

QStringList PrintInfoWindow::GapSamples(bool numbered)
{
    if (numbered)
        return {QStringLiteral(" {1} __________"), QStringLiteral(" {1} T_________"),
                QStringLiteral(" {1} _ _ _ _ _ _")};
    return {QStringLiteral(" __________"), QStringLiteral(" T_________"), QStringLiteral("  _ _ _ _ _ _")};
}

QStringList PrintInfoWindow::LayoutGapSamples()
{
    return {QStringLiteral("{1} __________"), QStringLiteral("{1} T________"), QStringLiteral("{1} _ _ _ _ _ _")};
}

namespace {

QLabel *makeLabel(QWidget *parent, const QString &text, int x, int y, int w, int h, bool wrap = false)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(x, y, w, h);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
    return label;
}

// A button whose right edge is `right`; a caption longer than the usual width widens
// it to the left.
QPushButton *makeButton(QWidget *parent, const QString &caption, int right, int y)
{
    auto *button = new QPushButton(caption, parent);
    const int width = std::max(80, button->sizeHint().width());
    button->setGeometry(right - width, y, width, 24);
    // Return never presses a button of this dialog.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

void PrintInfoWindow::CreateControls()
{
    StaticText5 = makeLabel(this, AppTexts::kPrintMsg2(), 20, 20, 466, 48, true);
    StaticText2 = makeLabel(this, AppTexts::kPrintMsg3(), 20, 87, 124, 24);
    TitleEditField = new QLineEdit(this);
    TitleEditField->setGeometry(148, 87, 338, 24);
    StaticText1 = makeLabel(this, AppTexts::kPrintMsg9(), 20, 120, 124, 24);
    AuthorEditField = new QLineEdit(this);
    AuthorEditField->setGeometry(148, 120, 338, 24);
    StaticText3 = makeLabel(this, AppTexts::kPrintMsg4(), 20, 155, 124, 40, true);
    InstructionsEditField = new QPlainTextEdit(this);
    InstructionsEditField->setGeometry(148, 154, 338, 66);
    InstructionsEditField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    InstructionsEditField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    InstructionsEditField->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    InstructionsEditField->setTabChangesFocus(true);
    StaticText4 = makeLabel(this, AppTexts::kPrintMsg5(), 148, 222, 338, 20);

    // The three switches under the instructions, each with room for its caption in
    // every language: Use Default Instructions on a row of its own, the other two
    // side by side below it.
    UseDefaultCheckBox = new QCheckBox(AppTexts::kPrintMsg6(), this);
    UseDefaultCheckBox->setGeometry(148, 244, 338, 22);
    PrintborderCB = new QCheckBox(AppTexts::kPrintMsg7(), this);
    PrintborderCB->setGeometry(148, 268, 165, 22);
    PrintborderCB->setChecked(true);
    NumWordsCB = new QCheckBox(AppTexts::kPrintMsg10(), this);
    NumWordsCB->setGeometry(321, 268, 165, 22);
    NumWordsCB->setChecked(true);

    MissingWordLabel[0] = makeLabel(this, AppTexts::kPrintMsg8(), 20, 313, 124, 60, true);
    const QString formats[3] = {AppTexts::kCreateMsg8(), AppTexts::kCreateMsg9(), AppTexts::kCreateMsg10()};
    const QStringList samples = LayoutGapSamples();
    for (int j = 0; j < 3; ++j) {
        WordOptionsRadioButton[j] = new QRadioButton(formats[j], this);
        WordOptionsRadioButton[j]->setGeometry(148, 313 + 32 * j, 206, 22);
        MissingWordLabel[j + 1] = makeLabel(this, samples[j], 360, 313 + 32 * j, 140, 22);
    }
    WordOptionsRadioButton[0]->setChecked(true);

    DonePushButton = makeButton(this, AppTexts::kApply(), 486, 416);
    CancelPushButton = makeButton(this, AppTexts::kCancel(), DonePushButton->x() - 12, 416);

    setTabOrder(TitleEditField, AuthorEditField);
    setTabOrder(AuthorEditField, InstructionsEditField);
    setTabOrder(InstructionsEditField, DonePushButton);
    setTabOrder(DonePushButton, CancelPushButton);
    setTabOrder(CancelPushButton, WordOptionsRadioButton[0]);
    setTabOrder(WordOptionsRadioButton[0], WordOptionsRadioButton[1]);
    setTabOrder(WordOptionsRadioButton[1], WordOptionsRadioButton[2]);
    setTabOrder(WordOptionsRadioButton[2], UseDefaultCheckBox);
    setTabOrder(UseDefaultCheckBox, PrintborderCB);
    setTabOrder(PrintborderCB, NumWordsCB);
    TitleEditField->setFocus(Qt::OtherFocusReason);

    connect(DonePushButton, &QPushButton::clicked, this, &PrintInfoWindow::DonePushButton_Action);
    connect(CancelPushButton, &QPushButton::clicked, this, &PrintInfoWindow::CancelPushButton_Action);
    // A box's handler runs whenever its value changes, by a click or by the code.
    connect(UseDefaultCheckBox, &QCheckBox::toggled, this, &PrintInfoWindow::UseDefaultCheckBox_Action);
    connect(PrintborderCB, &QCheckBox::toggled, this, &PrintInfoWindow::PrintborderCB_Action);
    connect(NumWordsCB, &QCheckBox::toggled, this, &PrintInfoWindow::NumWordsCB_Action);
}

bool PrintInfoWindow::DefaultInstructionsAvailable() const
{
    return Globals::PrintData && Globals::SamplePrintData && !Globals::SamplePrintData->InstructionText.isEmpty();
}

void PrintInfoWindow::ShowInstructions()
{
    const bool useDefault = UseDefaultCheckBox->isChecked();
    InstructionsEditField->setReadOnly(useDefault);
    const QString text = useDefault && DefaultInstructionsAvailable() ? Globals::SamplePrintData->InstructionText
                                                                      : m_userInstructions;
    if (InstructionsEditField->toPlainText() != text)
        InstructionsEditField->setPlainText(text);
}

void PrintInfoWindow::Event_Open()
{
    m_openPrintborder = Globals::printborder;
    m_openNumwords = Globals::numwords;

    // The texts come from the worksheet texts whenever they exist; the style's
    // defaults only stand in for the instructions while that box is ticked.
    if (const PrintDataClass *data = Globals::PrintData.get()) {
        TitleEditField->setText(data->TitleText);
        AuthorEditField->setText(data->AuthorText);
        m_userInstructions = data->InstructionText;
    }
    {
        const QSignalBlocker block(UseDefaultCheckBox);
        UseDefaultCheckBox->setChecked(Globals::UseDefaultInstructions);
    }
    ShowInstructions();

    const int height = m_missingWords ? kTallHeight : kShortHeight;
    setFixedSize(510, height);
    for (QLabel *label : MissingWordLabel)
        label->setVisible(m_missingWords);
    for (int j = 0; j < 3; ++j) {
        WordOptionsRadioButton[j]->setVisible(m_missingWords);
        if (m_missingWords && j == Printing::MissingWordDisplayOptions)
            WordOptionsRadioButton[j]->setChecked(true);
    }
    const int buttonsTop = m_missingWords ? 416 : 300;
    CancelPushButton->move(CancelPushButton->x(), buttonsTop);
    DonePushButton->move(DonePushButton->x(), buttonsTop);

    PrintborderCB->setChecked(Globals::printborder);
    NumWordsCB->setChecked(Globals::numwords);
}

void PrintInfoWindow::UseDefaultCheckBox_Action()
{
    // Ticking keeps what the user has typed, so unticking brings it back.
    if (UseDefaultCheckBox->isChecked() && !InstructionsEditField->isReadOnly())
        m_userInstructions = InstructionsEditField->toPlainText();
    ShowInstructions();
}

void PrintInfoWindow::PrintborderCB_Action()
{
    Globals::printborder = PrintborderCB->isChecked();
}

void PrintInfoWindow::NumWordsCB_Action()
{
    Globals::numwords = NumWordsCB->isChecked();
    const QStringList samples = GapSamples(Globals::numwords);
    for (int j = 0; j < 3; ++j)
        MissingWordLabel[j + 1]->setText(samples[j]);
}

void PrintInfoWindow::DonePushButton_Action()
{
    // The gap format is offered only for the standard cloze styles; hidden controls
    // keep the format in force.
    if (m_missingWords) {
        for (int j = 0; j < 3; ++j) {
            if (WordOptionsRadioButton[j]->isChecked()) {
                Printing::MissingWordDisplayOptions = j;
                break;
            }
        }
    }
    if (PrintDataClass *data = Globals::PrintData.get()) {
        data->TitleText = TitleEditField->text();
        data->AuthorText = AuthorEditField->text();
        // While the default instructions are on, the field shows the style's text;
        // the user's own instructions are kept for when they are turned off.
        data->InstructionText =
            UseDefaultCheckBox->isChecked() ? m_userInstructions : InstructionsEditField->toPlainText();
    }
    Globals::UseDefaultInstructions = UseDefaultCheckBox->isChecked();
    Globals::printborder = PrintborderCB->isChecked();
    Globals::numwords = NumWordsCB->isChecked();
    accept();
}

void PrintInfoWindow::CancelPushButton_Action()
{
    reject();
}

// Cancel and Escape: the two switches go back to what they were at opening; nothing
// else was stored.
void PrintInfoWindow::reject()
{
    Globals::printborder = m_openPrintborder;
    Globals::numwords = m_openNumwords;
    QDialog::reject();
}
