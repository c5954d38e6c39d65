#pragma once

#include <QByteArray>
#include <QImage>

// JPEG encoding and decoding of the document picture (libjpeg-turbo).
namespace JpegCodec {

// Largest picture the decoder accepts, in pixels (about 64 megapixels), so a hostile
// document cannot make the program allocate gigabytes.
constexpr qint64 kMaxPixels = 64LL * 1024 * 1024;

// Encodes a picture as JPEG at quality 100. Transparent parts are flattened onto
// white first. Returns an empty array for a null picture or when encoding fails.
QByteArray Encode(const QImage &picture);

// The most pixels a picture may declare for each byte of its JPEG data. Coded the
// usual way (Huffman), a JPEG spends at least one bit on every 8 x 8 block of its
// picture, i.e. at most 512 pixels a byte; pictures written by a camera or by this
// program come nowhere near (a plain white page stored by the program takes about
// 36 pixels a byte). A header that declares more than this for the bytes present
// belongs to a cut-off or damaged file. The rule matters most for arithmetic coding,
// whose decoder takes running out of data as no complaint and would fill the whole
// declared picture from nothing.
constexpr qint64 kMaxPixelsPerByte = 1024;

// Decodes JPEG bytes. The result is the whole picture or a null image: bytes that
// give no picture, a header that declares more than kMaxPixels or more than
// kMaxPixelsPerByte for each byte present, and damaged data (the decoder's warnings
// about missing or corrupt data, an absurd number of progressive scans) all give a
// null image. So decoding never works on more than the bytes present can describe.
QImage Decode(const QByteArray &bytes);

} // namespace JpegCodec
