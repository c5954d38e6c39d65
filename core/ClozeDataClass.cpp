/*
 * Keeps a passage's 1-based arrays together with their unused element 0: emptying shrinks every
 * array back to that element, and TakeTokens moves a reader's checked arrays in, then derives
 * TaggedWords and the three counts from them.
 */
#include "core/ClozeDataClass.h"

#include <algorithm>

ClozeDataClass::ClozeDataClass()
    : WordStatus(1, false), Words(1), WordPositions(1, 0), TaggedWords(1), EditedWords(1)
{
}

void ClozeDataClass::Reset()
{
    TotalWordCount = 0;
    RemovedWordCount = 0;
    SelectedWordCount = 0;

    Randomize = 3;
    DummyWordCount = 0.0;
    MissingWordDisplayOptions = 0;

    ClearTokens();
}

void ClozeDataClass::ClearTokens()
{
    TotalWordCount = 0;
    RemovedWordCount = 0;
    SelectedWordCount = 0;
    // Shrinking to size 1 rather than clearing keeps the unused element 0 that the 1-based
    // indexing relies on.
    Words.resize(1);
    WordPositions.resize(1);
    TaggedWords.resize(1);
    WordStatus.resize(1);
    EditedWords.resize(1);
    Words[0].clear();
    WordPositions[0] = 0;
    TaggedWords[0].clear();
    WordStatus[0] = false;
    EditedWords[0].clear();
}

void ClozeDataClass::TakeTokens(ClozeDataClass &&read)
{
    Words = std::move(read.Words);
    EditedWords = std::move(read.EditedWords);
    WordStatus = std::move(read.WordStatus);
    WordPositions = std::move(read.WordPositions);
    // The counts are the array sizes minus element 0; a Words array of size 5 gives 4 tokens.
    TotalWordCount = Words.size() - 1;
    RemovedWordCount = WordPositions.size() - 1;
    TaggedWords.resize(1);
    TaggedWords.reserve(RemovedWordCount + 1);
    for (int64_t k = 1; k <= RemovedWordCount; ++k)
        TaggedWords.append(Words.at(WordPositions.at(k)));
    // Counting starts at element 1, so element 0 is never counted as a gap.
    SelectedWordCount = std::count(WordStatus.cbegin() + 1, WordStatus.cend(), true);
}
