#pragma once

// Shared helpers of the printing dialog tests: driving a modal dialog without
// waiting on it, and optional pictures of the dialogs for a look by hand.

#include "ScriptedUiServices.h"

#include <QApplication>
#include <QDir>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace DialogTestSupport {

// The scripted services of the running test program.
ScriptedUiServices &Ui();

// The interval Printing::NthWord held when the test program started.
int64_t NthWordAtStart();

// Runs `act` on the next modal dialog of class D as soon as it is up (the dialog that
// the entry point under test opens with exec()). A dialog that `act` leaves open is
// rejected, so a test that goes wrong never waits; `leftOpen` tells.
template <class D>
void OnNextDialog(std::function<void(D *)> act, bool *leftOpen = nullptr, int tries = 200)
{
    QTimer::singleShot(0, [act, leftOpen, tries] {
        D *dialog = qobject_cast<D *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            if (tries > 0)
                OnNextDialog<D>(act, leftOpen, tries - 1);
            return;
        }
        QPointer<D> guard(dialog);
        act(dialog);
        if (guard && guard->isVisible()) {
            if (leftOpen)
                *leftOpen = true;
            guard->reject();
        }
    });
}

// When OBLENTA_DIALOG_SHOTS names a folder, writes a picture of the widget there as
// <name>.png (a hand check of the dialogs' looks); otherwise does nothing.
void Shoot(QWidget *widget, const QString &name);

} // namespace DialogTestSupport

// The test classes of this program: one per window, the printed worksheet, and the
// captions in every language.
QObject *NewReadabilityDialogTests();
QObject *NewPrintInfoDialogTests();
QObject *NewChangeFormatDialogTests();
QObject *NewPrintPreviewTests();
QObject *NewDialogsPrintTests();
QObject *NewPrintingDialogsFitTests();
