#pragma once

#include <QImage>
#include <QString>
#include <QVector>

// The pictures of a manual. A picture stands on a line of its own, from its first
// column:
//
//   ![The main window](main-window)
//   ![Page 1 of a Style One worksheet](worksheet-01 "60%")
//
// The name is a picture in the pictures folder ("<name>.png"), the text in brackets
// its caption; the optional "N%" keeps it within that part of the page width. A picture
// is drawn at its own size (from the resolution stored in the file) and never wider
// than the page or taller than most of it.
struct ManualFigure
{
    QString name;
    QString caption;
    int widthPercent = 100;
    QImage image;
};

namespace ManualFigures {

// Takes the picture lines out of the Markdown text: each becomes a paragraph of its
// own holding only placeholder(i), and its picture is read from the folder. Fails,
// naming the line, when a picture is missing or unreadable, when no folder was given,
// or when a picture is written inside other text.
bool extract(const QString &markdown, const QString &folder, QString *outMarkdown,
             QVector<ManualFigure> *figures, QString *error);

// The text that stands for picture i until the renderer puts the picture in its place.
QString placeholder(int index);

} // namespace ManualFigures
