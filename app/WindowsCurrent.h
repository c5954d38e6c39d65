#pragma once

#include <QAction>

// An entry of the Window menu. A new entry is named "WindowsCurrent", is
// automatically enabled, has index 0, reads "Current", is visible, has no shortcut,
// and is installed at the end of the Window menu of the menu bar.
class WindowsCurrent : public QAction
{
    Q_OBJECT
public:
    explicit WindowsCurrent(QObject *parent = nullptr);
};
