#include "printing/dialogs/PrintInfoWindow.h"

void PrintInfoWindow::ShowModalWithin(QWidget *, bool)
{
}
