#include "editing/RemoveNthWindow.h"

#include "editing/MainWindow.h"
#include "resources/texts/AppTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>
#include <limits>

RemoveNthWindow::RemoveNthWindow(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Remove Nth Word"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(471, 127);
    setModal(true);

    DonePushButton = new QPushButton(AppTexts::kDone(), this);
    DonePushButton->setGeometry(371, 87, 80, 20);
    DonePushButton->setDefault(true);
    DonePushButton->setAutoDefault(true);
    CancelPushButton = new QPushButton(AppTexts::kCancel(), this);
    CancelPushButton->setGeometry(279, 87, 80, 20);
    CancelPushButton->setAutoDefault(false);
    NthEditField = new QLineEdit(QStringLiteral("7"), this);
    NthEditField->setGeometry(165, 53, 40, 22);
    NthEditField->setAlignment(Qt::AlignCenter);
    StaticText5 = new QLabel(AppTexts::kRemove(), this);
    StaticText5->setGeometry(20, 53, 133, 22);
    StaticText5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label = new QLabel(QStringLiteral("th"), this);
    Label->setGeometry(208, 53, 137, 22);
    Label1 = new QLabel(AppTexts::kRemove1(), this);
    Label1->setGeometry(228, 53, 223, 22);
    for (QLabel *label : {StaticText5, Label, Label1})
        label->setTextFormat(Qt::PlainText);

    setTabOrder(DonePushButton, CancelPushButton);
    setTabOrder(CancelPushButton, NthEditField);

    // Buttons take no keyboard focus on the desktop the dialog was designed for, so
    // typing goes straight into the field, replacing the number.
    NthEditField->setFocus(Qt::OtherFocusReason);
    NthEditField->selectAll();

    connect(DonePushButton, &QPushButton::clicked, this, &RemoveNthWindow::DonePushButton_Action);
    connect(CancelPushButton, &QPushButton::clicked, this, &RemoveNthWindow::CancelPushButton_Action);
    connect(NthEditField, &QLineEdit::textChanged, this, &RemoveNthWindow::NthEditField_TextChange);

    UpdateLabel();
}

void RemoveNthWindow::ShowModalWithin(QWidget *parent)
{
    RemoveNthWindow dialog(parent ? parent : MainWindow::instance());
    dialog.exec();
}

int64_t RemoveNthWindow::ParseN(const QString &text)
{
    // Leading blanks are skipped, then an optional sign, digits with an optional
    // fraction and an optional exponent; whatever follows is ignored.
    static const QRegularExpression number(
        QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0;
    // An exponent beyond the range of a double gives an infinite value, one below
    // it zero; both are handled by the clamp and the truncation below.
    const double value = QLocale::c().toDouble(match.captured(1));
    if (std::isnan(value))
        return 0;
    constexpr int64_t largest = std::numeric_limits<int64_t>::max();
    if (std::isinf(value))
        return value < 0 ? -largest : largest;
    const double truncated = std::trunc(value);
    // 2^63 is the first double above the int64 range; clamp symmetrically so that the
    // magnitude of a negative N always fits.
    if (truncated >= 9223372036854775807.0)
        return largest;
    if (truncated <= -9223372036854775807.0)
        return -largest;
    return static_cast<int64_t>(truncated);
}

QString RemoveNthWindow::OrdinalSuffix(const QString &text)
{
    if (text == QLatin1String("1"))
        return QStringLiteral("st");
    if (text == QLatin1String("2"))
        return QStringLiteral("nd");
    if (text == QLatin1String("3"))
        return QStringLiteral("rd");
    return QStringLiteral("th");
}

void RemoveNthWindow::UpdateLabel()
{
    Label->setText(OrdinalSuffix(NthEditField->text()));
}

void RemoveNthWindow::NthEditField_TextChange()
{
    UpdateLabel();
}

void RemoveNthWindow::DonePushButton_Action()
{
    const int64_t n = ParseN(NthEditField->text());
    MainWindow::instance()->RemoveNthWord(n);
    accept();
}

void RemoveNthWindow::CancelPushButton_Action()
{
    reject();
}
