#pragma once

#include "core/ClozeDataClass.h"
#include "core/CoreResult.h"
#include "core/JpegCodec.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

// The cloze document (".clztext", ".clz"): the program's own binary file holding one
// passage with its gaps, the three player options and an optional picture. The
// format is described field by field in docs/cloze-document-format.md; all 16- and
// 32-bit fields are big-endian (DocumentCodec).
namespace ClozeDocument {

// The application's major version as text: "3". The header is "Oblenta v" + this.
QString GetVersion();
QByteArray HeaderText(); // "Oblenta v3"

// How a line break is stored in a document (and in old version-1.3 documents).
inline QString LineBreakMarker() { return QStringLiteral("^^"); }

// Limits of the format.
constexpr int64_t kMaxCount = 32767;      // tokens, candidate words, positions
constexpr int kMaxTokenBytes = 255;       // UTF-8 bytes of one token
// The largest passage part of a document: the longest header, the five numbers,
// 2 x 32767 strings of 255 bytes, 32767 flags and 32767 positions (16 875 271 bytes).
constexpr qint64 kMaxPassageBytes = (1 + 255) + 5 * 2 + 2 * kMaxCount * (1 + kMaxTokenBytes) + kMaxCount * (1 + 2);
// The largest document: the largest passage, the picture length and the largest
// picture the writer stores (JpegCodec::kMaxEncodedBytes): 422 324 809 bytes, about
// 403 MiB. The readers refuse a larger file without reading it.
constexpr qint64 kMaxDocumentBytes = kMaxPassageBytes + 4 + JpegCodec::kMaxEncodedBytes;

// Exact texts of the messages.
QString OpenFailedMessage();  // "There was a problem opening the Cloze Passage."
QString WrongVersionMessage(); // "This file is either not a Oblenta v3 file." ...

// ---------------------------------------------------------------- writing

// Builds the bytes of a document from a passage and the document picture (null =
// none). Refuses, returning status Refused with a message that says why, when the
// passage cannot be held: a token or shown token longer than 255 UTF-8 bytes (the
// message names it), more than 32767 tokens or candidate words, counts that disagree
// with the arrays, word positions outside 1..T or not increasing (the reader would
// refuse them), or a picture that cannot be encoded. Player options are clamped
// to their ranges (Randomize 0..3, MissingWordDisplayOptions 0..2, DummyWordCount
// truncated toward zero and kept within 0..32767; NaN or infinity gives 0).
CoreResult Encode(const ClozeDataClass &passage, const QImage &picture, QByteArray &out);

// Encode, then the bytes written as the whole file through FileWriting (a temporary
// file renamed over the old one only once every byte is written):
//   Ok          -> the file holds the document.
//   Refused     -> result.message says why (MessageStyle::Stop); nothing was
//                  written, the old file is untouched.
//   WriteFailed -> result.message is empty (the caller shows its own save-failure
//                  text, AppTexts::kFileSaveMsg1(), with MessageStyle::Stop); the old
//                  file is whole, a full disk included.
// The save commands (App::SaveCloze and the first save of a file chosen in a dialog)
// run the same two steps themselves, so that a refused passage is reported before
// the chosen file is named, and the document takes a new name only once written.
// Neither the passage nor App::ClozeFile is changed.
CoreResult SaveCloze(const QString &filePath, const ClozeDataClass &passage,
                     const QImage &picture);

// ---------------------------------------------------------------- reading

struct LoadResult : CoreResult
{
    QImage picture;           // the decoded picture; null when the document has none
    bool hasPicture() const { return !picture.isNull(); }
};

// Which header a reader accepts.
enum class HeaderRule {
    Document, // the header contains the first character of GetVersion() ("3")
    Sample    // the header contains "Oblenta v3"
};

// Reads document bytes into the passage. SelectedWordCount is set to 0 first.
//   Ok:           the passage holds exactly the stored tokens, shown tokens (kept as
//                 stored, not recomputed), flags and positions; TaggedWords is
//                 rebuilt; SelectedWordCount counts the true flags; the player
//                 options are the stored ones. `picture` is the stored picture, or
//                 null (no picture, length 0, or picture bytes that give no whole
//                 picture: see JpegCodec::Decode).
//   WrongVersion: the passage is left as handed over (apart from SelectedWordCount).
//   Damaged:      any count, length or position that does not fit the bytes present
//                 or the passage (negative or oversized counts, positions outside
//                 1..T or not increasing, a file ending inside a field, a picture
//                 length beyond the end, bytes after the picture): the passage's
//                 tokens and counts are emptied
//                 (ClozeDataClass::ClearTokens); its player options are left as
//                 they were handed over.
// Everything is checked before it is used; nothing is half read.
LoadResult Decode(const QByteArray &bytes, ClozeDataClass &passage,
                  HeaderRule rule = HeaderRule::Document);

// App::LoadCloze(file, passage) is a thin wrapper of this. Its callers reset the
// passage with App::NewCloze first. After the call the wrapper does:
//   Ok -> Globals::ClipArt = result.picture (null when none);
//         MainWindow toolbar: TBGraphic enabled when result.hasPicture(), disabled
//           otherwise; its caption tells whether the picture window is open
//           (AppTexts::kGraphicOff() while it is, AppTexts::kGraphicOn() when not);
//           enable TBSave;
//         redraw MainWindow::Canvas1, and an open GraphicWnd with the new picture;
//         without a picture: close GraphicWnd when it is open (the caption then
//           reads AppTexts::kGraphicOn()).
//   OpenFailed   -> set the mouse cursor to the standard pointer, show
//                   result.message ("There was a problem opening the Cloze
//                   Passage.") with MessageStyle::Stop. ClipArt and toolbar
//                   untouched.
//   WrongVersion -> show result.message (the version message) with
//                   MessageStyle::Stop. ClipArt and toolbar untouched.
//   Damaged      -> show result.message ("There was a problem opening the Cloze
//                   Passage.") with MessageStyle::Stop; the passage is empty.
//                   ClipArt and toolbar untouched.
// Only regular files are read: a folder, a named pipe or a device gives OpenFailed.
// A file is read only as far as its fields declare: its header first (a refused
// header gives WrongVersion whatever the file's size), then, for a file no larger
// than kMaxDocumentBytes (a larger one is Damaged unread), the passage as long as its
// counts allow, then the picture only when its length takes the file exactly to its
// end (else Damaged, the rest unread).
// In every case: ClozeModified and ClozeFile are not changed here; the open command
// adopts the file only when the passage then holds three or more tokens, and redraws.
LoadResult LoadCloze(const QString &filePath, ClozeDataClass &passage);

// The sample-document reader: as LoadCloze but the header must contain "Oblenta v3".
// Its callers are the sample loader (App::LoadClozeSIT), which hands the picture to
// the worksheet's left picture instead of the document picture and touches no
// toolbar, and the preview-picture generator (tools/previews), which prints the
// samples at build time.
LoadResult LoadClozeSIT(const QString &filePath, ClozeDataClass &passage);

} // namespace ClozeDocument
