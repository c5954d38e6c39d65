#pragma once

#include <QDialog>

// The readability dialog: every 5th or every 7th candidate word becomes a gap on the
// Readability Measure worksheet. Apply stores the choice in Printing::NthWord.
class ReadabilityNthWindow : public QDialog
{
    Q_OBJECT
public:
    // Opens a fresh dialog modally over `parent` and returns when it has closed.
    static void ShowModalWithin(QWidget *parent);
};
