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

// Decodes JPEG bytes. Damaged data is decoded as far as it goes; bytes that give no
// picture at all, or a picture above kMaxPixels, give a null image.
QImage Decode(const QByteArray &bytes);

} // namespace JpegCodec
