#pragma once

#include <QString>

// The About box. Not part of this version yet: showing it tells the user the
// program's name and version and that the full About box is not available.
class AboutWindow
{
public:
    static void ShowWindow();
    static QString PlaceholderText();
};
