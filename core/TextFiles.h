#pragma once

#include "core/ClozeDataClass.h"
#include "core/CoreResult.h"

#include <QByteArray>
#include <QString>

// Plain-text passage files and the treatment of every text that comes into the
// program from outside.
namespace TextFiles {

// Decodes incoming bytes as UTF-8 (invalid sequences become replacement
// characters), drops a leading byte-order mark and turns CRLF and lone CR into LF.
QString DecodeIncomingText(const QByteArray &bytes);

// Turns CRLF and lone CR into LF and drops a leading byte-order mark (U+FEFF). For
// text that is already a QString: pasted text, the passage editor's text.
QString NormalizeIncomingText(const QString &text);

// Tokenizes a plain-text file into the passage (App::LoadText is a thin wrapper,
// called on Globals::ClozeData after App::NewCloze has reset it).
//
// First the tokens and the three counts of the passage are emptied (the player
// options are kept). Then the whole file is read, decoded with DecodeIncomingText
// and handed to Tokenizer::ParseText.
//   Ok         -> the wrapper sets App::TextLoaded = true and enables the main
//                 toolbar's TBSave. It does not set ClozeModified, redraw or request
//                 menu enabling (its caller, the open-text command, recomputes the
//                 shown tokens with ClozeOps::UpdateEditedWords, redraws and requests
//                 menu enabling).
//   OpenFailed -> the wrapper shows AppTexts::kFileOpenMsg() with style 0
//                 (result.message is empty); the passage is empty; TextLoaded and the
//                 toolbar are unchanged. A folder, a named pipe or a device counts as
//                 a file that cannot be opened.
// An empty file gives an empty passage and still counts as Ok.
CoreResult LoadText(const QString &filePath, ClozeDataClass &passage);

// What LoadText does with the bytes once the file is read: empties the tokens and
// counts (keeping the player options), decodes the bytes with DecodeIncomingText and
// tokenizes them. Always Ok.
CoreResult Decode(const QByteArray &bytes, ClozeDataClass &passage);

} // namespace TextFiles
