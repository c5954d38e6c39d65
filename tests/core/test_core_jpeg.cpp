// Decoding the document picture: a picture is decoded whole or not at all, and the
// work never goes beyond what the bytes present can describe.
#include "core/JpegCodec.h"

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
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    tjhandle handle = tjInitCompress();
    unsigned char *buf = nullptr;
    unsigned long size = 0;
    QByteArray out;
    if (tjCompress2(handle, rgb.constBits(), rgb.width(), int(rgb.bytesPerLine()), rgb.height(),
                    TJPF_RGB, &buf, &size, TJSAMP_420, 90, TJFLAG_PROGRESSIVE)
        == 0)
        out = QByteArray(reinterpret_cast<const char *>(buf), qsizetype(size));
    tjFree(buf);
    tjDestroy(handle);
    return out;
}

// Offset of the first marker 0xFF `code`, or -1.
qsizetype markerAt(const QByteArray &jpeg, uchar code)
{
    for (qsizetype i = 0; i + 1 < jpeg.size(); ++i)
        if (uchar(jpeg[i]) == 0xFF && uchar(jpeg[i + 1]) == code)
            return i;
    return -1;
}

// The same bytes with the frame header declaring another picture size, and with
// arithmetic coding in place of Huffman coding when `arithmetic`: the arithmetic
// decoder takes whatever bytes it finds, and the end of them, without complaint.
QByteArray declaring(QByteArray jpeg, int width, int height, bool arithmetic = false)
{
    qsizetype sof = markerAt(jpeg, 0xC0);
    if (sof < 0)
        sof = markerAt(jpeg, 0xC2);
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
        QTest::newRow("cut right after the scan header") << whole.left(markerAt(whole, 0xDA) + 20);
        QTest::newRow("progressive, cut after half") << progressive.left(progressive.size() / 2);
        QByteArray marker = whole;
        marker.replace(whole.size() / 2, 2, QByteArray("\xFF\xD9", 2));
        QTest::newRow("end marker inside the data") << marker;
        QByteArray extraneous = whole;
        extraneous.insert(whole.size() - 2, QByteArray("garbage"));
        QTest::newRow("stray bytes before the end marker") << extraneous;
    }
    void damagedDataGivesNoPicture()
    {
        QFETCH(QByteArray, jpeg);
        QVERIFY(JpegCodec::Decode(jpeg).isNull());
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
        // Here the decoder itself never complains: only the size rule stops it.
        const int rows = int(small.size() * JpegCodec::kMaxPixelsPerByte / 1024);
        QTest::newRow("arithmetic, one row above the limit") << declaring(small, 1024, rows + 1, true) << false;
        QTest::newRow("arithmetic, at the limit") << declaring(small, 1024, rows, true) << true;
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
