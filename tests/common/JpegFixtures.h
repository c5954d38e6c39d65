#pragma once

#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <turbojpeg.h>

// JPEG files made in code for the tests: pictures turned by their EXIF orientation,
// and files that cost a careless decoder far more than their bytes (no large file is
// kept; the picture fuzz corpus holds the same bytes).
namespace JpegFixtures {

// The picture as a JPEG written by libjpeg-turbo, progressive when asked; empty when
// the library refuses it. A grey picture gives a one-component JPEG.
inline QByteArray Compress(const QImage &picture, bool progressive, int quality = 90)
{
    const bool grey = picture.format() == QImage::Format_Grayscale8;
    const QImage pixels = grey ? picture : picture.convertToFormat(QImage::Format_RGB888);
    tjhandle handle = tjInitCompress();
    if (!handle)
        return {};
    unsigned char *buf = nullptr;
    unsigned long size = 0;
    QByteArray out;
    if (tjCompress2(handle, pixels.constBits(), pixels.width(), int(pixels.bytesPerLine()), pixels.height(),
                    grey ? TJPF_GRAY : TJPF_RGB, &buf, &size, grey ? TJSAMP_GRAY : TJSAMP_420, quality,
                    progressive ? TJFLAG_PROGRESSIVE : 0)
        == 0)
        out = QByteArray(reinterpret_cast<const char *>(buf), qsizetype(size));
    tjFree(buf);
    tjDestroy(handle);
    return out;
}

// Offset of the first marker 0xFF `code` at or after `from`, or -1.
inline qsizetype MarkerAt(const QByteArray &jpeg, uchar code, qsizetype from = 0)
{
    for (qsizetype i = from; i + 1 < jpeg.size(); ++i)
        if (uchar(jpeg[i]) == 0xFF && uchar(jpeg[i + 1]) == code)
            return i;
    return -1;
}

// The same JPEG with its frame header declaring another picture size.
inline QByteArray Declaring(QByteArray jpeg, int width, int height)
{
    qsizetype sof = MarkerAt(jpeg, 0xC0);
    if (sof < 0)
        sof = MarkerAt(jpeg, 0xC2);
    if (sof < 0)
        return {};
    // FF Cx, length (2), precision (1), height (2), width (2)
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height & 0xFF);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width & 0xFF);
    return jpeg;
}

// A progressive grey JPEG of 16 x 16 whose frame header declares 8192 x 8192 and whose
// first scan (its header and data) is repeated `repeats` times before the end marker:
// about 80 kB for 7,000, within the 1024 pixels a byte that a JPEG may declare. Qt's
// reader sets no limit on the scans and goes on past the data that is missing from
// each, so it decodes 64 megapixels once for every scan: most of a minute.
inline QByteArray ScanBomb(int repeats = 7000)
{
    QImage grey(16, 16, QImage::Format_Grayscale8);
    grey.fill(128);
    const QByteArray jpeg = Declaring(Compress(grey, true), 8192, 8192);
    const qsizetype sos = MarkerAt(jpeg, 0xDA);
    const qsizetype eoi = jpeg.lastIndexOf(QByteArray("\xFF\xD9", 2));
    if (sos < 0 || eoi < sos)
        return {};
    // The scan ends at the next marker after its header: not a stuffed zero byte, not
    // a restart marker.
    const qsizetype dataStart = sos + 2 + ((uchar(jpeg[sos + 2]) << 8) | uchar(jpeg[sos + 3]));
    qsizetype end = dataStart;
    while (end + 1 < jpeg.size()) {
        const uchar next = uchar(jpeg[end + 1]);
        if (uchar(jpeg[end]) == 0xFF && next != 0x00 && (next < 0xD0 || next > 0xD7))
            break;
        ++end;
    }
    const QByteArray scan = jpeg.mid(sos, end - sos);
    QByteArray bomb = jpeg.left(eoi);
    bomb.reserve(eoi + scan.size() * repeats + 2);
    for (int i = 0; i < repeats; ++i)
        bomb.append(scan);
    bomb.append("\xFF\xD9", 2);
    return bomb;
}

// A progressive colour JPEG of 4096 x 4096 with detail everywhere, cut off after
// `keep` bytes: 16 megapixels declared, within the 1024 pixels a byte that a JPEG may
// declare, so only the missing data tells that it is incomplete. Qt's reader fills
// the missing part with grey and takes it as a whole picture.
inline QByteArray CutOffProgressive(int keep = 20000)
{
    const int side = 4096;
    QImage picture(side, side, QImage::Format_RGB888);
    for (int y = 0; y < side; ++y) {
        uchar *line = picture.scanLine(y);
        for (int x = 0; x < side; ++x) {
            line[3 * x] = uchar(x * 7 + y);
            line[3 * x + 1] = uchar((x ^ y) * 3);
            line[3 * x + 2] = uchar(y * 5 - x);
        }
    }
    return Compress(picture, true).left(keep);
}

// The JPEG with an EXIF segment (APP1) right after its start marker that gives the
// picture's orientation (1 to 8), in the byte order of Motorola ("MM", big-endian) or
// Intel ("II"). Its first directory holds the camera's make, then the orientation.
inline QByteArray WithOrientation(const QByteArray &jpeg, int orientation, bool bigEndian = true)
{
    auto inOrder = [bigEndian](auto v) {
        QByteArray b(qsizetype(sizeof v), Qt::Uninitialized);
        if (bigEndian)
            qToBigEndian(v, b.data());
        else
            qToLittleEndian(v, b.data());
        return b;
    };
    auto u16 = [&](quint16 v) { return inOrder(v); };
    auto u32 = [&](quint32 v) { return inOrder(v); };
    QByteArray tiff(bigEndian ? "MM" : "II");
    tiff += u16(42) + u32(8); // the first directory follows the header
    tiff += u16(2);           // two entries
    tiff += u16(0x010F) + u16(2) + u32(4) + QByteArray("Cam", 4);
    tiff += u16(0x0112) + u16(3) + u32(1) + u16(quint16(orientation)) + u16(0);
    tiff += u32(0); // no further directory
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    char length[2];
    qToBigEndian(quint16(body.size() + 2), length);
    return jpeg.left(2) + QByteArray("\xFF\xE1", 2) + QByteArray(length, 2) + body + jpeg.mid(2);
}

} // namespace JpegFixtures
