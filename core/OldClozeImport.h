#pragma once

#include "core/ClozeDataClass.h"
#include "core/CoreResult.h"

#include <QByteArray>
#include <QString>

// Import of cloze documents of the old version 1.3: plain text, one value a line:
//   line 1        token count T
//   line 2        candidate-word count R
//   next T lines  the tokens ("^^" is a line break)
//   next T lines  the shown tokens (same rule)
//   next R lines  the gap flags ("1", blanks around it allowed, marks a gap)
//   next R lines  the word positions
// Counts and positions are read as numbers truncated toward zero ("12.7" gives 12; a
// line without a leading number, or a missing line, gives 0). The text is UTF-8
// (invalid bytes become replacement characters), split into lines at CR, LF or CRLF.
// Lines after the last position are ignored. The old form has no header, player
// options or picture.
namespace OldClozeImport {

// The largest file the import reads: room for 32767 tokens and shown tokens of 255
// bytes each and as many flags and positions, with their line ends. A larger file
// is no old document and is refused before it is read.
constexpr qint64 kMaxFileBytes = 2 * 32767 * (255 + 2) + 2 * 32767 * 8 + 64;

// Exact message texts.
QString ImportFailedMessage(); // "There was a problem importing the Cloze Passage."
QString NotValidMessage();     // "This file is not appear to be a valid Cloze file."

// Reads the old form into the passage. SelectedWordCount is set to 0 first; the
// player options are never touched, not even when the file is damaged.
//   Ok:       the passage holds the stored tokens, shown tokens (as stored), flags and
//             positions; TaggedWords is rebuilt; SelectedWordCount counts the gaps.
//   NotValid: everything was read but the passage holds fewer than two tokens; what
//             was read stays in the passage.
//   Damaged:  a negative count, counts larger than the lines present, or a position
//             outside 1..T or not after the one before it: the passage's tokens and
//             counts are emptied
//             (ClozeDataClass::ClearTokens).
CoreResult Decode(const QByteArray &bytes, ClozeDataClass &passage);

// App::ImportCloze(file, passage) is a thin wrapper of this; its caller resets the
// passage with App::NewCloze first. After the call the wrapper shows result.message
// with result.styleCode (MessageStyle::Stop) when it is not empty:
//   OpenFailed / Damaged -> "There was a problem importing the Cloze Passage."
//                           (OpenFailed also for a folder, a named pipe or a device;
//                           Damaged also for a file larger than kMaxFileBytes)
//   NotValid             -> "This file is not appear to be a valid Cloze file."
// Nothing else: ClipArt, the toolbar, ClozeModified and ClozeFile are untouched. The
// open command adopts the file only when the passage holds three or more tokens.
CoreResult ImportCloze(const QString &filePath, ClozeDataClass &passage);

} // namespace OldClozeImport
