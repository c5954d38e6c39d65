#include "core/JpegCodec.h"

#include <QPainter>

#include <turbojpeg.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdio> // jpeglib.h relies on FILE and size_t
#include <cstring>

#include <jerror.h>
#include <jpeglib.h>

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

std::atomic<qint64> workDone{0};

// True when a picture of width x height may be decoded from pictureBytes bytes of
// picture data.
bool dataCanHold(qint64 width, qint64 height, qint64 pictureBytes)
{
    return width > 0 && height > 0 && width * height <= kMaxPixels
        && width * height <= pictureBytes * kMaxPixelsPerByte;
}

// The numerator, over 8, of the scale a width x height picture is decoded at for
// Decode's `atLeast`: the smallest of the decoder's scales (1/8 to 8/8) that gives at
// least that size both ways, as libjpeg rounds a scaled side (up).
int scaleFor(qint64 width, qint64 height, const QSize &atLeast)
{
    if (!atLeast.isValid() || atLeast.isEmpty())
        return 8;
    const qint64 wantWidth = std::min<qint64>(atLeast.width(), width);
    const qint64 wantHeight = std::min<qint64>(atLeast.height(), height);
    for (int num = 1; num < 8; ++num)
        if ((width * num + 7) / 8 >= wantWidth && (height * num + 7) / 8 >= wantHeight)
            return num;
    return 8;
}

// One picture decoded by libjpeg from bytes in memory. libjpeg reports errors by
// calling back, and the callbacks leave the library with a long jump to the step
// that called it; each step below sets its own landing place, and holds nothing that
// needs destroying, so the jump skips no destructor.
class Decoder
{
public:
    Decoder(const QByteArray &bytes, qint64 budget) : m_bytes(bytes), m_budget(budget)
    {
        std::memset(&m_info, 0, sizeof m_info);
        jpeg_std_error(&m_errors);
        m_errors.error_exit = &Decoder::stop;
        m_errors.emit_message = &Decoder::sortMessage;
        m_progress.progress_monitor = &Decoder::countWork;
        m_info.err = &m_errors;
        m_info.client_data = this;
    }
    ~Decoder()
    {
        jpeg_destroy_decompress(&m_info); // does nothing when creating it failed
        workDone += m_work;
    }
    Decoder(const Decoder &) = delete;
    Decoder &operator=(const Decoder &) = delete;

    // Reads the headers up to the first scan. False for bytes that give no picture.
    bool readHeader()
    {
        if (setjmp(m_landing))
            return false;
        jpeg_create_decompress(&m_info); // keeps err and client_data
        m_info.progress = &m_progress;
        jpeg_mem_src(&m_info, reinterpret_cast<const unsigned char *>(m_bytes.constData()),
                     static_cast<unsigned long>(m_bytes.size()));
        return jpeg_read_header(&m_info, TRUE) == JPEG_HEADER_OK;
    }

    const jpeg_decompress_struct &info() const { return m_info; }
    bool fourColour() const { return m_info.jpeg_color_space == JCS_CMYK || m_info.jpeg_color_space == JCS_YCCK; }

    // Chooses the scale (num/8) and the colours given: RGB, or the inks of a
    // four-colour picture. Returns the size the picture is decoded at; invalid when
    // libjpeg cannot give it.
    QSize setOutput(int num)
    {
        if (setjmp(m_landing))
            return {};
        m_info.scale_num = unsigned(num);
        m_info.scale_denom = 8;
        m_info.out_color_space = fourColour() ? JCS_CMYK : JCS_RGB;
        m_info.dct_method = JDCT_ISLOW;
        jpeg_calc_output_dimensions(&m_info);
        return QSize(int(m_info.output_width), int(m_info.output_height));
    }

    // Decodes the picture into `rows` lines of `bytesPerLine` bytes at `bits`, sized
    // as setOutput said. False when the picture data is missing or damaged, or the
    // work passes the budget; what was written then is to be thrown away.
    bool decode(uchar *bits, qsizetype bytesPerLine, int rows)
    {
        if (setjmp(m_landing))
            return false;
        // A picture of several scans is taken in whole here, scan after scan; the
        // work is counted as it goes.
        m_takingScans = true;
        jpeg_start_decompress(&m_info);
        m_takingScans = false;
        if (int(m_info.output_height) != rows)
            return false;
        while (m_info.output_scanline < m_info.output_height) {
            JSAMPROW row = bits + qsizetype(m_info.output_scanline) * bytesPerLine;
            if (jpeg_read_scanlines(&m_info, &row, 1) != 1)
                return false;
        }
        // Judged before the picture is finished: finishing frees what tells.
        const bool complete = scansComplete();
        jpeg_finish_decompress(&m_info);
        return complete;
    }

private:
    static Decoder *of(j_common_ptr info) { return static_cast<Decoder *>(info->client_data); }

    [[noreturn]] static void stop(j_common_ptr info) { std::longjmp(of(info)->m_landing, 1); }

    // libjpeg's warnings, sorted: those that mean missing or damaged picture data stop
    // decoding; those about bytes outside the picture data, or about the headers, do
    // not. Trace messages are ignored.
    static void sortMessage(j_common_ptr common, int level)
    {
        if (level >= 0)
            return;
        Decoder *self = of(common);
        const jpeg_decompress_struct &info = self->m_info;
        switch (common->err->msg_code) {
        case JWRN_EXTRANEOUS_DATA: {
            // Stray bytes between segments, or after a scan's data; before a restart
            // marker they stand inside a scan's data, which then did not fit.
            const int marker = common->err->msg_parm.i[1];
            if (marker >= 0xD0 && marker <= 0xD7)
                break;
            return;
        }
        case JWRN_ADOBE_XFORM:    // an unknown colour transform, read as libjpeg guesses
        case JWRN_JFIF_MAJOR:     // a newer JFIF version
        case JWRN_NOT_SEQUENTIAL: // scan parameters a baseline picture has no use for
        case JWRN_BOGUS_ICC:      // a colour profile, which is not read
            return;
        case JWRN_JPEG_EOF:
            // The bytes ended (the source then gives an end-of-image marker). The
            // Huffman decoder reads ahead, and a run of empty blocks may end a scan's
            // data well before its last row: it warns of its own when data it needs is
            // missing (JWRN_HIT_MARKER). The arithmetic decoder never does, so there
            // the bytes must last into the scan's last row. Scans missing after the
            // last one are judged when the picture is done.
            if (!info.arith_code || (info.total_iMCU_rows > 0 && info.input_iMCU_row + 1 >= info.total_iMCU_rows))
                return;
            break;
        default: // data corrupt or cut short, or scans that do not fit together
            break;
        }
        stop(common);
    }

    // Called before each step of taking in a scan: one row of blocks of the scan, or
    // the markers between two scans.
    static void countWork(j_common_ptr common)
    {
        Decoder *self = of(common);
        if (!self->m_takingScans)
            return;
        const jpeg_decompress_struct &info = self->m_info;
        qint64 work = 1;
        if (info.input_scan_number != self->m_scan) {
            self->m_scan = info.input_scan_number;
            work += kWorkPerScan;
        }
        self->m_scanned |= self->componentsOfScan();
        if (info.input_iMCU_row < info.total_iMCU_rows) {
            // A scan of one component takes as many rows of its blocks at a time as
            // it is sampled high; a scan of several, one row of whole MCUs.
            if (info.comps_in_scan == 1)
                work += qint64(info.cur_comp_info[0]->width_in_blocks) * info.cur_comp_info[0]->v_samp_factor;
            else
                work += qint64(info.MCUs_per_row) * info.blocks_in_MCU;
        }
        self->m_work += work;
        if (self->m_work > self->m_budget)
            stop(common);
    }

    // The colour components of the scan being read (or read last), one bit each.
    unsigned componentsOfScan() const
    {
        unsigned components = 0;
        for (int i = 0; i < m_info.comps_in_scan && i < MAX_COMPS_IN_SCAN; ++i)
            components |= 1u << (unsigned(m_info.cur_comp_info[i]->component_index) & 31u);
        return components;
    }

    // Whether the picture's scans are all there: every colour component had a scan,
    // and no coefficient of a progressive picture was left half refined, its
    // brightness (DC) included. So a file cut off between two scans, its end marker
    // there or not, gives no picture. Bands of detail that were never sent count as
    // whole: a progressive picture of its brightness alone is valid.
    bool scansComplete() const
    {
        if (!m_info.progressive_mode) {
            // The scan that was read last counts too: a picture of one scan has all
            // its components in it, and is taken in while its lines are given.
            return m_info.num_components <= 31
                && (m_scanned | componentsOfScan()) == (1u << m_info.num_components) - 1u;
        }
        if (!m_info.coef_bits)
            return false;
        for (int c = 0; c < m_info.num_components; ++c) {
            if (m_info.coef_bits[c][0] != 0)
                return false;
            for (int k = 1; k < DCTSIZE2; ++k)
                if (m_info.coef_bits[c][k] > 0)
                    return false;
        }
        return true;
    }

    const QByteArray &m_bytes;
    const qint64 m_budget;
    jpeg_decompress_struct m_info;
    jpeg_error_mgr m_errors;
    jpeg_progress_mgr m_progress{};
    std::jmp_buf m_landing;
    qint64 m_work = 0;
    int m_scan = 0;
    unsigned m_scanned = 0; // the components that had a scan, one bit each
    bool m_takingScans = false;
};

quint16 bigEndian16(const uchar *p)
{
    return quint16((p[0] << 8) | p[1]);
}

// Walks the segments of JPEG bytes as libjpeg reads them: after the start marker,
// each marker with, for most, a length that counts itself. Bytes that are no marker
// (stray bytes, fill bytes before a marker) are passed over, and so is the picture
// data that follows a scan's header, up to the next marker that is no restart marker.
// `visit(marker, body, bodySize)` is called for each marker, the body empty for those
// without a length, and returns false to stop; the end marker, or a segment that
// runs past the bytes, stops the walk too. Every step moves on by at least a byte.
// Returns the bytes of picture data passed over: those of the scans, restart markers
// included, without the fill bytes.
template <typename Visit>
qint64 walkSegments(const QByteArray &bytes, Visit visit)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qint64 size = bytes.size();
    if (size < 2 || data[0] != 0xFF || data[1] != 0xD8)
        return 0;
    qint64 pictureData = 0;
    qint64 at = 2;
    while (at + 1 < size) {
        if (data[at] != 0xFF || data[at + 1] == 0xFF) { // a stray byte, or a fill byte
            ++at;
            continue;
        }
        const uchar marker = data[at + 1];
        at += 2;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9)) {
            if (!visit(marker, data + at, 0) || marker == 0xD9)
                break;
            continue;
        }
        if (at + 2 > size)
            break;
        const qint64 length = bigEndian16(data + at);
        if (length < 2 || at + length > size || !visit(marker, data + at + 2, length - 2))
            break;
        at += length;
        if (marker != 0xDA)
            continue;
        // A scan's data: a byte 0xFF in it is followed by a stuffed zero byte, by a
        // restart marker, by fill bytes, or by the marker after the scan.
        while (at < size) {
            if (data[at] != 0xFF) {
                ++pictureData;
                ++at;
                continue;
            }
            if (at + 1 >= size)
                break;
            const uchar next = data[at + 1];
            if (next == 0xFF) {
                ++at;
            } else if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
                pictureData += 2;
                at += 2;
            } else {
                break;
            }
        }
    }
    return pictureData;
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

qint64 WorkDone()
{
    return workDone.load();
}

qint64 PictureDataBytes(const QByteArray &bytes)
{
    return walkSegments(bytes, [](uchar, const uchar *, qint64) { return true; });
}

QImage Decode(const QByteArray &bytes, const QSize &atLeast)
{
    if (bytes.isEmpty())
        return {};
    const qint64 pictureBytes = PictureDataBytes(bytes);
    Decoder decoder(bytes, WorkBudget(pictureBytes));
    // The decoding work stays in proportion to the picture data present: a header that
    // declares more picture than the data can hold is refused before anything is
    // allocated; decoding stops at the first sign of missing or corrupt data instead
    // of filling the rest of the declared picture from nothing, and when the scans
    // have cost more than their data earns. Such a picture gives no picture at all,
    // never a part of one.
    if (!decoder.readHeader()
        || !dataCanHold(decoder.info().image_width, decoder.info().image_height, pictureBytes))
        return {};
    const QSize size =
        decoder.setOutput(scaleFor(decoder.info().image_width, decoder.info().image_height, atLeast));
    if (!size.isValid() || size.isEmpty())
        return {};
    // Four-colour pictures are given as their inks, four bytes a pixel, and converted
    // after; all others as RGB.
    const bool inks = decoder.fourColour();
    QImage image(size, inks ? QImage::Format_RGB32 : QImage::Format_RGB888);
    if (image.isNull() || !decoder.decode(image.bits(), image.bytesPerLine(), image.height()))
        return {};
    if (inks) {
        // In place: each pixel's four ink bytes become its colour. Such files store
        // inverted values (255 = no ink), so R = C * K / 255 and likewise for G and B.
        for (int y = 0; y < image.height(); ++y) {
            uchar *line = image.scanLine(y);
            for (int x = 0; x < image.width(); ++x) {
                uchar *px = line + 4 * x;
                const unsigned k = px[3];
                const QRgb rgb =
                    qRgb(int((px[0] * k + 127) / 255), int((px[1] * k + 127) / 255), int((px[2] * k + 127) / 255));
                std::memcpy(px, &rgb, 4);
            }
        }
    }
    return image;
}

QSize DeclaredSize(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    Decoder decoder(bytes, 0);
    if (!decoder.readHeader() || decoder.info().image_width == 0 || decoder.info().image_height == 0
        || decoder.info().image_width > JPEG_MAX_DIMENSION || decoder.info().image_height > JPEG_MAX_DIMENSION)
        return {};
    return QSize(int(decoder.info().image_width), int(decoder.info().image_height));
}

int ExifOrientation(const QByteArray &bytes)
{
    // The first APP1 segment with EXIF data before the first scan.
    int orientation = 0;
    walkSegments(bytes, [&orientation](uchar marker, const uchar *body, qint64 size) {
        if (marker == 0xDA)
            return false;
        if (marker == 0xE1 && size >= 6 && std::memcmp(body, "Exif\0\0", 6) == 0) {
            orientation = orientationInTiff(body + 6, size - 6);
            return false;
        }
        return true;
    });
    return orientation ? orientation : 1;
}

} // namespace JpegCodec
