#include "printing/dialogs/ChangeFormatWindow.h"

void ChangeFormatWindow::ShowModalWithin(QWidget *)
{
}
