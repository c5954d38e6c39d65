#pragma once

#include "core/ClozeDataClass.h"
#include "core/PrintDataClass.h"
#include "printing/PrintGraphics.h"
#include "printing/WorksheetStyles.h"

#include <QImage>
#include <QPageLayout>
#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QRandomGenerator;

// The worksheet printing module: the state every printing step shares, the worksheet
// builder, the gap formats, the page renderer and the body line layout.
//
// A print run is:
//     PrintGraphics g(device);                 // a QPrinter, a QPdfWriter, ...
//     Printing::BuildClozeForPrint(g, *Globals::ClozeData);
//     Printing::PrintResult r = Printing::PrintCloze(g);
//     if (r != Printing::PrintResult::Printed && r != Printing::PrintResult::NothingToPrint)
//         show Printing::PrintResultMessage(r) to the user;
//
// Everything is laid out in points on the full sheet (a Letter page is 612 wide),
// whatever the device's resolution; drawing is clipped to the device's paint
// rectangle (for a QPrinter not in full-page mode, its printable area). A context
// made on a device opens it only when the run draws, so an empty style name prints
// no page at all.
namespace Printing {

// ---- state shared by the printing steps -------------------------------------------

extern int64_t StyleCode;        // worksheet style 0..12 (Style::StyleOne ... Style::Solution)
extern QString StyleName;        // display name of the chosen style; empty prints nothing
extern int64_t DrawLayoutCode;   // 0 none, 1 picture left, 2 picture right, 3 both above
extern QImage LeftImage;         // left worksheet picture; null means none
extern QImage RightImage;        // right worksheet picture; null means none
extern int64_t MissingWordDisplayOptions; // print form of a gap, 0..2
extern int64_t NthWord;          // interval of the Readability Measure worksheet: 5 or 7
extern std::optional<QPageLayout> PrintSetup; // page setup handed to the print dialog, or none
extern QString PrintSetupString; // the page setup saved as text

extern double MarginSize;
extern double DrawRatio;
extern double LineHeight;
extern double LineSpacing;
extern double WordListLineSpacing;
extern bool DrawHalf;
extern bool IgnoreTabs;
extern bool UseLines;

extern QVector<QString> BodyTextWords; // 1-based: element 0 is never used
extern QVector<QString> LastTextWords; // 1-based: element 0 is never used
extern QVector<QString> RandomLines;   // 0-based: Jumble lines with paragraph markers

extern int64_t NextBodyWord;
extern int64_t NextListWord;
extern int64_t NextLinePosition;
extern double NextXPosition;
extern double NextYPosition;

// Upper bound of a 1-based array (0 when it holds element 0 only, or nothing).
inline int64_t UBound1(const QVector<QString> &a) { return a.isEmpty() ? 0 : a.size() - 1; }

// ---- random choices -----------------------------------------------------------------

// Every random choice of a worksheet build (shuffles, extra words, nonsense words,
// scrambling) comes from one generator, created anew at the start of each build.
// With a fixed seed set, each build starts from that seed (tests); otherwise from the
// system's random source (the program).
void SetRandomSeed(quint64 seed);
void ClearRandomSeed();
// The generator of the build under way (a system-seeded one outside a build).
QRandomGenerator &Random();
// A uniform whole number from a to b, both included.
int64_t RandomRange(int64_t a, int64_t b);

// ---- tests on tokens ------------------------------------------------------------------

// A gap's shown token: "{" + number + "}" + 16 underscores, nothing else.
bool IsGapMarker(const QString &shown);
// A line-break token: holds a line feed or a carriage return.
bool IsLineBreak(const QString &token);
// A token marked for underlining: begins with "<u>", letter case ignored.
bool IsUnderlineMarked(const QString &token);
// The grapheme clusters (user-perceived characters) of a text, in order.
QStringList Graphemes(const QString &text);

// ---- text formats --------------------------------------------------------------------

void CalcDrawRatio(PrintGraphics *g);
void SetTextFormat(PrintGraphics &g, int k);

// ---- worksheet builder ---------------------------------------------------------------

void BuildClozeForPrint(PrintGraphics &g, const ClozeDataClass &passage);

// ---- gap formats and scrambling ------------------------------------------------------

QString BuildMissingWordFormat(const QString &shown, int64_t i, const ClozeDataClass &passage);
QString ScrambleLetters(const QString &word);

// ---- readability copy ---------------------------------------------------------------

void ReadabilityGetCloze(const ClozeDataClass &source, ClozeDataClass &copy);
void ReadabilityResetWords(ClozeDataClass &passage);
void ReadabilityNthWord(int64_t n, ClozeDataClass &passage);

// ---- page renderer and print run -----------------------------------------------------

enum class PrintResult {
    Printed,        // every page was drawn
    NothingToPrint, // no style chosen yet: nothing was drawn
    PageCapReached, // the job passed the page cap and was stopped
    DoesNotFit,     // a page could not hold what must go on it; the job was stopped
    DeviceFailed    // the page device could not be opened or refused a new page
};

// The page margin of a print run, in design points.
constexpr double kPrintMargin = 40.0;

// A runaway job is stopped after this many pages.
constexpr int kPageCap = 2000;

// Runs the print: draws page after page until the worksheet is complete. Returns how
// it ended; the caller shows PrintResultMessage() for every result but Printed and
// NothingToPrint (printing itself shows no message).
PrintResult PrintCloze(PrintGraphics &g);
QString PrintResultMessage(PrintResult r);

bool DrawPage(PrintGraphics &g, const PrintDataClass *data, bool first);
int64_t DrawImage(PrintGraphics &g, int kind, int64_t y);
void DrawMeaningLine(PrintGraphics &g, const QString &entry, int64_t x, int64_t right);
void DrawWordLine(PrintGraphics &g, const QString &entry, int64_t x, int64_t width);

// ---- body line layout ----------------------------------------------------------------

// Draws one body line from the token at index on, as the passage spaces it: the
// tokens between two blanks glued, each run after a blank on a whole-point position
// (the blank's end rounded to the nearest point). The line wraps at a blank; a line
// end ends it and takes no room. Advances index past the line.
void DrawLine(PrintGraphics &g, int64_t x, int64_t y, int64_t width, int64_t &index);
// Builds one such line as text (the Jumble lines): no blank at either end, no line end.
void CreateLine(PrintGraphics &g, int64_t width, int64_t &index, QString &line);
void RandomizeLines(PrintGraphics &g);

} // namespace Printing
