#pragma once

// Small passages for the export tests: a passage from text with chosen candidate
// words made gaps.

#include "core/ClozeDataClass.h"
#include "core/ClozeOps.h"
#include "core/Tokenizer.h"

#include <QList>
#include <QString>

namespace ExportFixture {

// The passage of `text` with the candidate words of the given numbers (1-based,
// among candidate words) made gaps.
inline ClozeDataClass Passage(const QString &text, const QList<int> &gaps = {})
{
    ClozeDataClass p;
    p.Reset();
    Tokenizer::ParseText(p, text);
    ClozeOps::UpdateEditedWords(p);
    for (int k : gaps)
        ClozeOps::UpdateWordStatus(p, k);
    return p;
}

// The same with every candidate word a gap.
inline ClozeDataClass AllGaps(const QString &text)
{
    ClozeDataClass p = Passage(text);
    ClozeOps::RemoveNthWord(p, 1);
    return p;
}

} // namespace ExportFixture
