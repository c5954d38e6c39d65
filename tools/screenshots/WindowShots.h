#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QWidget;

// Pictures of the program's windows as a teacher meets them, taken offscreen from the
// running program (an App with its main window, opened on a sample document): each
// window is opened through the program's own code, grabbed, and closed again. Every
// picture goes to the sink under its name; the manuals name the pictures the same way.
class WindowShots
{
public:
    using Sink = std::function<bool(const QString &name, const QImage &picture)>;

    explicit WindowShots(Sink sink);

    // Opens a cloze document as the desktop hands one to the program.
    bool openDocument(const QString &file, QString *error);

    // Every window in turn; false (with the reason) when a window could not be taken.
    bool takeAll(QString *error);

    // The picture of a widget as it is drawn on screen, within a thin grey edge.
    static QImage grabbed(QWidget *window);

    // Lets the event loop run what is waiting: layouts, paints, queued calls.
    static void settle();

private:
    bool take(const QString &name, QWidget *window);
    bool takeMenus();
    bool takeMenu(const QString &name, const QString &menuName);
    bool takeEditingWindows();
    bool takeSmallWindows();
    bool takeLayoutEditor();

    Sink m_sink;
    QString m_error;
};
