/*
 * Builds the Window menu's "Current" action, giving it its object name, properties, label,
 * visibility and an empty shortcut, then hands it to the menu bar to install.
 */
#include "app/WindowsCurrent.h"

#include "app/MainMenuBar.h"

#include <QKeySequence>

WindowsCurrent::WindowsCurrent(QObject *parent)
    : QAction(parent)
{
    setObjectName(QStringLiteral("WindowsCurrent"));
    setProperty("AutoEnabled", true);
    setProperty("Index", 0);
    setText(QStringLiteral("Current"));
    setVisible(true);
    setShortcut(QKeySequence());
    // Installation comes last, so the menu bar receives the action with all its settings already
    // in place.
    MainMenuBar::instance()->installWindowsCurrent(this);
}
