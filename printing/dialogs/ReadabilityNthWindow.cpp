#include "printing/dialogs/ReadabilityNthWindow.h"

void ReadabilityNthWindow::ShowModalWithin(QWidget *)
{
}
