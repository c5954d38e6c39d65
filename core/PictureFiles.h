#pragma once

#include "core/MessageStyle.h"

#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

// Picture files chosen in a dialog or dropped on a window. The program reads JPEG and
// PNG pictures only, told by their bytes whatever the file is called.
namespace PictureFiles {

// Why a picture file gave no picture.
enum class Refusal {
    None,        // the picture was read
    Unreadable,  // missing, or the file could not be opened
    NotAPicture, // not a JPEG or PNG picture (another format included), or not a regular file
    Damaged,     // a picture format, but its contents are broken or cut short
    TooLarge     // more pixels than a document can hold (JpegCodec::kMaxPixels)
};

struct ReadResult
{
    QImage picture;                    // null unless the picture was read
    Refusal refusal = Refusal::None;
    QString message;                   // for the user when refused: names the file and says why
    bool ok() const { return refusal == Refusal::None; }
};

// The message style of a refusal (the caution icon).
constexpr int kRefusalStyle = MessageStyle::Caution;

// A refusal with its message, which names the file by `fileName`; without a name it
// speaks of the picture (for picture data, say).
ReadResult Refused(Refusal why, const QString &fileName = QString());

// The format of the picture on an open device, told by its first bytes (read without
// being taken) whatever the file is called: "jpeg", "png", or empty for anything else.
// Qt's reader would also take a GIF, BMP or other picture named ".jpg", and not every
// format reports the size it decodes to (a GIF tells its first frame's, then decodes
// to its whole canvas).
QByteArray Format(QIODevice *device);

// Reads the picture for use as the document picture. Only a regular file is read (a
// named pipe or device would block or never end), and only a JPEG or PNG picture; a
// picture larger than the document can hold (JpegCodec::kMaxPixels) is refused
// before it is decoded, and the decoded picture is held to the same limit. Every
// picture within those limits is decoded, whatever memory Qt's readers would allow
// by default.
// A JPEG picture goes through the document picture's decoder (JpegCodec::Decode) with
// its rules: a file larger than the largest JPEG a document holds
// (JpegCodec::kMaxEncodedBytes) is refused unread as too large; one that declares
// more picture than its picture data can hold, whose picture data is damaged or cut
// short, or whose scans cost more work than their data earns is refused as damaged.
// Every sampling of the colours that libjpeg decodes is read. The picture comes
// upright, turned as its EXIF orientation says.
// With `fit` (a thumbnail's size), the picture comes scaled to fit within it, keeping
// its shape, and is decoded at reduced size where its format allows.
ReadResult Read(const QString &path, const QSize &fit = QSize());

// The same reading from an open device, for picture bytes already in memory (picture
// data dropped from another program, whatever type it came as): the size is checked
// before decoding, the format is told from the bytes. A refusal's message speaks of
// "the picture".
ReadResult Read(QIODevice *device);

// True when a picture (a dropped one, say) is no larger than a document can hold
// (JpegCodec::kMaxPixels), so saving the document cannot fail on it.
bool FitsDocument(const QImage &picture);
// What a window says when it refuses a picture above that limit, in the words the
// document's writer uses when it refuses to save one.
QString TooLargeMessage();

} // namespace PictureFiles
