#pragma once

#include "core/CoreResult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Custom word lists on disk, in two forms (see docs/word-list-format.md):
//
//  - the word-list file (".lst"): one record per word, in list order, each record one
//    unsigned length byte n followed by n bytes of the word in UTF-8; no header, no
//    count, nothing after the last record. An empty list is an empty file.
//  - the plain-text word list used by import and export: UTF-8, one word per line.
//
// Each form has one codec (bytes from a list and a list from bytes) and the file
// functions around it. Every reader treats its input as hostile: only regular files
// are read, a file larger than its limit is refused unread (kMaxFileBytes for a list
// file; a plain-text list is held to the limit of every text that comes in), a file
// of more than kMaxWords words is refused without building them. Bytes of a list file
// that are not valid UTF-8 read as replacement characters; a plain-text list that is
// not UTF-8 reads as Windows-1252.
namespace WordListFiles {

// The longest word a record can hold, in UTF-8 bytes.
constexpr int kMaxWordBytes = 255;
// The largest word-list file the reader accepts: far more than any teacher's list (a
// passage holds at most 32767 words, and 32767 records of 255 bytes are 8 MiB).
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
// The most words a list holds. A small file can still announce millions of words (a
// file of zero bytes is a list of empty words): beyond this a file is refused, so a
// hostile list cannot fill the editor for minutes. As many words as a passage holds
// tokens; the writers refuse a longer list, so every list they write reads back.
constexpr int kMaxWords = 32767;

// What a reader hands back: the words read, in file order.
//   Ok:         every word of the file.
//   OpenFailed: missing, unreadable, not a regular file, too large, more than
//               kMaxWords words, or (plain text only) no text or a line too long
//               for a word; `words` is empty and `message` names the file and, but
//               for a file that could not be opened, says why.
//   Damaged:    (word-list files only) the last record announces more bytes than the
//               file still holds; `words` holds every complete record before it and
//               `message` reports the damage.
struct ReadResult : CoreResult
{
    QStringList words;
};

// ---------------------------------------------------------------- word-list file

// Builds the records of a list. Refuses, with status Refused and a message naming
// the word, when a word takes more than kMaxWordBytes bytes in UTF-8, and with a
// message that says so when the list has more than kMaxWords words; `out` is then
// empty. A word is never cut: a shortened word would no longer match the passage.
CoreResult EncodeList(const QStringList &words, QByteArray &out);

// Reads records from the start to the end of the bytes. A record of length 0 is an
// empty word. A last record that runs past the end gives Damaged (message empty: the
// file reader names the file) with the complete records before it. More than
// kMaxWords records give OpenFailed with no words (message empty as well).
ReadResult DecodeList(const QByteArray &bytes);

// ---------------------------------------------------------------- plain text

// One line per word, each line ended by a line feed (the last one too); no
// byte-order mark. An empty list gives no bytes.
QByteArray EncodeText(const QStringList &words);

// Lines of text, read as every text file that comes in (TextFiles::DecodeTextFile:
// UTF-8, else Windows-1252; bytes that are no text are refused): CR, LF and CRLF all
// end a line, a leading byte-order mark is dropped, a line end at the very end adds
// no empty word, and a last line without a line end is still a word. Empty lines are
// empty words. Refused whole (OpenFailed, no words, a message naming `fileName`):
// what is no text, more than kMaxWords lines, and a line longer than kMaxWordBytes
// in UTF-8, which no list file could hold.
ReadResult DecodeText(const QByteArray &bytes, const QString &fileName);

// ---------------------------------------------------------------- files

// Writes the list as a word-list file through QSaveFile. The list is checked before
// the file is touched: Refused (message names the long word) leaves any old file as
// it was. WriteFailed has an empty message (the caller shows its save-failure text);
// the old file is whole.
CoreResult SaveList(const QString &filePath, const QStringList &words);

// Writes the list as plain text through QSaveFile. Refused (message says why) for a
// list of more than kMaxWords words; WriteFailed as for SaveList.
CoreResult ExportText(const QString &filePath, const QStringList &words);

// Reads a word-list file. OpenFailed and Damaged come with a message that names the
// file ("There were problems reading <name>." and, for a file larger than
// kMaxFileBytes, damage or too many words, what went wrong).
ReadResult LoadList(const QString &filePath);

// Reads a plain-text word list: TextFiles::ReadTextFile, then the lines as
// DecodeText takes them. OpenFailed as for LoadList, and with the refusals of both
// (a file larger than TextFiles::kMaxTextBytes, no text, a line too long for a
// word), each with a message naming the file; never Damaged.
ReadResult ImportText(const QString &filePath);

// "There were problems reading " + the file's name + "."
QString ReadProblemMessage(const QString &filePath);

} // namespace WordListFiles
