#include "export/GapWords.h"

#include "core/Globals.h"

#include <algorithm>

namespace GapWords {

QStringList InPassageOrder(const ClozeDataClass &passage)
{
    QStringList words;
    // Entries past the end of the gap flags are no gaps: the loop stops there even
    // when the count claims more.
    const int64_t last = std::min<int64_t>(passage.RemovedWordCount, passage.WordStatus.size() - 1);
    for (int64_t k = 1; k <= last; ++k) {
        if (!passage.WordStatus.value(qsizetype(k), false))
            continue;
        const int64_t position = passage.WordPositions.value(qsizetype(k), 0);
        words.append(position >= 1 ? Globals::TabsAsBlanks(passage.Words.value(qsizetype(position))) : QString());
    }
    return words;
}

} // namespace GapWords
