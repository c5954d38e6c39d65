#pragma once

#include "ManualSource.h"

#include <QByteArray>
#include <QString>

// Lays a manual out on A4 pages and returns the PDF: a title page, the table of
// contents, then the body with a running header and page numbers. Every chapter
// (level-one heading) starts on a new page. Needs a QGuiApplication for fonts.
class ManualRenderer
{
public:
    // Returns false (with a reason) when the PDF could not be produced.
    static bool render(const ManualSource &source, QByteArray *pdf, int *pageCount, QString *error);
};
