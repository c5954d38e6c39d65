#pragma once

#include <QString>

// The worksheet layout editor, from which worksheets are printed. Not part of this
// version yet: its entry points tell the user so.
class LayoutEditorWindow
{
public:
    // Shows the layout editor modally, as a window of its own, and returns when it
    // has closed. For now: a message that the feature is not available.
    static void ShowModal();
    // Closes the layout editor when it is open.
    static void CloseWindow();
    // The text shown instead of the layout editor.
    static QString NotAvailableMessage();
};
