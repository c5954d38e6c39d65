#include "core/ClozeOps.h"

#include "core/Globals.h"

#include <QSet>

namespace ClozeOps {

namespace {

// Number of candidate words that every candidate array really holds, so a passage
// whose counts disagree with its arrays is never indexed outside them.
qsizetype candidateCount(const ClozeDataClass &p)
{
    qsizetype n = p.RemovedWordCount < 0 ? 0 : qsizetype(p.RemovedWordCount);
    n = std::min(n, p.WordStatus.size() - 1);
    n = std::min(n, p.WordPositions.size() - 1);
    return n < 0 ? 0 : n;
}

bool validPosition(const ClozeDataClass &p, int64_t q)
{
    return q >= 1 && q < p.Words.size() && q < p.EditedWords.size();
}

// Whether candidate word k (within candidateCount) may be a gap: a gap's answer is
// the token at its place, and an answer of nothing or of white space alone could
// never be given.
bool canBeGap(const ClozeDataClass &p, qsizetype k)
{
    const int64_t q = p.WordPositions[k];
    return validPosition(p, q) && !Globals::IsWhiteSpaceOnly(p.Words[q]);
}

// Whether every-Nth-word may make a gap of candidate word k: a candidate of marks
// alone (a « or -- standing between blanks) is counted, but its answer is a mark no
// student could guess. A teacher may still choose one by hand.
bool canBeNthGap(const ClozeDataClass &p, qsizetype k)
{
    const int64_t q = p.WordPositions[k];
    return validPosition(p, q) && Globals::HoldsLetterOrDigit(p.Words[q]);
}

} // namespace

QString MissingWordLine()
{
    return QStringLiteral("________________");
}

QString MissingWordMarker(int64_t n)
{
    return QLatin1Char('{') + QString::number(n) + QLatin1Char('}') + MissingWordLine();
}

bool IsMissingWordMarker(const QString &shown)
{
    const QString line = MissingWordLine();
    const qsizetype n = shown.size();
    if (n < 3 + line.size() || shown.at(0) != QLatin1Char('{') || !shown.endsWith(line))
        return false;
    qsizetype i = 1;
    while (i < n && shown.at(i) >= QLatin1Char('0') && shown.at(i) <= QLatin1Char('9'))
        ++i;
    return i > 1 && i == n - line.size() - 1 && shown.at(i) == QLatin1Char('}');
}

void UpdateEditedWords(ClozeDataClass &passage)
{
    const qsizetype n = candidateCount(passage);
    passage.SelectedWordCount = 0;
    for (qsizetype k = 1; k <= n; ++k) {
        const int64_t q = passage.WordPositions[k];
        // A stored gap whose answer would show nothing (a word of tabs kept from an
        // older version, a damaged candidate that points nowhere) stops being one
        // here, so nothing numbers, prints or exports it.
        if (passage.WordStatus[k] && !canBeGap(passage, k))
            passage.WordStatus[k] = false;
        if (passage.WordStatus[k]) {
            passage.SelectedWordCount += 1;
            if (validPosition(passage, q))
                passage.EditedWords[q] = MissingWordMarker(passage.SelectedWordCount);
        } else if (validPosition(passage, q)) {
            passage.EditedWords[q] = passage.Words[q];
        }
    }
}

bool UpdateWordStatus(ClozeDataClass &passage, int64_t k)
{
    if (k < 1 || k > candidateCount(passage))
        return false;
    if (!passage.WordStatus[k] && !canBeGap(passage, k))
        return false;
    passage.WordStatus[k] = !passage.WordStatus[k];
    UpdateEditedWords(passage);
    return true;
}

void ResetWords(ClozeDataClass &passage)
{
    const qsizetype n = candidateCount(passage);
    passage.SelectedWordCount = 0;
    for (qsizetype k = 1; k <= n; ++k) {
        passage.WordStatus[k] = false;
        const int64_t q = passage.WordPositions[k];
        if (validPosition(passage, q))
            passage.EditedWords[q] = passage.Words[q];
    }
}

void RemoveNthWord(ClozeDataClass &passage, int64_t n)
{
    const qsizetype count = candidateCount(passage);
    if (n == 0) {
        for (qsizetype k = 1; k <= count; ++k) {
            if (canBeNthGap(passage, k))
                passage.WordStatus[k] = true;
        }
    } else if (n != INT64_MIN) {
        // The most negative N has no positive twin; no candidate number reaches it.
        const int64_t step = n < 0 ? -n : n;
        for (int64_t k = step; k <= count; k += step) {
            if (canBeNthGap(passage, qsizetype(k)))
                passage.WordStatus[k] = true;
        }
    }
    UpdateEditedWords(passage);
}

int64_t RemoveSpecificWord(ClozeDataClass &passage, const QString &word, bool caseSensitive)
{
    const qsizetype count = std::min(candidateCount(passage), passage.TaggedWords.size() - 1);
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    int64_t added = 0;
    for (qsizetype k = 1; k <= count; ++k) {
        if (!passage.WordStatus[k] && QString::compare(word, passage.TaggedWords[k], cs) == 0
            && canBeGap(passage, k)) {
            passage.WordStatus[k] = true;
            ++added;
        }
    }
    UpdateEditedWords(passage);
    return added;
}

int64_t RemoveListedWords(ClozeDataClass &passage, const QStringList &words)
{
    // Case folding is what a comparison that ignores case compares, so a folded set
    // finds exactly the words that QString::compare(..., Qt::CaseInsensitive) would.
    QSet<QString> folded;
    folded.reserve(words.size());
    for (const QString &word : words) {
        if (!word.isEmpty())
            folded.insert(word.toCaseFolded());
    }
    int64_t added = 0;
    const qsizetype count = std::min(candidateCount(passage), passage.TaggedWords.size() - 1);
    if (!folded.isEmpty()) {
        for (qsizetype k = 1; k <= count; ++k) {
            if (!passage.WordStatus[k] && folded.contains(passage.TaggedWords[k].toCaseFolded())
                && canBeGap(passage, k)) {
                passage.WordStatus[k] = true;
                ++added;
            }
        }
    }
    UpdateEditedWords(passage);
    return added;
}

} // namespace ClozeOps
