#pragma once

#include <QDialog>

// The player-options dialog. For now a placeholder that only offers Done.
class PlayerOptionsWindow : public QDialog
{
    Q_OBJECT
public:
    explicit PlayerOptionsWindow(QWidget *parent = nullptr);

    // Opens a fresh dialog modally over `parent` (the main window when null).
    static void ShowModalWithin(QWidget *parent = nullptr);
};
