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

// A passage as a document saved before the tab parted words holds it: the text is
// split with "~" standing for such a tab, a word character like a letter, and then
// each "~" becomes the tab. The candidate words of the given numbers are stored as
// gaps.
inline ClozeDataClass StoredWithTabs(const QString &text, const QList<int> &gaps = {})
{
    ClozeDataClass p = Passage(text);
    for (auto *tokens : {&p.Words, &p.EditedWords, &p.TaggedWords}) {
        for (QString &token : *tokens)
            token.replace(QLatin1Char('~'), QLatin1Char('\t'));
    }
    for (int k : gaps)
        p.WordStatus[k] = true;
    ClozeOps::UpdateEditedWords(p);
    return p;
}

} // namespace ExportFixture
