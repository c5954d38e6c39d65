#pragma once

class QWidget;

// The standard editing commands of the Edit menu, carried out by the text field or
// text area that has the keyboard focus (Qt does not route menu commands to it).
namespace EditCommands {

enum Command { Undo, Cut, Copy, Paste, Clear };

// True when the focused field can carry out the command now.
bool canPerform(Command c);
bool canPerform(Command c, QWidget *field);
// Carries it out on the focused field; nothing happens when it cannot.
void perform(Command c);
void perform(Command c, QWidget *field);

} // namespace EditCommands
