#pragma once

#include "core/ClozeDataClass.h"
#include "core/CoreResult.h"

#include <QByteArray>
#include <QString>

// Plain-text passage files and the treatment of every text that comes into the
// program from outside.
namespace TextFiles {

// The largest text that comes in: a text file (Open Text, the passage editor's Open
// and Append, the word-list import) and the passage editor's whole text. A Cloze
// document holds at most 32767 tokens, which is some 100 KB of ordinary text, so this
// is generous; and every text of this size still opens in the editor and is taken
// back into the passage well within a second.
constexpr qint64 kMaxTextBytes = 256 * 1024;
// The limit as the messages name it.
QString MaxTextSizeText(); // "256 KB"

// The number of bytes of the text in UTF-8, as QString::toUtf8 gives it (which
// writes a surrogate without its partner as "?"), counted without encoding it.
qint64 Utf8Size(QStringView text);

// What ReadTextFile hands back: the text, or a refusal.
//   Ok:         `text` holds the file's text.
//   OpenFailed: `text` is empty. `message` is empty when the file could not be opened
//               or read (missing, unreadable, not a regular file: the caller shows its
//               own text), else it names the file and says why it was refused: larger
//               than kMaxTextBytes, or not text.
struct TextResult : CoreResult
{
    QString text;
};

// The one reading of a text file that comes in. In this order: a file larger than
// kMaxTextBytes is refused before it is read; the bytes are decoded as UTF-16 when
// they start with its byte-order mark (FF FE little-endian, FE FF big-endian; a byte
// left over at the end and unpaired surrogates become replacement characters), and
// the text is refused as not text when it holds a NUL character; any other file that
// holds a NUL byte is refused as not text, and is decoded as UTF-8 when it is valid
// UTF-8 or starts with its byte-order mark (bad sequences then become replacement
// characters), else as Windows-1252; a leading byte-order mark is dropped and CRLF
// and lone CR become LF; a text more than a tenth of whose characters are control
// characters (other than tab, line feed and form feed) is refused as not text.
TextResult ReadTextFile(const QString &filePath);

// What ReadTextFile does with the bytes once they are read; `fileName` is the name
// its messages give the file.
TextResult DecodeTextFile(const QByteArray &bytes, const QString &fileName);

// Windows-1252: the bytes 0x80 to 0x9F are its letters and signs (the five it leaves
// undefined stay the C1 control characters of Latin-1), every other byte is the
// Latin-1 character of that number.
QString DecodeWindows1252(const QByteArray &bytes);

// Decodes stored UTF-8 (invalid sequences become replacement characters), drops a
// leading byte-order mark and turns CRLF and lone CR into LF. For the lines of old
// documents, which are stored UTF-8 strings, not text files.
QString DecodeIncomingText(const QByteArray &bytes);

// Turns CRLF and lone CR into LF and drops a leading byte-order mark (U+FEFF). For
// text that is already a QString: pasted text, the passage editor's text.
QString NormalizeIncomingText(const QString &text);

// The text's first `count` code units, or one fewer where the last would be the
// first half of a surrogate pair: a character is never split.
QString LeftWhole(const QString &text, qsizetype count);

// A word shortened for a message that quotes it: its first 40 characters and an
// ellipsis when it is longer, never splitting a surrogate pair.
QString ShortForm(const QString &word);

// A file name or a word as a message quotes it: between curly double quotes.
QString Quoted(const QString &text);

// The messages of the refusals, naming the file.
QString TooLargeMessage(const QString &fileName);
QString NotTextMessage(const QString &fileName);

// A passage with more tokens than a Cloze document holds cannot be saved; printing
// and export take it all the same. For such a passage, the message that tells the
// teacher at once, in words, spaces and punctuation marks, with the limit and about
// how many words of this passage would fit. It names the file the passage came from,
// or with no file name says "This passage"; `editCommand` is the menu command that
// edits the text. Empty for a passage that a document holds.
QString TooLongToSaveMessage(const ClozeDataClass &passage, const QString &fileName, const QString &editCommand);

// Tokenizes a plain-text file into the passage (App::LoadText is a thin wrapper,
// called on Globals::ClozeData after App::NewCloze has reset it).
//
// First the tokens and the three counts of the passage are emptied (the player
// options are kept). Then the file is read with ReadTextFile and its text handed to
// Tokenizer::ParseText.
//   Ok         -> the wrapper sets App::TextLoaded = true and enables the main
//                 toolbar's TBSave. It does not set ClozeModified, redraw or request
//                 menu enabling (its caller, the open-text command, recomputes the
//                 shown tokens with ClozeOps::UpdateEditedWords, redraws and requests
//                 menu enabling).
//   OpenFailed -> the wrapper shows result.message, or AppTexts::kFileOpenMsg() with
//                 style 0 when it is empty (a file that cannot be opened; a folder, a
//                 named pipe or a device counts as one); the passage is empty;
//                 TextLoaded and the toolbar are unchanged.
// An empty file gives an empty passage and still counts as Ok.
CoreResult LoadText(const QString &filePath, ClozeDataClass &passage);

// What LoadText does with the bytes once the file is read: empties the tokens and
// counts (keeping the player options), decodes the bytes with DecodeTextFile and
// tokenizes them. OpenFailed, with the passage empty, for bytes that are not text.
CoreResult Decode(const QByteArray &bytes, ClozeDataClass &passage);

} // namespace TextFiles
