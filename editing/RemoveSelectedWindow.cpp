/*
 * Builds the fixed-size modal dialog for removing a typed word from the passage. Done hands the
 * field's text and the case-sensitive flag to the main window's RemoveSpecificWord and closes the
 * dialog; Cancel closes it without that call. ShowModalWithin builds a fresh dialog each time, so
 * every opening starts from an empty field and a checked box.
 */
#include "editing/RemoveSelectedWindow.h"

#include "editing/MainWindow.h"
#include "resources/texts/AppTexts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

RemoveSelectedWindow::RemoveSelectedWindow(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Remove Selected Word"));
    // Only a title bar is asked for, with no close box, so the dialog is left through Done, Cancel
    // or Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(378, 203);
    setModal(true);

    DonePushButton = new QPushButton(AppTexts::kDone(), this);
    DonePushButton->setGeometry(278, 163, 80, 20);
    // As the default button, Done is pressed by Return typed in the word field.
    DonePushButton->setDefault(true);
    DonePushButton->setAutoDefault(true);
    CancelPushButton = new QPushButton(AppTexts::kCancel(), this);
    CancelPushButton->setGeometry(186, 163, 80, 20);
    CancelPushButton->setAutoDefault(false);
    WordEditField = new QLineEdit(this);
    WordEditField->setGeometry(20, 70, 338, 22);
    StaticText5 = new QLabel(AppTexts::kRemoveWord(), this);
    StaticText5->setGeometry(20, 20, 338, 38);
    StaticText5->setTextFormat(Qt::PlainText);
    StaticText5->setWordWrap(true);
    CaseSensitiveCheckBox = new QCheckBox(AppTexts::kRemoveWord1(), this);
    CaseSensitiveCheckBox->setGeometry(20, 113, 314, 22);
    CaseSensitiveCheckBox->setChecked(true);

    setTabOrder(DonePushButton, CancelPushButton);
    setTabOrder(CancelPushButton, WordEditField);
    setTabOrder(WordEditField, CaseSensitiveCheckBox);

    // Buttons take no keyboard focus on the desktop the dialog was designed for, so
    // typing goes straight into the field.
    WordEditField->setFocus(Qt::OtherFocusReason);

    connect(DonePushButton, &QPushButton::clicked, this, &RemoveSelectedWindow::DonePushButton_Action);
    connect(CancelPushButton, &QPushButton::clicked, this, &RemoveSelectedWindow::CancelPushButton_Action);
}

void RemoveSelectedWindow::ShowModalWithin(QWidget *parent)
{
    // The dialog lives on the stack: exec blocks until Done or Cancel, and the dialog is destroyed
    // on return.
    RemoveSelectedWindow dialog(parent ? parent : MainWindow::instance());
    dialog.exec();
}

void RemoveSelectedWindow::DonePushButton_Action()
{
    // The field's text goes on as typed, an empty one included.
    MainWindow::instance()->RemoveSpecificWord(WordEditField->text(), CaseSensitiveCheckBox->isChecked());
    accept();
}

void RemoveSelectedWindow::CancelPushButton_Action()
{
    reject();
}
