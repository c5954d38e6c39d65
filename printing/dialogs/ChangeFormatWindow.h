#pragma once

#include <QDialog>

// The worksheet text-formats dialog: font, size, bold, italic and underline of the
// header, instruction and body formats, and the word-list column count.
class ChangeFormatWindow : public QDialog
{
    Q_OBJECT
public:
    // Opens a fresh dialog modally over `parent` and returns when it has closed,
    // saved or cancelled.
    static void ShowModalWithin(QWidget *parent);
};
