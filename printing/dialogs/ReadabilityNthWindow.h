#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;
class QRadioButton;

// The readability dialog: every 5th or every 7th candidate word becomes a gap on the
// Readability Measure worksheet. Apply stores the choice in Printing::NthWord.
//
// "Remove every" (5th) (7th) "word for readability measure."
//
// The dialog opens on the interval in force, and Cancel, Escape and the close box
// leave that interval, so the worksheet never loses its interval to a cancelled
// dialog.
class ReadabilityNthWindow : public QDialog
{
    Q_OBJECT
public:
    explicit ReadabilityNthWindow(QWidget *parent = nullptr);

    // Opens a fresh dialog modally over `parent` and returns when it has closed.
    static void ShowModalWithin(QWidget *parent);

    // The interval a dialog opens on for a stored interval: 7 for 7, 5 for anything
    // else (5, or a value no dialog could have stored).
    static int64_t IntervalInForce(int64_t nthWord);

    // The interval chosen while the dialog is open: 5 or 7.
    int64_t nth = 5;

    QPushButton *DonePushButton = nullptr;
    QPushButton *CancelPushButton = nullptr;
    QRadioButton *WordRadioButton[2] = {nullptr, nullptr};
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;

    void DonePushButton_Action();
    void CancelPushButton_Action();
    void WordRadioButton_Action(int index);

    // Cancel, Escape and the close box.
    void reject() override;

protected:
    void Event_Open();

private:
    void CreateControls();
};
