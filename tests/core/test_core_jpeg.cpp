// Decoding the document picture: a picture is decoded whole or not at all, and the
// work never goes beyond what the bytes present can describe.
#include "core/JpegCodec.h"

#include "JpegFixtures.h"

#include <QtTest>

#include <turbojpeg.h>

namespace {

// A picture with detail everywhere, so every part of its JPEG data matters.
QImage busyPicture(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            img.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) * 4 % 256));
    return img;
}

QByteArray progressiveJpeg(const QImage &picture)
{
    return JpegFixtures::Compress(picture, true);
}

// The same bytes with the frame header declaring another picture size, and with
// arithmetic coding in place of Huffman coding when `arithmetic`: the arithmetic
// decoder takes whatever bytes it finds, and the end of them, without complaint.
QByteArray declaring(QByteArray jpeg, int width, int height, bool arithmetic = false)
{
    qsizetype sof = JpegFixtures::MarkerAt(jpeg, 0xC0);
    if (sof < 0)
        sof = JpegFixtures::MarkerAt(jpeg, 0xC2);
    if (sof < 0)
        return {};
    if (arithmetic)
        jpeg[sof + 1] = char(uchar(jpeg[sof + 1]) + 9); // SOF0 -> SOF9, SOF2 -> SOF11
    // FF Cx, length (2), precision (1), height (2), width (2)
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height & 0xFF);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width & 0xFF);
    return jpeg;
}

// A grey JPEG of the given size, all one shade: a few hundred kilobytes however large.
QByteArray greyJpeg(int width, int height)
{
    const QByteArray pixels(qsizetype(width) * height, char(200));
    tjhandle handle = tjInitCompress();
    unsigned char *buf = nullptr;
    unsigned long size = 0;
    QByteArray out;
    if (tjCompress2(handle, reinterpret_cast<const unsigned char *>(pixels.constData()), width, width, height,
                    TJPF_GRAY, &buf, &size, TJSAMP_GRAY, 50, 0)
        == 0)
        out = QByteArray(reinterpret_cast<const char *>(buf), qsizetype(size));
    tjFree(buf);
    tjDestroy(handle);
    return out;
}

// A colour picture whose brightness and two colours each come in a scan of their own.
JpegFixtures::Layout coloursInScansOfTheirOwn()
{
    JpegFixtures::Layout layout;
    for (int c = 0; c < 3; ++c) {
        jpeg_scan_info scan{};
        scan.comps_in_scan = 1;
        scan.component_index[0] = c;
        scan.Se = 63;
        layout.scans << scan;
    }
    return layout;
}

} // namespace

class TestCoreJpeg : public QObject
{
    Q_OBJECT
private slots:
    void wholePictureDecodes()
    {
        const QImage img = JpegCodec::Decode(JpegCodec::Encode(busyPicture(64, 48)));
        QCOMPARE(img.size(), QSize(64, 48));
        QCOMPARE(JpegCodec::Decode(progressiveJpeg(busyPicture(64, 48))).size(), QSize(64, 48));
    }

    // The largest picture a document holds (8192 x 8192 pixels) decodes; one pixel
    // more (8065 x 8321) gives none.
    void sizeLimitHoldsToThePixel()
    {
        QCOMPARE(qint64(8065) * 8321, JpegCodec::kMaxPixels + 1);
        const QByteArray atLimit = greyJpeg(8192, 8192);
        QVERIFY(atLimit.size() * JpegCodec::kMaxPixelsPerByte >= JpegCodec::kMaxPixels);
        QCOMPARE(JpegCodec::Decode(atLimit).size(), QSize(8192, 8192));
        const QByteArray beyond = greyJpeg(8065, 8321);
        QVERIFY(beyond.size() * JpegCodec::kMaxPixelsPerByte >= JpegCodec::kMaxPixels + 1);
        QVERIFY(JpegCodec::Decode(beyond).isNull());
    }

    // No picture the writer stores, of any shape, gives a JPEG larger than the bound
    // the document readers rely on: libjpeg-turbo's own worst case for the picture.
    void encodedSizeBound_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("8192 x 8192") << 8192 << 8192;
        QTest::newRow("8191 x 8193") << 8191 << 8193;
        QTest::newRow("widest, 65500 x 1024") << 65500 << 1024;
        QTest::newRow("tallest, 1024 x 65500") << 1024 << 65500;
        QTest::newRow("65497 x 1024, padded most") << 65497 << 1024;
        QTest::newRow("1 x 1") << 1 << 1;
    }
    void encodedSizeBound()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QVERIFY(qint64(width) * height <= JpegCodec::kMaxPixels && width <= JpegCodec::kMaxSide
                && height <= JpegCodec::kMaxSide);
        QVERIFY(qint64(tjBufSize(width, height, TJSAMP_444)) <= JpegCodec::kMaxEncodedBytes);
    }

    // Decoding stops at the decoder's first complaint, and nothing of the picture is
    // kept.
    void damagedDataGivesNoPicture_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        const QByteArray whole = JpegCodec::Encode(busyPicture(64, 64));
        const QByteArray progressive = progressiveJpeg(busyPicture(64, 64));
        QVERIFY(!whole.isEmpty() && !progressive.isEmpty());
        QTest::newRow("cut after two thirds") << whole.left(whole.size() * 2 / 3);
        QTest::newRow("cut right after the scan header") << whole.left(JpegFixtures::MarkerAt(whole, 0xDA) + 20);
        QTest::newRow("progressive, cut after half") << progressive.left(progressive.size() / 2);
        QByteArray marker = whole;
        marker.replace(whole.size() / 2, 2, QByteArray("\xFF\xD9", 2));
        QTest::newRow("end marker inside the data") << marker;
        // Cut off between two scans: each scan read is whole, but scans are missing.
        const QByteArray coloursApart = JpegFixtures::Written(busyPicture(64, 64), coloursInScansOfTheirOwn());
        QTest::newRow("colours in scans of their own, the last missing")
            << coloursApart.left(JpegFixtures::MarkerAt(coloursApart, 0xDA, JpegFixtures::MarkerAt(coloursApart, 0xDA) + 2));
        const qsizetype lastScan = progressive.lastIndexOf(QByteArray("\xFF\xDA", 2));
        QTest::newRow("progressive, the last scan missing") << progressive.left(lastScan);
        QTest::newRow("progressive, the last scan missing, an end marker after it")
            << progressive.left(lastScan) + QByteArray("\xFF\xD9", 2);
        // Bytes that the data of a restart interval does not account for.
        JpegFixtures::Layout restarts;
        restarts.restartInterval = 2;
        const QByteArray withRestarts = JpegFixtures::Written(busyPicture(64, 64), restarts);
        const qsizetype restart = JpegFixtures::MarkerAt(withRestarts, 0xD3);
        QVERIFY(restart > 0);
        QTest::newRow("stray bytes inside a scan's data, before a restart marker")
            << withRestarts.left(restart) + QByteArray("\x12\x34\x56\x78", 4) + withRestarts.mid(restart);
        // The arithmetic decoder takes running out of data as no complaint.
        JpegFixtures::Layout arithmetic;
        arithmetic.arithmetic = true;
        const QByteArray coded = JpegFixtures::Written(busyPicture(64, 64), arithmetic);
        QTest::newRow("arithmetic, cut after half") << coded.left(coded.size() / 2);
        arithmetic.progressive = true;
        const QByteArray codedProgressive = JpegFixtures::Written(busyPicture(64, 64), arithmetic);
        QTest::newRow("arithmetic progressive, cut after half") << codedProgressive.left(codedProgressive.size() / 2);
    }
    void damagedDataGivesNoPicture()
    {
        QFETCH(QByteArray, jpeg);
        QVERIFY(jpeg.size() > 100);
        QVERIFY(JpegCodec::Decode(jpeg).isNull());
        // A thumbnail is decoded by the same rules.
        QVERIFY(JpegCodec::Decode(jpeg, QSize(16, 16)).isNull());
    }

    // Quirks of real files that leave the whole picture there are read: bytes outside
    // the picture data, and an end marker missing after the last scan.
    void harmlessQuirksRead_data()
    {
        QTest::addColumn<QByteArray>("clean");
        QTest::addColumn<QByteArray>("quirky");
        const QImage picture = busyPicture(64, 48);
        const QByteArray whole = JpegCodec::Encode(picture);
        const qsizetype tables = JpegFixtures::MarkerAt(whole, 0xDB);
        QTest::newRow("two stray bytes between header segments")
            << whole << whole.left(tables) + QByteArray("\x00\x2A", 2) + whole.mid(tables);
        QTest::newRow("stray bytes after the picture data")
            << whole << whole.left(whole.size() - 2) + QByteArray("garbage") + whole.right(2);
        JpegFixtures::Layout arithmetic;
        arithmetic.arithmetic = true;
        JpegFixtures::Layout arithmeticProgressive = arithmetic;
        arithmeticProgressive.progressive = true;
        JpegFixtures::Layout thirty;
        thirty.scans = JpegFixtures::ThirtyScans();
        // Flat pictures, whose scans' data ends well before their last rows.
        QImage flatGrey(8, 40, QImage::Format_Grayscale8);
        flatGrey.fill(200);
        QImage flat(64, 48, QImage::Format_RGB32);
        flat.fill(QColor(90, 140, 200));
        JpegFixtures::Layout progressive;
        progressive.progressive = true;
        // A progressive picture of its brightness alone, in one scan.
        JpegFixtures::Layout brightness;
        jpeg_scan_info dc{};
        dc.comps_in_scan = 3;
        dc.component_index[1] = 1;
        dc.component_index[2] = 2;
        brightness.scans = {dc};
        const struct
        {
            const char *name;
            QByteArray bytes;
        } ends[] = {
            {"no end marker", whole},
            {"flat grey 8 x 40, no end marker", JpegFixtures::Written(flatGrey, JpegFixtures::Layout{})},
            {"flat, progressive, no end marker", JpegFixtures::Written(flat, progressive)},
            {"brightness alone, progressive, no end marker", JpegFixtures::Written(picture, brightness)},
            {"progressive, no end marker", progressiveJpeg(picture)},
            {"30 scans, no end marker", JpegFixtures::Written(picture, thirty)},
            {"colours in scans of their own, no end marker", JpegFixtures::Written(picture, coloursInScansOfTheirOwn())},
            {"arithmetic, no end marker", JpegFixtures::Written(picture, arithmetic)},
            {"arithmetic progressive, no end marker", JpegFixtures::Written(picture, arithmeticProgressive)},
        };
        for (const auto &end : ends) {
            QVERIFY(end.bytes.endsWith("\xFF\xD9"));
            QTest::newRow(end.name) << end.bytes << end.bytes.chopped(2);
        }
    }
    void harmlessQuirksRead()
    {
        QFETCH(QByteArray, clean);
        QFETCH(QByteArray, quirky);
        const QImage expected = JpegCodec::Decode(clean);
        QVERIFY(!expected.isNull());
        QCOMPARE(JpegCodec::Decode(quirky), expected);
        QCOMPARE(JpegCodec::Decode(quirky, QSize(16, 16)), JpegCodec::Decode(clean, QSize(16, 16)));
        QCOMPARE(JpegCodec::DeclaredSize(quirky), expected.size());
    }

    // Every sampling of the colours that libjpeg decodes is read, coded any way.
    void everySamplingRead_data()
    {
        QTest::addColumn<QVector<QSize>>("sampling");
        QTest::addColumn<bool>("progressive");
        QTest::addColumn<bool>("arithmetic");
        QVector<JpegFixtures::Sampling> samplings{{"4:4:4", {{1, 1}, {1, 1}, {1, 1}}},
                                                  {"4:2:0", {{2, 2}, {1, 1}, {1, 1}}}};
        samplings += JpegFixtures::UnusualSamplings();
        for (const auto &s : samplings) {
            QTest::addRow("%s, baseline", s.name) << s.factors << false << false;
            QTest::addRow("%s, progressive", s.name) << s.factors << true << false;
            QTest::addRow("%s, arithmetic", s.name) << s.factors << false << true;
        }
    }
    void everySamplingRead()
    {
        QFETCH(QVector<QSize>, sampling);
        QFETCH(bool, progressive);
        QFETCH(bool, arithmetic);
        JpegFixtures::Layout layout;
        layout.sampling = sampling;
        layout.progressive = progressive;
        layout.arithmetic = arithmetic;
        layout.quality = 95;
        const QSize size(96, 64);
        const QByteArray jpeg = JpegFixtures::Written(JpegFixtures::Quarters(size.width(), size.height()), layout);
        QVERIFY(!jpeg.isEmpty());
        QCOMPARE(JpegCodec::DeclaredSize(jpeg), size);
        const QImage picture = JpegCodec::Decode(jpeg);
        QCOMPARE(picture.size(), size);
        QCOMPARE(JpegCodec::Decode(jpeg, QSize(24, 16)).size(), QSize(24, 16));
        // The middle of each quarter keeps its colour.
        for (int q = 0; q < 4; ++q) {
            const QColor want = JpegFixtures::kQuarters[q];
            const QColor have = picture.pixelColor((q % 2 ? 3 : 1) * size.width() / 4, (q / 2 ? 3 : 1) * size.height() / 4);
            QVERIFY2(qAbs(have.red() - want.red()) <= 8 && qAbs(have.green() - want.green()) <= 8
                         && qAbs(have.blue() - want.blue()) <= 8,
                     qPrintable(QStringLiteral("quarter %1: %2, not %3").arg(q).arg(have.name(), want.name())));
        }
    }

    // The scans of a picture cost decoding work in proportion to its picture data.
    // These files are valid, but their scans cover the picture again and again with
    // next to no data: the first took 10 s and 600 MB to decode, and was then taken as
    // a grey 64-megapixel picture. They are stopped when their work passes the budget
    // their data earns, a fraction of what they ask for.
    void workStaysWithinItsBudget_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<qint64>("asked"); // the work the file's scans ask for
        QTest::newRow("8192 x 8192, 499 scans of empty blocks") << JpegFixtures::EmptyScans(8192, 499)
                                                                << qint64(500) * 1024 * 1024;
        JpegFixtures::Layout layout;
        layout.quality = 100;
        layout.scans = JpegFixtures::ManyDetailScans(500);
        QTest::newRow("2048 x 2048, 500 scans") << JpegFixtures::Written(JpegFixtures::ShadedBlocks(2048), layout)
                                                << qint64(501) * 256 * 256;
        layout.arithmetic = true;
        QTest::newRow("2048 x 2048, 500 scans, arithmetic")
            << JpegFixtures::Written(JpegFixtures::ShadedBlocks(2048), layout) << qint64(501) * 256 * 256;
    }
    void workStaysWithinItsBudget()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(qint64, asked);
        QVERIFY(!jpeg.isEmpty());
        const qint64 budget = JpegCodec::WorkBudget(JpegCodec::PictureDataBytes(jpeg));
        QVERIFY(asked > 2 * budget);
        // Within the size rule: only the work tells.
        const QSize declared = JpegCodec::DeclaredSize(jpeg);
        QVERIFY(qint64(declared.width()) * declared.height()
                <= JpegCodec::PictureDataBytes(jpeg) * JpegCodec::kMaxPixelsPerByte);
        // The decoder stops within one row of blocks of passing the budget.
        const qint64 oneRow = JpegCodec::kWorkPerScan + 1 + 4 * 1024;
        for (const QSize &atLeast : {QSize(), QSize(128, 128)}) {
            const qint64 before = JpegCodec::WorkDone();
            QVERIFY(JpegCodec::Decode(jpeg, atLeast).isNull());
            const qint64 work = JpegCodec::WorkDone() - before;
            QVERIFY2(work > budget && work <= budget + oneRow,
                     qPrintable(QStringLiteral("work %1 for a budget of %2").arg(work).arg(budget)));
        }
    }

    // Ordinary progressive pictures, of as many scans as tools write, decode within
    // their budget, the plainest of the largest included: a white page of 8192 x 8192
    // in libjpeg's 10 scans earns next to nothing for its work.
    void ordinaryScansWithinBudget_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        JpegFixtures::Layout ten;
        ten.progressive = true;
        JpegFixtures::Layout thirty;
        thirty.scans = JpegFixtures::ThirtyScans();
        JpegFixtures::Layout arithmetic = ten;
        arithmetic.arithmetic = true;
        const QImage busy = busyPicture(1024, 768);
        QTest::newRow("10 scans") << JpegFixtures::Written(busy, ten);
        QTest::newRow("30 scans") << JpegFixtures::Written(busy, thirty);
        QTest::newRow("10 scans, arithmetic") << JpegFixtures::Written(busy, arithmetic);
        QImage white(8192, 8192, QImage::Format_RGB888);
        white.fill(Qt::white);
        QTest::newRow("white page, 8192 x 8192, 10 scans") << JpegFixtures::Written(white, ten);
    }
    void ordinaryScansWithinBudget()
    {
        QFETCH(QByteArray, jpeg);
        QVERIFY(!jpeg.isEmpty());
        const qint64 before = JpegCodec::WorkDone();
        const QImage decoded = JpegCodec::Decode(jpeg);
        const qint64 work = JpegCodec::WorkDone() - before;
        QVERIFY(!decoded.isNull());
        QCOMPARE(decoded.size(), JpegCodec::DeclaredSize(jpeg));
        QVERIFY(work > 0 && work <= JpegCodec::WorkBudget(JpegCodec::PictureDataBytes(jpeg)));
    }

    // For a thumbnail the picture is decoded scaled down, by the smallest of the
    // decoder's factors (1/8, 1/4, 3/8, ...) that keeps it at least the size asked
    // for both ways; a smaller picture is decoded whole, never enlarged.
    void decodesScaledDown_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<QSize>("atLeast");
        QTest::addColumn<QSize>("decoded");
        const QByteArray photo = greyJpeg(4000, 3000);
        QTest::newRow("4000 x 3000 for 128 x 96: an eighth") << photo << QSize(128, 96) << QSize(500, 375);
        QTest::newRow("4000 x 3000 for 1000 x 1000: three eighths") << photo << QSize(1000, 1000) << QSize(1500, 1125);
        QTest::newRow("1000 x 750 for 128 x 96: a quarter")
            << greyJpeg(1000, 750) << QSize(128, 96) << QSize(250, 188);
        QTest::newRow("progressive 1024 x 512 for 128 x 64: an eighth")
            << progressiveJpeg(busyPicture(1024, 512)) << QSize(128, 64) << QSize(128, 64);
        QTest::newRow("100 x 75 for 128 x 96: whole") << greyJpeg(100, 75) << QSize(128, 96) << QSize(100, 75);
    }
    void decodesScaledDown()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(QSize, atLeast);
        QFETCH(QSize, decoded);
        QVERIFY(!jpeg.isEmpty());
        const QImage picture = JpegCodec::Decode(jpeg, atLeast);
        QCOMPARE(picture.size(), decoded);
    }

    // The EXIF orientation is read from the first directory of the first EXIF segment
    // before the picture's data, and every offset and count in it is checked against
    // the segment: data that points outside gives no orientation (1), never a read
    // past the segment.
    void exifOrientation_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<int>("orientation");
        const QByteArray plain = JpegCodec::Encode(busyPicture(16, 16));
        const QByteArray turned = JpegFixtures::WithOrientation(plain, 6);
        // The TIFF structure starts 12 bytes in (after FF D8, FF E1, the length and
        // "Exif\0\0"); its directory's entry count is at 20 and the orientation is its
        // second entry, bytes 34 to 45: tag, type, count, value.
        const int tiff = 12;
        const int entry = 34;
        const QByteArray segment = turned.mid(2, 2 + ((uchar(turned[4]) << 8) | uchar(turned[5])));
        QTest::newRow("none") << plain << 1;
        QTest::newRow("turned 90 clockwise") << turned << 6;
        QTest::newRow("after a JFIF segment") << plain.left(20) + segment + plain.mid(20) << 6;
        QByteArray farDirectory = turned;
        farDirectory[tiff + 4] = char(0x7F); // the first directory at 2 GB
        QTest::newRow("directory beyond the segment") << farDirectory << 1;
        QByteArray manyEntries = turned;
        manyEntries[tiff + 8] = char(0xFF); // 65,280 + 2 entries in a segment of 46 bytes
        QTest::newRow("more entries than the segment holds, orientation among those present") << manyEntries << 6;
        QByteArray cut = turned;
        cut[5] = char(entry + 6 - 4); // the segment (from byte 4) ends inside the entry
        QTest::newRow("segment ends inside the entry") << cut << 1;
        QByteArray beyondFile = turned.left(tiff + 20);
        QTest::newRow("segment longer than the file") << beyondFile << 1;
        QByteArray longValue = turned;
        longValue[entry + 3] = char(4); // a 32-bit value instead of a 16-bit one
        QTest::newRow("orientation of the wrong type") << longValue << 1;
        QTest::newRow("after the first scan") << plain.left(plain.size() - 2) + segment + plain.right(2) << 1;
        QTest::newRow("only the start marker") << QByteArray("\xFF\xD8", 2) << 1;
    }
    void exifOrientation()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(int, orientation);
        QCOMPARE(JpegCodec::ExifOrientation(jpeg), orientation);
    }

    // A header that declares more picture than the bytes can hold is refused before
    // anything is allocated: a short file declaring 8192 x 8192 used to fill and
    // decode 64 megapixels, taking seconds and hundreds of megabytes.
    void declaredSizeBeyondTheData_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<bool>("decodes");
        const QByteArray small = JpegCodec::Encode(busyPicture(16, 16));
        QVERIFY(small.size() < 2000);
        QTest::newRow("8192 x 8192 from a small file") << declaring(small, 8192, 8192) << false;
        const QByteArray progressive = progressiveJpeg(busyPicture(16, 16));
        QTest::newRow("progressive, 8192 x 8192") << declaring(progressive, 8192, 8192) << false;
        // Here the decoder itself never complains: only the size rule stops it. Only the
        // picture data counts, not the comments or other segments around it.
        const int rows = int(JpegCodec::PictureDataBytes(small) * JpegCodec::kMaxPixelsPerByte / 1024);
        QTest::newRow("arithmetic, one row above the limit") << declaring(small, 1024, rows + 1, true) << false;
        QTest::newRow("arithmetic, at the limit") << declaring(small, 1024, rows, true) << true;
        QTest::newRow("arithmetic, one row above the limit, with a long comment")
            << JpegFixtures::WithComment(declaring(small, 1024, rows + 1, true), 60000) << false;
        // A plain white page is the most compact picture a real writer stores.
        QImage white(1024, 1024, QImage::Format_RGB32);
        white.fill(Qt::white);
        QTest::newRow("white page, whole") << JpegCodec::Encode(white) << true;
    }
    void declaredSizeBeyondTheData()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(bool, decodes);
        QVERIFY(!jpeg.isEmpty());
        QCOMPARE(!JpegCodec::Decode(jpeg).isNull(), decodes);
    }
};

QTEST_GUILESS_MAIN(TestCoreJpeg)
#include "test_core_jpeg.moc"
