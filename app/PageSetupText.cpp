/*
 * Turns a page layout and a printer name into one line of semicolon-separated key=value fields
 * headed by a fixed tag, and turns such a line back into them. fromLayout and fromPrinter write
 * the line. parse checks the tag, every field's range and the page size before it rebuilds a
 * QPageLayout. apply runs parse first and then hands the result to the printer, switching printers
 * only to one that is installed. applyLayout falls back to setting the parts one by one when the
 * printer refuses the whole layout.
 */
#include "app/PageSetupText.h"

#include <QHash>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>
#include <QUrl>
#include <cmath>

namespace PageSetupText {

namespace {
// The first field must equal this text exactly; parse rejects any other first field.
const QString kMagic = QStringLiteral("OblentaPageSetup/1");

QString enc(const QString &s)
{
    // Percent-encoding keeps any ';', '=' or ',' inside a name from being read as a separator, and
    // its output is ASCII, so fromLatin1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

QString dec(const QString &s)
{
    return QUrl::fromPercentEncoding(s.toLatin1());
}

QString num(double v)
{
    return QString::number(v, 'g', 17);
}

bool finite(double v, double lo, double hi)
{
    // NaN and the infinities fail isfinite, so they fail whatever the bounds are.
    return std::isfinite(v) && v >= lo && v <= hi;
}
} // namespace

QString fromLayout(const QPageLayout &layout, const QString &printerName)
{
    const QPageSize size = layout.pageSize();
    // A size with no valid definition writes the width and height of an invalid QSizeF (-1 each);
    // parse reads w and h only for a custom size.
    const QSizeF pt = size.definitionSize().isValid() ? size.size(QPageSize::Point) : QSizeF();
    const QMarginsF m = layout.margins();
    QStringList parts;
    parts << kMagic << QStringLiteral("printer=") + enc(printerName)
          << QStringLiteral("size=") + QString::number(int(size.id())) << QStringLiteral("w=") + num(pt.width())
          << QStringLiteral("h=") + num(pt.height()) << QStringLiteral("name=") + enc(size.name())
          << QStringLiteral("orientation=") + QString::number(int(layout.orientation()))
          << QStringLiteral("units=") + QString::number(int(layout.units()))
          << QStringLiteral("margins=") + num(m.left()) + QLatin1Char(',') + num(m.top()) + QLatin1Char(',')
                 + num(m.right()) + QLatin1Char(',') + num(m.bottom());
    return parts.join(QLatin1Char(';'));
}

QString fromPrinter(const QPrinter &printer)
{
    return fromLayout(printer.pageLayout(), printer.printerName());
}

bool parse(const QString &text, QPageLayout &layout, QString &printerName)
{
    // trimmed drops a trailing line end. Splitting never yields an empty list (an empty text gives
    // one empty part), so the tag comparison is what rejects a blank text.
    const QStringList parts = text.trimmed().split(QLatin1Char(';'));
    if (parts.isEmpty() || parts.first() != kMagic)
        return false;
    QHash<QString, QString> v;
    for (int i = 1; i < parts.size(); ++i) {
        const int eq = parts.at(i).indexOf(QLatin1Char('='));
        // A part with no '=' or an empty key is skipped; for a repeated key, insert keeps the last
        // value.
        if (eq > 0)
            v.insert(parts.at(i).left(eq), parts.at(i).mid(eq + 1));
    }
    bool ok = false;
    const int id = v.value(QStringLiteral("size")).toInt(&ok);
    // A missing size field gives an empty string, which toInt does not accept, so the text is
    // rejected.
    if (!ok || id < 0 || id > int(QPageSize::LastPageSize))
        return false;
    const double w = v.value(QStringLiteral("w")).toDouble();
    const double h = v.value(QStringLiteral("h")).toDouble();
    const int orientation = v.value(QStringLiteral("orientation")).toInt(&ok);
    if (!ok || (orientation != 0 && orientation != 1))
        return false;
    const int units = v.value(QStringLiteral("units")).toInt(&ok);
    if (!ok || units < 0 || units > int(QPageLayout::Cicero))
        return false;
    const QStringList ms = v.value(QStringLiteral("margins")).split(QLatin1Char(','));
    if (ms.size() != 4)
        return false;
    double mv[4];
    for (int i = 0; i < 4; ++i) {
        mv[i] = ms.at(i).toDouble(&ok);
        // For example, "10,10,10" has three parts and is already rejected at the count check; "-1"
        // or "nan" fails the range check here.
        if (!ok || !finite(mv[i], 0, 100000))
            return false;
    }
    // A size is read back as it was written: a custom size keeps its measurements
    // (Qt would otherwise move one close to a standard size onto it), and a standard
    // size keeps the name it was given, as Qt keeps the name of a custom size that it
    // finds to be a standard one.
    const QString name = dec(v.value(QStringLiteral("name")));
    const QPageSize::PageSizeId sizeId = QPageSize::PageSizeId(id);
    QPageSize size;
    if (sizeId == QPageSize::Custom) {
        if (!finite(w, 1, 100000) || !finite(h, 1, 100000))
            return false;
        // ExactMatch keeps the stored point measurements instead of snapping them to a nearby
        // standard size.
        size = QPageSize(QSizeF(w, h), QPageSize::Point, name, QPageSize::ExactMatch);
    } else if (name.isEmpty() || name == QPageSize::name(sizeId)) {
        size = QPageSize(sizeId);
    } else {
        // A standard size stored under another name is rebuilt from that size's own definition,
        // keeping the stored name.
        size = QPageSize(QPageSize::definitionSize(sizeId), QPageSize::definitionUnits(sizeId), name,
                         QPageSize::ExactMatch);
    }
    if (!size.isValid())
        return false;
    layout = QPageLayout(size, QPageLayout::Orientation(orientation), QMarginsF(mv[0], mv[1], mv[2], mv[3]),
                         QPageLayout::Unit(units));
    printerName = dec(v.value(QStringLiteral("printer")));
    // layout has already been assigned at this point, so an invalid result returns false with
    // layout changed.
    return layout.isValid();
}

void applyLayout(const QPageLayout &layout, QPrinter &printer)
{
    // A printer that refuses the layout as a whole (margins beyond what it can print)
    // still takes its paper, orientation and margins one by one.
    if (!printer.setPageLayout(layout)) {
        // Order matters: the paper comes first, so the orientation and margins apply to the new
        // paper. The margins keep the layout's units.
        printer.setPageSize(layout.pageSize());
        printer.setPageOrientation(layout.orientation());
        printer.setPageMargins(layout.margins(), layout.units());
    }
}

bool apply(const QString &text, QPrinter &printer)
{
    QPageLayout layout;
    QString name;
    if (!parse(text, layout, name))
        return false;
    // A printer that is not installed leaves the current printer in place, but the layout is still
    // applied.
    if (!name.isEmpty() && QPrinterInfo::availablePrinterNames().contains(name))
        printer.setPrinterName(name);
    applyLayout(layout, printer);
    return true;
}

} // namespace PageSetupText
