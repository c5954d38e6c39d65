#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// One drawing operation as the worksheet renderer issued it, in points on the full
// sheet. Kept only while a recorder is attached (tests, the layout checks).
struct PrintDrawCall
{
    enum Kind { Text, WrappedText, Line, FillRect, RoundRect, Picture, NewPage };
    Kind kind = Text;
    int page = 0;           // 0-based page on which it was drawn
    QString text;           // Text, WrappedText
    QPointF p1, p2;         // Text/WrappedText: baseline start in p1; Line: both ends
    QRectF rect;            // FillRect, RoundRect, Picture; WrappedText: x, baseline, width
    QString font;           // family as asked for
    double size = 0.0;      // point size
    bool bold = false, italic = false, underline = false;
    QColor color;
    double penWidth = 1.0;
};

// The drawing context of a printed worksheet page.
//
// Everything is in points (1/72 inch) on the full sheet, whatever the device: the
// device is mapped to points once, when the context is made, so that fonts and
// lengths come out the same on a 1200-dpi printer, in a PDF and on a preview. Text is
// measured by one helper at a fixed reference resolution, so layout does not depend
// on the device either. Drawing is clipped to the device's printable area.
//
// Font, colour and pen are settable state, as on any drawing context; they apply to
// the operations that follow.
//
// A worksheet measures and draws tens of thousands of short texts in a handful of text
// formats, so each format is made once (its fonts and metrics) and keeps the widths it
// has measured and the glyphs it has laid out, and a device is told only what changes
// between two texts: the position always, the font and the pen when they differ from
// the last text's.
class PrintGraphics
{
public:
    // Draws on a paged device (QPrinter, QPdfWriter). Painting on the device starts
    // with the first drawing operation (or Begin()), so a context used only to measure
    // (the worksheet builder) or a run that draws nothing opens no page.
    explicit PrintGraphics(QPagedPaintDevice *device);
    // Draws through a painter that the caller has set up so that one unit is one point
    // of a page of the given size (a preview). NextPage() starts no page.
    PrintGraphics(QPainter *painter, QSizeF pagePoints);
    // Draws nothing: only measures and, with a recorder attached, records.
    explicit PrintGraphics(QSizeF pagePoints);
    ~PrintGraphics();

    PrintGraphics(const PrintGraphics &) = delete;
    PrintGraphics &operator=(const PrintGraphics &) = delete;

    // Starts painting on the device when it has not started yet; false when the
    // device cannot be painted on. Contexts without a device answer true.
    bool Begin();
    // Ends painting on the device (the destructor does it too); for a file device
    // this finishes the file.
    void End();
    double Width() const { return m_size.width(); }
    double Height() const { return m_size.height(); }
    int PageIndex() const { return m_page; }

    // Text state.
    QString TextFont;
    double TextSize = 12.0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    // Drawing state.
    QColor ForeColor = Qt::black;
    double PenWidth = 1.0;
    double PenHeight = 1.0;

    // Measuring (current font): width of a text on one line; height of a text wrapped
    // to a width; the ascent of the font.
    double TextWidth(const QString &text);
    double TextHeight(const QString &text, double wrapWidth);
    double TextAscent();

    // Drawing.
    void DrawString(const QString &text, double x, double baseline);
    void DrawWrappedString(const QString &text, double x, double baseline, double wrapWidth);
    void DrawLine(double x1, double y1, double x2, double y2);
    void FillRect(double x, double y, double w, double h);
    void DrawRoundRect(double x, double y, double w, double h, double cornerW, double cornerH);
    void DrawPicture(const QImage &image, double x, double y, double w, double h);
    // Starts the next page; false when the device refused it, or for a preview.
    // A context that only records counts its pages.
    bool NextPage();

    // Attach a list that receives every drawing operation (or nullptr).
    void SetRecorder(std::vector<PrintDrawCall> *recorder) { m_recorder = recorder; }

    // The font the text state asks for, in points, with the program's font
    // substitutions (Helvetica and Times map to their Liberation metric twins).
    static QFont MakeFont(const QString &family, double pointSize, bool bold, bool italic, bool underline);

    // Whether a text measures the same alone as within a line of text, after a blank
    // or before one: true for ordinary text, whose glyph advances do not depend on
    // their neighbours (text is measured without kerning). Control and format
    // characters (tabs, line breaks, joiners, direction marks) and line or paragraph
    // separators may take their width from where they stand.
    static bool MeasuresAlone(const QString &text);

private:
    // A text laid out on one line: its glyphs, placed from the start of its baseline,
    // and how far it advances the line.
    struct Glyphs
    {
        QGlyphRun run;
        double advance = 0.0;
    };

    // One text format: what it is (the text state that asks for it), the font it is
    // measured in, its metrics, the font it is drawn in, and what was measured and
    // laid out in it.
    struct Format
    {
        QString font;
        double size = 0.0;
        bool bold = false, italic = false, underline = false;
        std::unique_ptr<QFontMetricsF> metrics;
        QFont drawFont;
        bool haveDrawFont = false;
        double blankWidth = -1.0;
        QHash<QString, double> widths;
        QHash<QString, double> heights; // keyed by wrap width and text
        QHash<QString, std::optional<Glyphs>> glyphs; // none: drawn as text
        std::optional<std::pair<double, double>> wrappedBaseline; // for a top: the baseline
    };

    void setupPainter();
    bool ready();
    Format &format();
    const QFontMetricsF &metrics() { return *format().metrics; }
    bool leavesNoMark(const QString &text);
    const Glyphs *glyphsOf(Format &f, const QString &text);
    double wrappedBaseline(Format &f, double top);
    bool drawLineOfGlyphs(Format &f, const QString &text, double top, double width);
    void beginText(double x, double baseline);
    void endText();
    void pointsMapping();
    void applyPen();
    void record(PrintDrawCall c);

    QPagedPaintDevice *m_device = nullptr;
    QPainter *m_painter = nullptr;
    bool m_ownsPainter = false;
    bool m_active = false;
    bool m_begun = false;
    bool m_recordOnly = false;
    QSizeF m_size;
    QRectF m_clip;
    int m_page = 0;
    std::vector<PrintDrawCall> *m_recorder = nullptr;

    // The text formats made so far, and the one of the current text state.
    std::vector<std::unique_ptr<Format>> m_formats;
    Format *m_format = nullptr;

    // What the painter was last given, on a painter of our own (a device's): the
    // mapping to points on the full sheet, whether a text's position is in force
    // instead, the format of its font and its pen.
    QTransform m_points;
    bool m_textMapping = false;
    const Format *m_painterFormat = nullptr;
    bool m_penSet = false;
    QColor m_penColor;
    double m_penWidth = 0.0;
};
