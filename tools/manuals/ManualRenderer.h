#pragma once

#include "ManualFigures.h"
#include "ManualSource.h"

#include <QByteArray>
#include <QString>

// Lays a manual out on A4 pages and returns the PDF: a title page, the table of
// contents, then the body with a running header and page numbers. Every chapter
// (level-one heading) starts on a new page; each picture stands centred above its
// caption and is kept on one page with it. Needs a QGuiApplication for fonts.
class ManualRenderer
{
public:
    // Returns false (with a reason) when the PDF could not be produced.
    // `figures` are the pictures ManualFigures::extract took out of the source's text.
    static bool render(const ManualSource &source, const QVector<ManualFigure> &figures, QByteArray *pdf,
                       int *pageCount, QString *error);
};
