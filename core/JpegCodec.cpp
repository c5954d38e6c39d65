#include "core/JpegCodec.h"

#include <QPainter>

#include <turbojpeg.h>

#include <cstring>

namespace JpegCodec {

QByteArray Encode(const QImage &picture)
{
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return {};
    if (qint64(picture.width()) * picture.height() > kMaxPixels)
        return {};

    // Flatten onto white and bring to packed 24-bit RGB.
    // Pixels are drawn one to one, whatever device pixel ratio the picture carries.
    QImage source = picture;
    source.setDevicePixelRatio(1.0);
    QImage rgb(source.size(), QImage::Format_RGB888);
    if (rgb.isNull())
        return {}; // not enough memory for the copy
    rgb.fill(Qt::white);
    {
        QPainter painter(&rgb);
        painter.drawImage(0, 0, source);
    }

    tjhandle handle = tjInitCompress();
    if (!handle)
        return {};
    unsigned char *jpegBuf = nullptr;
    unsigned long jpegSize = 0;
    const int rc = tjCompress2(handle, rgb.constBits(), rgb.width(), int(rgb.bytesPerLine()),
                               rgb.height(), TJPF_RGB, &jpegBuf, &jpegSize, TJSAMP_444, 100,
                               TJFLAG_ACCURATEDCT);
    QByteArray out;
    // The bound is the library's own worst case, kept here too: the document readers
    // refuse a larger picture unread.
    if (rc == 0 && jpegBuf && jpegSize > 0 && qint64(jpegSize) <= kMaxEncodedBytes)
        out = QByteArray(reinterpret_cast<const char *>(jpegBuf), qsizetype(jpegSize));
    if (jpegBuf)
        tjFree(jpegBuf);
    tjDestroy(handle);
    return out;
}

namespace {

// True when a picture of width x height may be decoded from byteCount bytes of JPEG
// data.
bool dataCanHold(qint64 width, qint64 height, qint64 byteCount)
{
    return width > 0 && height > 0 && width * height <= kMaxPixels
        && width * height <= byteCount * kMaxPixelsPerByte;
}

} // namespace

QImage Decode(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    tjhandle handle = tjInitDecompress();
    if (!handle)
        return {};

    QImage result;
    auto *src = reinterpret_cast<unsigned char *>(const_cast<char *>(bytes.constData()));
    const auto srcSize = static_cast<unsigned long>(bytes.size());
    int width = 0, height = 0, subsamp = 0, colorspace = 0;
    // The decoding work stays in proportion to the bytes present: a header that
    // declares more picture than the data can hold is refused before anything is
    // allocated, and decoding stops at the first complaint about missing or corrupt
    // data instead of filling the rest of the declared picture from nothing. Such a
    // picture is damaged and gives no picture at all, never a part of one. A
    // progressive picture with an absurd number of scans is stopped likewise.
    const int flags = TJFLAG_ACCURATEDCT | TJFLAG_LIMITSCANS | TJFLAG_STOPONWARNING;
    if (tjDecompressHeader3(handle, src, srcSize, &width, &height, &subsamp, &colorspace) == 0
        && dataCanHold(width, height, bytes.size())) {
        if (colorspace == TJCS_CMYK || colorspace == TJCS_YCCK) {
            // The library gives no RGB for four-colour pictures: take the inks and
            // convert them. Such files store inverted values (255 = no ink), so
            // R = C * K / 255 and likewise for G and B.
            QImage image(width, height, QImage::Format_RGB32); // four bytes a pixel
            if (!image.isNull()
                && tjDecompress2(handle, src, srcSize, image.bits(), width,
                                 int(image.bytesPerLine()), height, TJPF_CMYK, flags)
                    == 0) {
                // In place: each pixel's four ink bytes become its colour.
                for (int y = 0; y < height; ++y) {
                    uchar *line = image.scanLine(y);
                    for (int x = 0; x < width; ++x) {
                        uchar *px = line + 4 * x;
                        const unsigned k = px[3];
                        const QRgb rgb = qRgb(int((px[0] * k + 127) / 255),
                                              int((px[1] * k + 127) / 255),
                                              int((px[2] * k + 127) / 255));
                        std::memcpy(px, &rgb, 4);
                    }
                }
                result = image;
            }
        } else {
            QImage image(width, height, QImage::Format_RGB888);
            if (!image.isNull()
                && tjDecompress2(handle, src, srcSize, image.bits(), width,
                                 int(image.bytesPerLine()), height, TJPF_RGB, flags)
                    == 0)
                result = image;
        }
    }
    tjDestroy(handle);
    return result;
}

} // namespace JpegCodec
