/*
 * Holds the printing module's shared state and the small helpers that every build and print step
 * uses: one random generator, token tests and text format setup. Random and RandomRange always
 * draw from a single function-local generator. StartRandom replaces it at each build, seeding it
 * from the value SetRandomSeed stored, or else from the system source. SetTextFormat scales the
 * stored size by DrawRatio and refreshes LineHeight, so CalcDrawRatio has to run before it on a
 * new context.
 */
#include "printing/Printing.h"
#include "printing/PrintingInternal.h"

#include "core/ClozeOps.h"
#include "core/Globals.h"

#include <QRandomGenerator>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace Printing {

// ---- state ---------------------------------------------------------------------------

int64_t StyleCode = 0;
QString StyleName;
int64_t DrawLayoutCode = 0;
QImage LeftImage;
QImage RightImage;
int64_t MissingWordDisplayOptions = 0;
// The readability interval starts at 5, so a Readability Measure worksheet never
// turns every word into a gap because its dialog was never applied.
int64_t NthWord = 5;
std::optional<QPageLayout> PrintSetup;
QString PrintSetupString;

double MarginSize = 0.0;
double DrawRatio = 0.0;
double LineHeight = 0.0;
double LineSpacing = 0.0;
double WordListLineSpacing = 0.0;
bool DrawHalf = false;
bool IgnoreTabs = false;
bool UseLines = false;

// Sized one so that UBound1 gives 0 before any build fills it.
QVector<QString> BodyTextWords(1);
QVector<QString> LastTextWords(1);
QVector<QString> RandomLines;

int64_t NextBodyWord = 0;
int64_t NextListWord = 0;
int64_t NextLinePosition = 0;
double NextXPosition = 0.0;
double NextYPosition = 0.0;

// ---- random choices ------------------------------------------------------------------

namespace {

std::optional<quint64> g_seed;

QRandomGenerator &generator()
{
    // Seeded once from the system source on first use; StartRandom later overwrites its state.
    static QRandomGenerator rng(QRandomGenerator::system()->generate());
    return rng;
}

} // namespace

void SetRandomSeed(quint64 seed)
{
    g_seed = seed;
}

void ClearRandomSeed()
{
    g_seed.reset();
}

QRandomGenerator &Random()
{
    return generator();
}

// Starts the generator of a new build: from the fixed seed when one is set, else from
// the system's random source.
void StartRandom()
{
    quint32 seed[2];
    if (g_seed) {
        // The 64-bit seed is split low half first: 0x100000002 gives {2, 1}.
        seed[0] = quint32(*g_seed & 0xffffffffu);
        seed[1] = quint32(*g_seed >> 32);
    } else {
        QRandomGenerator::system()->fillRange(seed);
    }
    generator() = QRandomGenerator(seed, 2);
}

int64_t RandomRange(int64_t a, int64_t b)
{
    // An empty or reversed range yields a and draws nothing: RandomRange(5, 2) gives 5.
    if (b <= a)
        return a;
    // bounded excludes its upper limit, hence b + 1: RandomRange(1, 5) draws from 1 to 5.
    return generator().bounded(qint64(a), qint64(b) + 1);
}

// ---- tests on tokens ------------------------------------------------------------------

bool IsGapMarker(const QString &shown)
{
    return ClozeOps::IsMissingWordMarker(shown);
}

bool IsLineBreak(const QString &token)
{
    return token.contains(QLatin1Char('\n')) || token.contains(QLatin1Char('\r'));
}

bool IsUnderlineMarked(const QString &token)
{
    return token.size() >= 3 && token.left(3).compare(QLatin1String("<u>"), Qt::CaseInsensitive) == 0;
}

QStringList Graphemes(const QString &text)
{
    QStringList out;
    if (text.isEmpty())
        return out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    qsizetype pos = finder.toNextBoundary();
    // toNextBoundary gives -1 past the last boundary, which ends the loop.
    while (pos > 0) {
        out.append(text.mid(start, pos - start));
        start = pos;
        pos = finder.toNextBoundary();
    }
    if (start < text.size())
        out.append(text.mid(start));
    return out;
}

// ---- text formats --------------------------------------------------------------------

void CalcDrawRatio(PrintGraphics *g)
{
    // A device 1224 points wide gives 2.0; with no context or no width the scale stays at 1.0.
    if (g && g->Width() > 0)
        DrawRatio = g->Width() / 612.0;
    else
        DrawRatio = 1.0;
}

int64_t PrintTextSize(int k)
{
    if (k < 0 || k > 2)
        k = 2;
    return std::clamp<int64_t>(Globals::TextSize[size_t(k)], 1, 144);
}

int64_t WordListColumns()
{
    const int64_t n = Globals::TextTabCount;
    // 12 gives 10, 3 gives 3, and 0 or less gives 0.
    return n > 0 ? std::min<int64_t>(n, 10) : 0;
}

void SetTextFormat(PrintGraphics &g, int k)
{
    if (k < 0 || k > 2)
        k = 2;
    g.TextFont = Globals::TextFont[k];
    // The scaled size passes through float, so it keeps only float precision.
    g.TextSize = double(float(double(PrintTextSize(k)) * DrawRatio));
    g.Bold = Globals::TextBold[k];
    g.Italic = Globals::TextItalic[k];
    g.Underline = Globals::TextUnderline[k];
    // Every format change re-measures the shared line height on a fixed sample at the context's
    // full width.
    LineHeight = g.TextHeight(QStringLiteral("Xy"), g.Width());
}

} // namespace Printing
