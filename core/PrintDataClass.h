#pragma once

#include <QString>

// The worksheet texts. Never stored in a cloze document.
class PrintDataClass
{
public:
    QString TitleText;
    QString SecTitleText;
    QString LastText;   // kept with the others; nothing sets or reads it
    QString InstructionText;
    QString BodyText;   // kept with the others; nothing sets or reads it
    QString AuthorText;
};
