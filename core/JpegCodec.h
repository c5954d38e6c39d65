#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// JPEG encoding and decoding of the document picture, and decoding of JPEG picture
// files (libjpeg-turbo: TurboJPEG encodes, libjpeg's own API decodes).
namespace JpegCodec {

// Largest picture the decoder accepts, in pixels (about 64 megapixels), so a hostile
// document cannot make the program allocate gigabytes.
constexpr qint64 kMaxPixels = 64LL * 1024 * 1024;

// The longest side of a JPEG picture (libjpeg's JPEG_MAX_DIMENSION): a picture with
// a longer side cannot be encoded.
constexpr qint64 kMaxSide = 65500;

// The largest JPEG that Encode gives. libjpeg-turbo's worst case for a picture at
// 4:4:4 (tjBufSize) is six bytes for each pixel of the picture padded to whole 8 x 8
// blocks, plus 2048. A picture of at most kMaxPixels with sides of at most kMaxSide
// pads to at most kMaxPixels + 7 x (kMaxSide + kMaxPixels / kMaxSide) + 49 pixels
// (the longest and thinnest pad the most): 405 449 534 bytes in all, about 387 MiB.
constexpr qint64 kMaxEncodedBytes = 6 * (kMaxPixels + 7 * (kMaxSide + kMaxPixels / kMaxSide) + 49) + 2048;

// Encodes a picture as JPEG at quality 100. Transparent parts are flattened onto
// white first. Returns an empty array for a null picture, a picture of more than
// kMaxPixels, or when encoding fails; never more than kMaxEncodedBytes.
QByteArray Encode(const QImage &picture);

// The most pixels a picture may declare for each byte of its picture data (the
// entropy-coded data of its scans, PictureDataBytes). Coded the usual way (Huffman),
// a JPEG spends at least one bit on every 8 x 8 block of its picture, i.e. at most 512
// pixels a byte; pictures written by a camera or by this program come nowhere near (a
// plain white page stored by the program takes about 36 pixels a byte). A header that
// declares more than this for the picture data present belongs to a cut-off or
// damaged file. The rule matters most for arithmetic coding, whose decoder takes
// running out of data as no complaint and would fill the whole declared picture from
// nothing. Comments and other segments count for nothing here: they are no picture.
constexpr qint64 kMaxPixelsPerByte = 1024;

// The decoding work of a picture with several scans (progressive pictures, and those
// whose colours come in scans of their own) is counted in blocks: each 8 x 8 block of
// a colour component counts once for every scan that covers it, and every scan counts
// kWorkPerScan besides. A picture may take kFreeWork, and kWorkPerByte more for each
// byte of its picture data. libjpeg's own progressive pictures (10 scans) and
// optimised ones of 30 scans come well within it, at any size up to kMaxPixels; a
// file whose scans cover the picture again and again with next to no data is stopped
// when it has used up its share, so that no JPEG of a megabyte costs more than about
// a second.
constexpr qint64 kWorkPerScan = 256;
constexpr qint64 kFreeWork = 8 * 1024 * 1024;
constexpr qint64 kWorkPerByte = 32;

// The work a JPEG with `pictureBytes` bytes of picture data may cost (see above).
constexpr qint64 WorkBudget(qint64 pictureBytes)
{
    return kFreeWork + kWorkPerByte * pictureBytes;
}

// The work done by every decoding so far, in the units of WorkBudget: a measure of
// what decoding cost that does not depend on how busy the machine is.
qint64 WorkDone();

// The bytes of picture data in a JPEG: the entropy-coded data of its scans, restart
// markers included, without headers, tables, comments, APPn segments, or the fill
// bytes that may stand before a marker. 0 for bytes that are no JPEG.
qint64 PictureDataBytes(const QByteArray &bytes);

// Decodes JPEG bytes: the document picture and every JPEG picture file, with
// libjpeg. Every sampling of its colours that libjpeg decodes is read, baseline,
// progressive or arithmetic-coded. The result is the whole picture or a null image.
// It is null for bytes that give no picture; for a header that declares more than
// kMaxPixels, or more than kMaxPixelsPerByte for each byte of picture data; for
// decoding that passes its work budget (WorkBudget); and for missing or damaged
// picture data: the data of a scan that ends before the picture needs it, or that the
// decoder finds corrupt, and scans missing at the end of the file (a colour component
// without a scan, a progressive picture left half refined). Decoding stops at the
// first sign of it. So decoding never works on more than the bytes present can
// describe. Bytes outside the picture data (stray bytes between segments or after a
// scan) and a missing end-of-image marker after a whole picture do no harm.
//
// With `atLeast` (a thumbnail's size, say), the picture is decoded scaled down by the
// smallest of the decoder's scaling factors, down to 1/8, that keeps it at least that
// large both ways; a picture no larger is decoded whole. That costs a fraction of
// decoding it whole, and the rules are the same.
QImage Decode(const QByteArray &bytes, const QSize &atLeast = QSize());

// The picture size a JPEG's header declares; an invalid size when no header can be
// read.
QSize DeclaredSize(const QByteArray &bytes);

// The orientation that the EXIF data of a JPEG (its first APP1 segment that holds
// EXIF data, before the first scan) gives its picture, as cameras record how they were
// held: 1 upright, 2 mirrored left to right, 3 turned 180 degrees, 4 flipped top to
// bottom, 5 transposed, 6 to be turned 90 degrees clockwise, 7 transversed, 8 to be
// turned 270 degrees clockwise. 1 when there is none or it cannot be read. Only the
// first directory is read (the second describes the camera's own thumbnail), and
// every offset and count is checked against the segment.
int ExifOrientation(const QByteArray &bytes);

} // namespace JpegCodec
