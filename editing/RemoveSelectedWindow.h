#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The remove-a-word dialog: every candidate word equal to the typed word becomes a
// gap, with or without regard to letter case. Cancel changes nothing. Each opening
// starts from the defaults (empty word, case-sensitive search checked).
class RemoveSelectedWindow : public QDialog
{
    Q_OBJECT
public:
    explicit RemoveSelectedWindow(QWidget *parent = nullptr);

    // Opens a fresh dialog modally over `parent` (the main window when null) and
    // discards it when it closes.
    static void ShowModalWithin(QWidget *parent = nullptr);

    QPushButton *DonePushButton = nullptr;
    QPushButton *CancelPushButton = nullptr;
    QLineEdit *WordEditField = nullptr;
    QLabel *StaticText5 = nullptr;
    QCheckBox *CaseSensitiveCheckBox = nullptr;

    void DonePushButton_Action();
    void CancelPushButton_Action();
};
