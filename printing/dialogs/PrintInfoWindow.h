#pragma once

#include <QDialog>

// The print information dialog: title, author and instructions of the worksheet,
// default instructions, border, word numbering and (for the standard cloze styles)
// the gap format.
class PrintInfoWindow : public QDialog
{
    Q_OBJECT
public:
    // Opens a fresh dialog modally over `parent` and returns when it has closed.
    // `missingWords` is the layout editor's MissingWords: the gap-format controls are
    // offered only when it is true.
    static void ShowModalWithin(QWidget *parent, bool missingWords);
};
