#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRandomGenerator>
#include <QSize>
#include <QVector>
#include <QtEndian>

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h relies on FILE and size_t
#include <cstdlib>

#include <jpeglib.h>
#include <turbojpeg.h>

// JPEG files made in code for the tests: pictures turned by their EXIF orientation,
// and files that cost a careless decoder far more than their bytes (no large file is
// kept; the picture fuzz corpus holds the same bytes).
namespace JpegFixtures {

// Four flat quarters of four colours, so that every turn and mirror of the picture
// looks different, and the corners can be told apart after JPEG's rounding.
inline const QColor kQuarters[4] = {QColor(220, 30, 30), QColor(30, 200, 40), QColor(40, 50, 210),
                                    QColor(230, 220, 40)};

inline QImage Quarters(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixelColor(x, y, kQuarters[(y < height / 2 ? 0 : 2) + (x < width / 2 ? 0 : 1)]);
    return picture;
}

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

// How Written lays out a JPEG.
struct Layout
{
    // Each component's sampling, horizontal x vertical (Y, Cb, Cr); empty: libjpeg's
    // default, 2 x 2 for Y.
    QVector<QSize> sampling;
    // The scan script; empty: one scan, or libjpeg's own progressive script (10 scans
    // for colour) when `progressive`.
    QVector<jpeg_scan_info> scans;
    bool progressive = false;
    bool arithmetic = false;
    int quality = 90;
    int restartInterval = 0; // MCUs between restart markers; 0: none
};

// The picture as a JPEG written by libjpeg's own API, laid out as asked; empty when
// libjpeg refuses the layout. A grey picture gives a one-component JPEG, any other a
// colour one.
inline QByteArray Written(const QImage &picture, const Layout &layout)
{
    struct Errors : jpeg_error_mgr
    {
        std::jmp_buf landing;
    };
    const bool grey = picture.format() == QImage::Format_Grayscale8;
    const QImage pixels = grey ? picture : picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info;
    Errors errors;
    info.err = jpeg_std_error(&errors);
    errors.error_exit = [](j_common_ptr common) { std::longjmp(static_cast<Errors *>(common->err)->landing, 1); };
    errors.emit_message = [](j_common_ptr, int) {};
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(errors.landing)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(pixels.width());
    info.image_height = JDIMENSION(pixels.height());
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, layout.quality, TRUE);
    info.arith_code = layout.arithmetic ? TRUE : FALSE;
    info.restart_interval = unsigned(layout.restartInterval);
    for (int c = 0; c < layout.sampling.size() && c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = layout.sampling[c].width();
        info.comp_info[c].v_samp_factor = layout.sampling[c].height();
    }
    if (!layout.scans.isEmpty()) {
        info.scan_info = layout.scans.constData();
        info.num_scans = int(layout.scans.size());
    } else if (layout.progressive) {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uchar *>(pixels.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray out(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return out;
}

// A sampling of a colour picture's components (Y, Cb, Cr), horizontal x vertical.
struct Sampling
{
    const char *name;
    QVector<QSize> factors;
};

// Samplings that real files use and TurboJPEG's header call cannot name.
inline QVector<Sampling> UnusualSamplings()
{
    return {
        {"1 x 4 (4:4:1)", {{1, 4}, {1, 1}, {1, 1}}},
        {"4 x 2 (4:1:0)", {{4, 2}, {1, 1}, {1, 1}}},
        {"3 x 1", {{3, 1}, {1, 1}, {1, 1}}},
        {"1 x 1, 2 x 2, 1 x 1", {{1, 1}, {2, 2}, {1, 1}}},
    };
}

// A progressive scan script for a colour picture that refines the brightness in
// twelve bands and the colours in one, each in two steps: 30 scans, as optimising
// tools write them.
inline QVector<jpeg_scan_info> ThirtyScans()
{
    const auto scan = [](int component, int ss, int se, int ah, int al) {
        jpeg_scan_info s{};
        s.comps_in_scan = 1;
        s.component_index[0] = component;
        s.Ss = ss;
        s.Se = se;
        s.Ah = ah;
        s.Al = al;
        return s;
    };
    jpeg_scan_info dc{};
    dc.comps_in_scan = 3;
    dc.component_index[0] = 0;
    dc.component_index[1] = 1;
    dc.component_index[2] = 2;
    dc.Al = 1;
    const int bands[][2] = {{1, 1},   {2, 2},   {3, 4},   {5, 6},   {7, 9},   {10, 13},
                            {14, 18}, {19, 24}, {25, 31}, {32, 40}, {41, 51}, {52, 63}};
    QVector<jpeg_scan_info> scans{dc};
    for (const auto &band : bands)
        scans << scan(0, band[0], band[1], 0, 1);
    scans << scan(1, 1, 63, 0, 1) << scan(2, 1, 63, 0, 1);
    for (const auto &band : bands)
        scans << scan(0, band[0], band[1], 1, 0);
    scans << scan(1, 1, 63, 1, 0) << scan(2, 1, 63, 1, 0);
    dc.Ah = 1;
    dc.Al = 0;
    scans << dc;
    return scans;
}

// A progressive scan script for a grey picture of one scan for its brightness (DC)
// and `acScans` for its detail (AC), as consistent and complete as any: one
// coefficient at a time, each first in its top bits and then refined bit by bit down
// to the last, the scans shared out among the 63 coefficients as evenly as may be (at
// most 14 a coefficient).
inline QVector<jpeg_scan_info> ManyDetailScans(int acScans)
{
    jpeg_scan_info dc{};
    dc.comps_in_scan = 1;
    QVector<jpeg_scan_info> scans{dc};
    for (int k = 1; k <= 63; ++k) {
        const int count = std::min(14, acScans / 63 + (k <= acScans % 63 ? 1 : 0));
        for (int al = count - 1; al >= 0; --al) {
            jpeg_scan_info ac = dc;
            ac.Ss = ac.Se = k;
            ac.Ah = al == count - 1 ? 0 : al + 1;
            ac.Al = al;
            scans << ac;
        }
    }
    return scans;
}

// A grey picture of side x side whose 8 x 8 blocks each have a flat shade of their
// own: at quality 100 all its detail (AC) is zero, and its brightness (DC) takes some
// bits for every block.
inline QImage ShadedBlocks(int side)
{
    QImage grey(side, side, QImage::Format_Grayscale8);
    QRandomGenerator shades(7);
    QVector<uchar> row(side / 8 + 1);
    for (int y = 0; y < side; ++y) {
        if (y % 8 == 0)
            for (uchar &shade : row)
                shade = uchar(shades.bounded(256));
        uchar *line = grey.scanLine(y);
        for (int x = 0; x < side; ++x)
            line[x] = row[x / 8];
    }
    return grey;
}

// A valid progressive grey JPEG of side x side, written bit by bit: one scan for
// its brightness, one bit a block, then `acScans` scans of its detail (ManyDetailScans)
// that each cover the whole picture with runs of empty blocks, a few dozen bytes a
// scan. Each of those scans costs a decoder a pass over every block of the picture:
// for 8192 x 8192 and 499 such scans, about 180 kB that once took 10 s to decode.
inline QByteArray EmptyScans(int side, int acScans)
{
    QByteArray jpeg("\xFF\xD8", 2);
    const auto segment = [&jpeg](uchar marker, const QByteArray &body) {
        jpeg += char(0xFF);
        jpeg += char(marker);
        char length[2];
        qToBigEndian(quint16(body.size() + 2), length);
        jpeg += QByteArray(length, 2) + body;
    };
    segment(0xDB, QByteArray(1, 0) + QByteArray(64, 1)); // quantisation: all ones
    char sideBytes[2];
    qToBigEndian(quint16(side), sideBytes);
    const QByteArray sideField(sideBytes, 2);
    segment(0xC2, QByteArray(1, 8) + sideField + sideField + QByteArray("\x01\x01\x11\x00", 4));
    // One code each, of one bit: brightness difference 0, and a run of 2^14 and more
    // empty blocks (its length in 14 more bits).
    const QByteArray oneCode = QByteArray(1, 1) + QByteArray(15, 0);
    segment(0xC4, QByteArray(1, 0x00) + oneCode + QByteArray(1, 0x00));
    segment(0xC4, QByteArray(1, 0x10) + oneCode + QByteArray(1, char(0xE0)));

    // Entropy-coded data: bits filled from the top, a stuffed zero after each 0xFF
    // byte, the last byte filled up with ones.
    struct Bits
    {
        QByteArray out;
        quint32 pending = 0;
        int count = 0;
        void put(quint32 value, int n)
        {
            for (int i = n - 1; i >= 0; --i) {
                pending = (pending << 1) | ((value >> i) & 1u);
                if (++count == 8) {
                    out += char(pending);
                    if (pending == 0xFF)
                        out += char(0);
                    pending = 0;
                    count = 0;
                }
            }
        }
        QByteArray done()
        {
            if (count)
                put(0xFF, 8 - count);
            return out;
        }
    };
    const qint64 blocks = qint64((side + 7) / 8) * ((side + 7) / 8);
    const QVector<jpeg_scan_info> scans = ManyDetailScans(acScans);
    for (const jpeg_scan_info &scan : scans) {
        segment(0xDA, QByteArray("\x01\x01\x00", 3) + char(scan.Ss) + char(scan.Se) + char(scan.Ah << 4 | scan.Al));
        Bits bits;
        if (scan.Ss == 0) {
            for (qint64 b = 0; b < blocks; ++b)
                bits.put(0, 1);
        } else {
            for (qint64 covered = 0; covered < blocks; covered += 32767)
                bits.put(0x3FFF, 15); // the code 0, then 2^14 - 1 more: 32767 blocks
        }
        jpeg += bits.done();
    }
    jpeg += QByteArray("\xFF\xD9", 2);
    return jpeg;
}

// The JPEG with a comment segment of `size` bytes (at most 65533) after its start
// marker: bytes that are no picture.
inline QByteArray WithComment(const QByteArray &jpeg, int size)
{
    char length[2];
    qToBigEndian(quint16(size + 2), length);
    return jpeg.left(2) + QByteArray("\xFF\xFE", 2) + QByteArray(length, 2) + QByteArray(size, 'c') + jpeg.mid(2);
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
