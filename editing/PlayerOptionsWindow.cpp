#include "editing/PlayerOptionsWindow.h"

#include "editing/MainWindow.h"
#include "resources/texts/AppTexts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PlayerOptionsWindow::PlayerOptionsWindow(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(AppTexts::kOptionsPlayer());
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(AppTexts::kOptionsPlayer1(), this);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(AppTexts::kDone(), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(420, 160);
}

void PlayerOptionsWindow::ShowModalWithin(QWidget *parent)
{
    PlayerOptionsWindow dialog(parent ? parent : MainWindow::instance());
    dialog.exec();
}
