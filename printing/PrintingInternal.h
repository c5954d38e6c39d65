#pragma once

// Helpers shared by the printing module's sources; not part of its interface.

#include <QString>
#include <QVector>
#include <cmath>
#include <cstdint>

namespace Printing {

// Starts the random-number generator of a new worksheet build.
void StartRandom();

// The blank: what parts two runs of printed text.
inline const QString kBlank = QStringLiteral(" ");

// Whether a token is blanks alone: one blank or more, nothing else. A tab has become a
// blank by the time a token is printed (Globals::TabsAsBlanks); other white space (an
// en space, a no-break space) is no blank here: it prints as the character it is.
//
// In the body every blank is a token of one blank (kBlank): the builder puts a run of
// the passage's blanks in as that many single blanks, and the line layout relies on it.
inline bool IsBlank(const QString &token)
{
    const qsizetype n = token.size();
    if (n == 0 || token.at(0) != QLatin1Char(' '))
        return false;
    for (qsizetype k = 1; k < n; ++k)
        if (token.at(k) != QLatin1Char(' '))
            return false;
    return true;
}

// Whole part of a value, toward zero; not-a-number gives 0 and the value is held
// inside the 64-bit range.
inline int64_t Trunc(double v)
{
    if (!(v == v))
        return 0;
    if (v >= 9.0e18)
        return int64_t(9000000000000000000LL);
    if (v <= -9.0e18)
        return -int64_t(9000000000000000000LL);
    return int64_t(std::trunc(v));
}

// Nearest whole number (halves away from zero), with Trunc's guards.
inline int64_t Round(double v)
{
    if (!(v == v))
        return 0;
    return Trunc(v < 0 ? v - 0.5 : v + 0.5);
}

// The text size of worksheet text format k as printing uses it: the stored size held
// within 1 to 144 points (a damaged preferences file may hold anything). The stored
// value itself is left alone.
int64_t PrintTextSize(int k);

// The number of word-list columns as printing uses it: Globals::TextTabCount held
// within 1 to 10 when it is above 0; 0 (one column) otherwise. The stored value
// itself is left alone.
int64_t WordListColumns();

// Entry i of a 1-based array, or an empty value when i lies outside it.
template <typename T>
inline T At(const QVector<T> &a, int64_t i)
{
    return (i >= 0 && i < a.size()) ? a[qsizetype(i)] : T();
}

} // namespace Printing
