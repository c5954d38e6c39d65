#pragma once

// The print preview window. Not part of this version yet: nothing opens it, and
// closing it only keeps the application's flag consistent.
class PrintPreviewWindow
{
public:
    static void CloseWindow();
};
