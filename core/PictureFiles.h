#pragma once

#include <QImage>
#include <QString>

class QIODevice;

// Picture files (JPEG, PNG) chosen in a dialog or dropped on a window.
namespace PictureFiles {

// Reads the picture for use as the document picture. Only a regular file is read (a
// named pipe or device would block or never end), and a picture larger than the
// document can hold (JpegCodec::kMaxPixels) is refused before it is decoded, as is a
// JPEG file that declares more picture than its bytes can hold
// (JpegCodec::kMaxPixelsPerByte). Returns a null image when there is no usable
// picture.
QImage Read(const QString &path);

// The same reading from an open device, for picture bytes already in memory: the
// size is checked before decoding, the format is told from the bytes.
QImage Read(QIODevice *device);

// True when a picture (a dropped one, say) is no larger than a document can hold
// (JpegCodec::kMaxPixels), so saving the document cannot fail on it.
bool FitsDocument(const QImage &picture);
// What a window says when it refuses a picture above that limit, in the words the
// document's writer uses when it refuses to save one.
QString TooLargeMessage();

} // namespace PictureFiles
