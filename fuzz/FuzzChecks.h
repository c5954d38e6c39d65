#pragma once

#include "core/ClozeDataClass.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

// Checks shared by the fuzz targets. A broken rule stops the run with a message
// naming it (abort), so libFuzzer keeps the input as a crash and the corpus replay
// fails on it.
namespace FuzzChecks {

// The fuzzer's bytes as a QByteArray without a copy: reading past the end is then
// caught by the address sanitizer, which a copy's terminating zero would hide.
inline QByteArray Bytes(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

[[noreturn]] void Fail(const char *rule);
inline void Require(bool ok, const char *rule)
{
    if (!ok)
        Fail(rule);
}

// A read passage: every count agrees with its array, positions lie in 1..T and
// increase, the candidate texts are the tokens at the positions and
// SelectedWordCount counts the gaps.
void CheckPassage(const ClozeDataClass &p);

// A passage emptied by a refusing reader: no token, no candidate, counts 0.
void CheckEmptyPassage(const ClozeDataClass &p);

// Each gap shows its marker numbered in passage order and every other candidate
// word its own text; every other token shows what `separatorsShown` holds for it.
void CheckGapsShown(const ClozeDataClass &p, const QVector<QString> &separatorsShown);

// After the shown tokens are recomputed (as every word operation does), CheckGapsShown
// holds with the separators showing what they showed before. Works on a copy.
void CheckShownTokensFollowGaps(ClozeDataClass p);

// The same tokens, shown tokens, flags, positions, candidate texts and counts.
bool SameText(const ClozeDataClass &a, const ClozeDataClass &b);

// Saving the passage as a document and opening that document again gives the same
// passage (a token "^^" coming back as the line break it stands for), with the
// player options as the writer clamps them, and writing it once more gives the same
// bytes. The writer may refuse only a token longer than a
// document holds (invalid UTF-8 grows when it becomes replacement characters).
void CheckDocumentRoundTrip(const ClozeDataClass &p);

} // namespace FuzzChecks
