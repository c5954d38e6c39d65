/*
 * Carries out an Edit menu command on a given widget, or on the one with keyboard focus. The
 * widget is first resolved: an editable combo box stands for its line edit. A disabled or unknown
 * widget is refused. A QLineEdit is handled directly, while QPlainTextEdit and QTextEdit share one
 * template pair. perform() always asks canPerform() first, so every command runs only under the
 * same checks that decide whether its menu item is enabled.
 */
#include "app/EditCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace EditCommands {

namespace {
bool clipboardHasText()
{
    const QMimeData *m = QGuiApplication::clipboard()->mimeData();
    return m && m->hasText();
}

// A non-editable combo box resolves to null, so every command is refused for it rather than
// falling through to the type checks below.
QWidget *resolve(QWidget *w)
{
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->isEditable() ? combo->lineEdit() : nullptr;
    return w;
}

// QPlainTextEdit and QTextEdit offer the same editing calls under the same names.
template <typename TextArea>
bool canPerformInTextArea(Command c, TextArea *e)
{
    const bool editable = !e->isReadOnly();
    const bool sel = e->textCursor().hasSelection();
    switch (c) {
    case Undo: return editable && e->document()->isUndoAvailable();
    case Cut: return editable && sel;
    case Copy: return sel;
    case Paste: return editable && e->canPaste();
    case Clear: return editable && sel;
    }
    return false;
}

template <typename TextArea>
void performInTextArea(Command c, TextArea *e)
{
    switch (c) {
    case Undo: e->undo(); break;
    case Cut: e->cut(); break;
    case Copy: e->copy(); break;
    case Paste: e->paste(); break;
    // Clear deletes only the selection, which canPerformInTextArea requires before allowing it.
    case Clear: e->textCursor().removeSelectedText(); break;
    }
}
} // namespace

bool canPerform(Command c)
{
    return canPerform(c, QApplication::focusWidget());
}

bool canPerform(Command c, QWidget *field)
{
    field = resolve(field);
    if (!field || !field->isEnabled())
        return false;
    if (auto *e = qobject_cast<QLineEdit *>(field)) {
        const bool editable = !e->isReadOnly();
        switch (c) {
        case Undo: return editable && e->isUndoAvailable();
        // Cut and Copy need the Normal echo mode, so a field that masks or hides its text never
        // hands that text to the clipboard.
        case Cut: return editable && e->hasSelectedText() && e->echoMode() == QLineEdit::Normal;
        case Copy: return e->hasSelectedText() && e->echoMode() == QLineEdit::Normal;
        // A line edit has no canPaste(), so Paste is allowed whenever the clipboard offers any
        // text.
        case Paste: return editable && clipboardHasText();
        case Clear: return editable && e->hasSelectedText();
        }
    }
    if (auto *e = qobject_cast<QPlainTextEdit *>(field))
        return canPerformInTextArea(c, e);
    if (auto *e = qobject_cast<QTextEdit *>(field))
        return canPerformInTextArea(c, e);
    return false;
}

void perform(Command c)
{
    perform(c, QApplication::focusWidget());
}

void perform(Command c, QWidget *field)
{
    if (!canPerform(c, field))
        return;
    // canPerform resolved its own copy of the pointer, so the combo box is resolved again here
    // before dispatching.
    field = resolve(field);
    if (auto *e = qobject_cast<QLineEdit *>(field)) {
        switch (c) {
        case Undo: e->undo(); break;
        case Cut: e->cut(); break;
        case Copy: e->copy(); break;
        case Paste: e->paste(); break;
        // del() removes the selected text; canPerform has already required a selection.
        case Clear: e->del(); break;
        }
        return;
    }
    if (auto *e = qobject_cast<QPlainTextEdit *>(field))
        performInTextArea(c, e);
    else if (auto *e = qobject_cast<QTextEdit *>(field))
        performInTextArea(c, e);
}

} // namespace EditCommands
