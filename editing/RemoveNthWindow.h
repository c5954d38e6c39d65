#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

// The remove-every-Nth-word dialog: "Remove every [7] th word from the passage."
// Done marks every Nth candidate word of the passage as a gap; Cancel changes nothing.
// Each opening starts from the defaults ("7", "th").
class RemoveNthWindow : public QDialog
{
    Q_OBJECT
public:
    explicit RemoveNthWindow(QWidget *parent = nullptr);

    // Opens a fresh dialog modally over `parent` (the main window when null) and
    // discards it when it closes.
    static void ShowModalWithin(QWidget *parent = nullptr);

    // The number at the start of a text, read as a decimal value and truncated toward
    // zero; 0 when the text does not begin with a number. Values beyond the 64-bit
    // range are clamped to the largest magnitude of their sign.
    static int64_t ParseN(const QString &text);
    // The ordinal suffix shown after the number: "st", "nd", "rd" or "th".
    static QString OrdinalSuffix(const QString &text);

    QPushButton *DonePushButton = nullptr;
    QPushButton *CancelPushButton = nullptr;
    QLineEdit *NthEditField = nullptr;
    QLabel *StaticText5 = nullptr;
    QLabel *Label = nullptr;
    QLabel *Label1 = nullptr;

    void DonePushButton_Action();
    void CancelPushButton_Action();
    void NthEditField_TextChange();

private:
    void UpdateLabel();
};
