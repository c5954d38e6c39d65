#include "core/Tokenizer.h"

#include "core/Globals.h"

namespace Tokenizer {

namespace {

void appendWord(ClozeDataClass &p, const QString &w)
{
    p.Words.append(w);
    p.EditedWords.append(w);
    p.TaggedWords.append(w);
    p.WordStatus.append(false);
    p.RemovedWordCount += 1;
    p.TotalWordCount += 1;
    p.WordPositions.append(p.TotalWordCount);
}

} // namespace

void ParseText(ClozeDataClass &passage, const QString &text)
{
    const qsizetype n = text.size();
    qsizetype wordStart = -1; // no word open
    const QChar *data = text.constData();

    for (qsizetype i = 0; i < n; ++i) {
        // Separators are all single UTF-16 units; surrogates (halves of characters
        // outside the basic plane) are word characters, so a pair is never split.
        if (Globals::IsWordChar(data[i].unicode())) {
            if (wordStart < 0)
                wordStart = i;
            continue;
        }
        if (wordStart >= 0) {
            appendWord(passage, text.mid(wordStart, i - wordStart));
            wordStart = -1;
        }
        const QString sep(data[i]);
        passage.Words.append(sep);
        passage.EditedWords.append(sep);
        passage.TotalWordCount += 1;
    }
    if (wordStart >= 0)
        appendWord(passage, text.mid(wordStart));
}

} // namespace Tokenizer
