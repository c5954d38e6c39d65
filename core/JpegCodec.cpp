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
    if (rc == 0 && jpegBuf && jpegSize > 0)
        out = QByteArray(reinterpret_cast<const char *>(jpegBuf), qsizetype(jpegSize));
    if (jpegBuf)
        tjFree(jpegBuf);
    tjDestroy(handle);
    return out;
}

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
    // Damaged data is decoded as far as it goes: with a sound header the picture is
    // kept even when decoding stops early (a warning or an error in the compressed
    // data), with what was decoded up to there. A progressive picture with an absurd
    // number of scans is stopped rather than decoded for minutes.
    const int flags = TJFLAG_ACCURATEDCT | TJFLAG_LIMITSCANS;
    if (tjDecompressHeader3(handle, src, srcSize, &width, &height, &subsamp, &colorspace) == 0
        && width > 0 && height > 0 && qint64(width) * height <= kMaxPixels) {
        if (colorspace == TJCS_CMYK || colorspace == TJCS_YCCK) {
            // The library gives no RGB for four-colour pictures: take the inks and
            // convert them. Such files store inverted values (255 = no ink), so
            // R = C * K / 255 and likewise for G and B.
            QImage image(width, height, QImage::Format_RGB32); // four bytes a pixel
            if (!image.isNull()) {
                image.fill(Qt::white); // all bytes 255: undecoded parts carry no ink
                (void)tjDecompress2(handle, src, srcSize, image.bits(), width,
                                    int(image.bytesPerLine()), height, TJPF_CMYK, flags);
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
            if (!image.isNull()) {
                // Start from white, so the part of a damaged picture that cannot be
                // decoded shows as white rather than as noise.
                image.fill(Qt::white);
                (void)tjDecompress2(handle, src, srcSize, image.bits(), width,
                                    int(image.bytesPerLine()), height, TJPF_RGB, flags);
                result = image;
            }
        }
    }
    tjDestroy(handle);
    return result;
}

} // namespace JpegCodec
