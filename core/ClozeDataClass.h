#pragma once

#include <QString>
#include <QVector>
#include <cstdint>

// The passage of one cloze exercise: its tokens, the candidate words among them,
// which candidates are gaps, every token as it is shown, and the three options kept
// for the separate player program.
//
// Arrays are 1-based: element 0 exists and carries nothing, entry k is element k.
// An empty array holds element 0 only.
class ClozeDataClass
{
public:
    ClozeDataClass();

    QVector<bool> WordStatus;        // per candidate word: true when it is a gap
    QVector<QString> Words;          // every token, in passage order
    QVector<int64_t> WordPositions;  // per candidate word: its index in Words
    int64_t TotalWordCount = 0;      // number of tokens
    QVector<QString> TaggedWords;    // per candidate word: its text
    int64_t SelectedWordCount = 0;   // number of gaps (sic)
    int64_t RemovedWordCount = 0;    // number of candidate words (sic)
    int64_t Randomize = 0;           // player option, 0..3
    QVector<QString> EditedWords;    // every token as shown (gaps replaced by their marker)
    double DummyWordCount = 0.0;     // player option: extra words in the player's list
    int64_t MissingWordDisplayOptions = 0; // player option, 0..2

    // Empties the passage and sets the player options to their reset values
    // (Randomize 3). The object stays the same object.
    void Reset();

    // Empties the tokens, candidate words and the three counts, keeping the player
    // options. Readers use it to start from (or return to) an empty passage.
    void ClearTokens();

    // Takes the tokens, shown tokens, gap flags and word positions that a reader
    // has read and checked into `read` (1-based, every position within the tokens),
    // rebuilds the candidate texts and sets the three counts from them. The player
    // options stay as they are.
    void TakeTokens(ClozeDataClass &&read);
};
