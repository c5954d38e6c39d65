#include "core/JpegCodec.h"

#include <QPainter>

#include <turbojpeg.h>

#include <algorithm>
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

// The size a width x height picture is decoded at for Decode's `atLeast`: the smallest
// the decoder's scaling factors give that is at least that large both ways.
QSize decodedSize(int width, int height, const QSize &atLeast)
{
    QSize best(width, height);
    if (!atLeast.isValid() || atLeast.isEmpty())
        return best;
    const int wantWidth = std::min(atLeast.width(), width);
    const int wantHeight = std::min(atLeast.height(), height);
    int count = 0;
    const tjscalingfactor *factors = tjGetScalingFactors(&count);
    for (int i = 0; factors && i < count; ++i) {
        const tjscalingfactor factor = factors[i];
        if (factor.num <= 0 || factor.num > factor.denom)
            continue; // pictures are never enlarged here
        const int w = TJSCALED(width, factor);
        const int h = TJSCALED(height, factor);
        if (w >= wantWidth && h >= wantHeight && qint64(w) * h < qint64(best.width()) * best.height())
            best = QSize(w, h);
    }
    return best;
}

quint16 bigEndian16(const uchar *p)
{
    return quint16((p[0] << 8) | p[1]);
}

// The orientation in EXIF data: the TIFF structure after "Exif\0\0" in an APP1
// segment, `size` bytes at `tiff`. 0 when it gives none.
int orientationInTiff(const uchar *tiff, qint64 size)
{
    if (size < 8)
        return 0;
    bool big;
    if (tiff[0] == 'M' && tiff[1] == 'M')
        big = true;
    else if (tiff[0] == 'I' && tiff[1] == 'I')
        big = false;
    else
        return 0;
    auto u16 = [tiff, big](qint64 at) {
        return big ? bigEndian16(tiff + at) : quint16(tiff[at] | (tiff[at + 1] << 8));
    };
    auto u32 = [&u16, big](qint64 at) {
        return big ? (quint32(u16(at)) << 16) | u16(at + 2) : (quint32(u16(at + 2)) << 16) | u16(at);
    };
    if (u16(2) != 42)
        return 0;
    // The first directory: a count of 12-byte entries. Entries are read only as far
    // as the segment holds them, whatever the count says.
    const qint64 directory = u32(4);
    if (directory < 8 || directory + 2 > size)
        return 0;
    const qint64 entries = u16(directory);
    for (qint64 k = 0; k < entries; ++k) {
        const qint64 entry = directory + 2 + 12 * k;
        if (entry + 12 > size)
            return 0;
        if (u16(entry) != 0x0112)
            continue;
        // One unsigned 16-bit number, held in the first two bytes of the value field.
        const int orientation = u16(entry + 8);
        if (u16(entry + 2) != 3 || u32(entry + 4) != 1 || orientation < 1 || orientation > 8)
            return 0;
        return orientation;
    }
    return 0;
}

} // namespace

QImage Decode(const QByteArray &bytes, const QSize &atLeast)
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
        // The decoder makes exactly this size from the scaling factor it gives.
        const QSize size = decodedSize(width, height, atLeast);
        const int w = size.width();
        const int h = size.height();
        if (colorspace == TJCS_CMYK || colorspace == TJCS_YCCK) {
            // The library gives no RGB for four-colour pictures: take the inks and
            // convert them. Such files store inverted values (255 = no ink), so
            // R = C * K / 255 and likewise for G and B.
            QImage image(w, h, QImage::Format_RGB32); // four bytes a pixel
            if (!image.isNull()
                && tjDecompress2(handle, src, srcSize, image.bits(), w, int(image.bytesPerLine()), h, TJPF_CMYK,
                                 flags)
                    == 0) {
                // In place: each pixel's four ink bytes become its colour.
                for (int y = 0; y < h; ++y) {
                    uchar *line = image.scanLine(y);
                    for (int x = 0; x < w; ++x) {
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
            QImage image(w, h, QImage::Format_RGB888);
            if (!image.isNull()
                && tjDecompress2(handle, src, srcSize, image.bits(), w, int(image.bytesPerLine()), h, TJPF_RGB,
                                 flags)
                    == 0)
                result = image;
        }
    }
    tjDestroy(handle);
    return result;
}

QSize DeclaredSize(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    tjhandle handle = tjInitDecompress();
    if (!handle)
        return {};
    int width = 0, height = 0, subsamp = 0, colorspace = 0;
    QSize size;
    if (tjDecompressHeader3(handle, reinterpret_cast<const unsigned char *>(bytes.constData()),
                            static_cast<unsigned long>(bytes.size()), &width, &height, &subsamp, &colorspace)
            == 0
        && width > 0 && height > 0)
        size = QSize(width, height);
    tjDestroy(handle);
    return size;
}

int ExifOrientation(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qint64 size = bytes.size();
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return 1;
    // The segments before the first scan, each a marker and a length that counts
    // itself: every step moves on by at least two bytes.
    qint64 at = 2;
    while (at + 4 <= size) {
        if (data[at] != 0xFF)
            return 1; // not a segment: damaged
        const uchar marker = data[at + 1];
        if (marker == 0xFF) { // a fill byte before a marker
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) // the first scan, or the end
            return 1;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // markers without a length
            at += 2;
            continue;
        }
        const qint64 length = bigEndian16(data + at + 2);
        if (length < 2 || at + 2 + length > size)
            return 1;
        const uchar *body = data + at + 4;
        const qint64 bodySize = length - 2;
        if (marker == 0xE1 && bodySize >= 6 && std::memcmp(body, "Exif\0\0", 6) == 0) {
            const int orientation = orientationInTiff(body + 6, bodySize - 6);
            return orientation ? orientation : 1;
        }
        at += 2 + length;
    }
    return 1;
}

} // namespace JpegCodec
