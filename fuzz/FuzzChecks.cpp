/*
 * Implements the shared fuzz checks, each testing one rule on a passage through Require, which
 * calls Fail to print the rule and abort. CheckPassage tests the counts against the array sizes
 * and the candidate positions. CheckGapsShown runs CheckPassage, then compares every shown token,
 * and CheckShownTokensFollowGaps recomputes the shown tokens on its copy before calling it.
 * CheckDocumentRoundTrip encodes, decodes and encodes again, and accepts a refusal only when a
 * count or a token is beyond the document's limits.
 */
#include "fuzz/FuzzChecks.h"

#include "core/ClozeDocument.h"
#include "core/ClozeOps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace FuzzChecks {

void Fail(const char *rule)
{
    // Flushed before abort, which ends the process without flushing stdio, so the rule's name
    // reaches the log.
    std::fprintf(stderr, "\n*** broken rule: %s\n", rule);
    std::fflush(stderr);
    std::abort();
}

void CheckPassage(const ClozeDataClass &p)
{
    const int64_t t = p.TotalWordCount;
    const int64_t r = p.RemovedWordCount;
    Require(t >= 0 && r >= 0 && r <= t, "counts are in range");
    // The arrays are 1-based with entry 0 unused, so T tokens need T + 1 entries: three tokens
    // give size 4.
    Require(p.Words.size() == t + 1 && p.EditedWords.size() == t + 1, "token arrays hold T entries");
    Require(p.WordStatus.size() == r + 1 && p.WordPositions.size() == r + 1
                && p.TaggedWords.size() == r + 1,
            "candidate arrays hold R entries");
    int64_t gaps = 0;
    for (int64_t k = 1; k <= r; ++k) {
        const int64_t q = p.WordPositions[k];
        // For k = 1 the comparison is with the unused entry 0, so q >= 1 carries the lower bound
        // there.
        Require(q > p.WordPositions[k - 1] && q >= 1 && q <= t, "positions lie in 1..T and increase");
        Require(p.TaggedWords[k] == p.Words[q], "candidate texts are the tokens at their positions");
        if (p.WordStatus[k])
            ++gaps;
    }
    Require(p.SelectedWordCount == gaps, "SelectedWordCount counts the gaps");
}

void CheckEmptyPassage(const ClozeDataClass &p)
{
    Require(p.TotalWordCount == 0 && p.RemovedWordCount == 0 && p.SelectedWordCount == 0,
            "a refused file leaves the counts 0");
    Require(p.Words.size() == 1 && p.EditedWords.size() == 1 && p.WordStatus.size() == 1
                && p.WordPositions.size() == 1 && p.TaggedWords.size() == 1,
            "a refused file leaves no token");
}

namespace {

// True when `shown` is the marker of gap number n, built without allocating.
bool isMarkerOf(const QString &shown, int64_t n)
{
    const QString line = ClozeOps::MissingWordLine();
    // 24 characters hold any 64-bit value in decimal, including its sign and the terminating zero.
    char digits[24];
    const int d = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(n));
    // The marker is an opening brace, d digits, a closing brace, then the missing-word line; for
    // gap 12, d = 2 and the size is 4 plus the line's size.
    if (shown.size() != 1 + d + 1 + line.size() || shown.at(0) != u'{' || shown.at(1 + d) != u'}'
        || !shown.endsWith(line))
        return false;
    for (int i = 0; i < d; ++i)
        if (shown.at(1 + i) != QLatin1Char(digits[i]))
            return false;
    return true;
}

} // namespace

void CheckGapsShown(const ClozeDataClass &p, const QVector<QString> &separatorsShown)
{
    CheckPassage(p);
    int64_t gap = 0;
    // next walks the candidate arrays alongside k; because positions increase, only the next
    // candidate can sit at token k.
    for (int64_t k = 1, next = 1; k <= p.TotalWordCount; ++k) {
        const QString &shown = p.EditedWords.at(k);
        if (next <= p.RemovedWordCount && p.WordPositions.at(next) == k) {
            if (p.WordStatus.at(next))
                Require(isMarkerOf(shown, ++gap), "a gap shows its marker");
            else
                Require(shown == p.Words.at(k), "a candidate word that is no gap shows itself");
            ++next;
        } else {
            Require(shown == separatorsShown.at(k), "separators keep their shown tokens");
        }
    }
}

void CheckShownTokensFollowGaps(ClozeDataClass p)
{
    // Taken before the recompute, since UpdateEditedWords rewrites EditedWords and the separators
    // must still show these texts afterwards.
    const QVector<QString> before = p.EditedWords;
    ClozeOps::UpdateEditedWords(p);
    CheckGapsShown(p, before);
}

bool SameText(const ClozeDataClass &a, const ClozeDataClass &b)
{
    return a.TotalWordCount == b.TotalWordCount && a.RemovedWordCount == b.RemovedWordCount
        && a.SelectedWordCount == b.SelectedWordCount && a.Words == b.Words
        && a.EditedWords == b.EditedWords && a.WordStatus == b.WordStatus
        && a.WordPositions == b.WordPositions && a.TaggedWords == b.TaggedWords;
}

void CheckDocumentRoundTrip(const ClozeDataClass &p)
{
    QByteArray written;
    const CoreResult w = ClozeDocument::Encode(p, QImage(), written);
    if (!w.ok()) {
        // A refusal passes only if a count exceeds kMaxCount or a token's UTF-8 form exceeds
        // kMaxTokenBytes.
        bool cannotHold = p.TotalWordCount > ClozeDocument::kMaxCount
            || p.RemovedWordCount > ClozeDocument::kMaxCount;
        for (int64_t k = 1; k <= p.TotalWordCount && !cannotHold; ++k)
            cannotHold = p.Words[k].toUtf8().size() > ClozeDocument::kMaxTokenBytes
                || p.EditedWords[k].toUtf8().size() > ClozeDocument::kMaxTokenBytes;
        Require(w.status == CoreResult::Refused && cannotHold,
                "the writer refuses only what a document cannot hold");
        return;
    }
    ClozeDataClass back;
    back.Reset();
    const ClozeDocument::LoadResult r = ClozeDocument::Decode(written, back);
    Require(r.ok() && !r.hasPicture(), "a written document reads back");
    // The one change a document makes on purpose: the text "^^" is how a line break
    // is stored, so a token of exactly that text reads back as a line break.
    const QString marker = ClozeDocument::LineBreakMarker();
    auto sameTokens = [&marker](const QVector<QString> &written, const QVector<QString> &read) {
        if (written.size() != read.size())
            return false;
        // Starts at 1, skipping the unused entry 0.
        for (qsizetype k = 1; k < written.size(); ++k) {
            const QString &w = written.at(k);
            if (read.at(k) != (w == marker ? QStringLiteral("\n") : w))
                return false;
        }
        return true;
    };
    Require(back.TotalWordCount == p.TotalWordCount && back.RemovedWordCount == p.RemovedWordCount
                && back.SelectedWordCount == p.SelectedWordCount && back.WordStatus == p.WordStatus
                && back.WordPositions == p.WordPositions && sameTokens(p.Words, back.Words)
                && sameTokens(p.EditedWords, back.EditedWords) && sameTokens(p.TaggedWords, back.TaggedWords),
            "a written document reads back as the same passage");
    // The expected values are the written ones clamped as the writer does: Randomize to 0..3, the
    // hint option to 0..2.
    Require(back.Randomize == std::clamp<int64_t>(p.Randomize, 0, 3)
                && back.MissingWordDisplayOptions == std::clamp<int64_t>(p.MissingWordDisplayOptions, 0, 2),
            "player options read back as written");
    // A non-finite count is expected back as 0; otherwise it is truncated and clamped to
    // 0..kMaxCount, so 7.5 gives 7 and -3 gives 0.
    const double dummy = std::isfinite(p.DummyWordCount)
        ? std::clamp(std::trunc(p.DummyWordCount), 0.0, double(ClozeDocument::kMaxCount))
        : 0.0;
    Require(back.DummyWordCount == dummy, "the extra-word count reads back as written");
    QByteArray again;
    // Encoding the decoded passage must reproduce the first bytes exactly, so encoding is stable
    // after one round trip.
    Require(ClozeDocument::Encode(back, QImage(), again).ok() && again == written,
            "writing what was read back gives the same bytes");
}

} // namespace FuzzChecks
