#pragma once

// Helpers shared by the printing module's sources; not part of its interface.

#include <QString>
#include <QVector>
#include <cmath>
#include <cstdint>

namespace Printing {

// Starts the random-number generator of a new worksheet build.
void StartRandom();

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

// Entry i of a 1-based array, or an empty value when i lies outside it.
template <typename T>
inline T At(const QVector<T> &a, int64_t i)
{
    return (i >= 0 && i < a.size()) ? a[qsizetype(i)] : T();
}

} // namespace Printing
