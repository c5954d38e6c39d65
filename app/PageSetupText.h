#pragma once

#include <QPageLayout>
#include <QString>

class QPrinter;

// The page setup as text, as the preferences file stores it: the page layout (page
// size, orientation, margins and their units) and the printer's name, on one line:
//   OblentaPageSetup/1;printer=<name>;size=<id>;w=<pt>;h=<pt>;name=<page name>;
//   orientation=<0|1>;units=<id>;margins=<left>,<top>,<right>,<bottom>
// Names are percent-encoded. Applied to a new printer, the text gives the same
// settings back.
namespace PageSetupText {

QString fromLayout(const QPageLayout &layout, const QString &printerName);
QString fromPrinter(const QPrinter &printer);
// Reads a text written by fromLayout. False (and nothing changed) for a text that
// is not a page setup of this form or holds values out of range.
bool parse(const QString &text, QPageLayout &layout, QString &printerName);
// Applies the text to a printer: its page layout, and the printer's name when a
// printer of that name is installed. False when the text could not be read.
bool apply(const QString &text, QPrinter &printer);
// Gives a printer a page layout; one the printer refuses as a whole is given part by
// part (paper, orientation, margins).
void applyLayout(const QPageLayout &layout, QPrinter &printer);

} // namespace PageSetupText
