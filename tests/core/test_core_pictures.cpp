#include "core/JpegCodec.h"
#include "core/PictureFiles.h"

#include "JpegFixtures.h"
#include "PeakMemory.h"
#include "TestFiles.h"
#include "WorkMeasures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sys/stat.h>
#include <turbojpeg.h>

namespace {

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The first bytes of a PNG file that announces a picture of the given size: enough
// for a reader to learn the size, nothing to decode.
QByteArray pngHeader(quint32 width, quint32 height)
{
    QByteArray chunk("IHDR");
    char field[4];
    qToBigEndian(width, field);
    chunk.append(field, 4);
    qToBigEndian(height, field);
    chunk.append(field, 4);
    chunk.append("\x08\x02\x00\x00\x00", 5); // 8-bit RGB, no interlace
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    qToBigEndian(quint32(13), field);
    png.append(field, 4);
    png.append(chunk);
    qToBigEndian(crc32(chunk), field);
    png.append(field, 4);
    for (const char *name : {"IDAT", "IEND"}) { // empty chunks, so the header reads whole
        qToBigEndian(quint32(0), field);
        png.append(field, 4);
        png.append(name, 4);
        qToBigEndian(crc32(QByteArray(name, 4)), field);
        png.append(field, 4);
    }
    return png;
}

// A small JPEG whose header declares 5000 x 5000: the decoder would make up
// 25 megapixels from 2 kB.
QByteArray shortJpegDeclaringLargePicture()
{
    QImage busy(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            busy.setPixel(x, y, qRgb(x * 16, y * 16, (x ^ y) * 16));
    QByteArray jpeg = JpegCodec::Encode(busy);
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof < 0)
        return {};
    for (int i : {5, 7}) { // height, width
        jpeg[sof + i] = char(5000 >> 8);
        jpeg[sof + i + 1] = char(5000 & 0xFF);
    }
    return jpeg;
}

// A GIF of 42 bytes whose canvas is 9000 x 9000 and whose one frame is 1 x 1. Qt's
// reader reports the frame's size, then decodes the whole canvas: 81 megapixels.
QByteArray gifWithLargeCanvas()
{
    QByteArray gif("GIF89a", 6);
    gif.append("\x28\x23\x28\x23", 4);     // canvas 9000 x 9000
    gif.append("\x80\x00\x00", 3);          // a global colour table of two colours
    gif.append("\x00\x00\x00\xFF\xFF\xFF", 6);
    gif.append("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10); // one frame, 1 x 1 at 0, 0
    gif.append("\x02\x02\x44\x01\x00", 5);  // its pixel
    gif.append("\x21\xFE\x03" "abc\x00", 7); // a comment
    gif.append("\x3B", 1);
    return gif;
}

// A picture in a format Qt writes, as bytes.
QByteArray encoded(const QImage &picture, const char *format)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    picture.save(&out, format);
    return bytes;
}

QImage smallPicture()
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    return picture;
}

using JpegFixtures::kQuarters;
using JpegFixtures::Quarters;

// The same quarters as a four-colour JPEG of inks, as printers' files store them:
// inverted, 255 = no ink, with R = C x K / 255 and likewise for G and B.
QByteArray cmykQuarters(int width, int height)
{
    QByteArray inks(qsizetype(width) * height * 4, Qt::Uninitialized);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QColor c = kQuarters[(y < height / 2 ? 0 : 2) + (x < width / 2 ? 0 : 1)];
            char *px = inks.data() + 4 * (qsizetype(y) * width + x);
            px[0] = char(c.red());
            px[1] = char(c.green());
            px[2] = char(c.blue());
            px[3] = char(255);
        }
    tjhandle handle = tjInitCompress();
    unsigned char *buf = nullptr;
    unsigned long size = 0;
    QByteArray out;
    if (tjCompress2(handle, reinterpret_cast<const unsigned char *>(inks.constData()), width, width * 4, height,
                    TJPF_CMYK, &buf, &size, TJSAMP_444, 95, 0)
        == 0)
        out = QByteArray(reinterpret_cast<const char *>(buf), qsizetype(size));
    tjFree(buf);
    tjDestroy(handle);
    return out;
}

// Reads the way the program read pictures until now: Qt's reader, turned upright.
QImage readByQt(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

class TestCorePictures : public QObject
{
    Q_OBJECT
private slots:
    // Photos up to the size a document holds load whole: a phone's 49 megapixels in
    // colour (four bytes a pixel once decoded) and a deep-colour PNG (16 bits a channel,
    // eight bytes a pixel), both more than Qt decodes with its own allocation limit.
    void readsLargePhotos_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("imageFormat");
        QTest::newRow("49 megapixel JPEG") << "JPEG" << QSize(7000, 7000) << int(QImage::Format_RGB888);
        QTest::newRow("49 megapixel PNG") << "PNG" << QSize(7000, 7000) << int(QImage::Format_RGB888);
        QTest::newRow("18 megapixel PNG, 16 bits a channel") << "PNG" << QSize(4500, 4000)
                                                             << int(QImage::Format_RGBX64);
        // Above 32 megapixels such a picture needs more than four bytes a pixel of
        // Qt's allocation limit, as scanners and photo editors save it.
        QTest::newRow("33.6 megapixel PNG, 16 bits a channel") << "PNG" << QSize(6000, 5600)
                                                               << int(QImage::Format_RGBA64);
    }
    void readsLargePhotos()
    {
        QFETCH(QString, format);
        QFETCH(QSize, size);
        QFETCH(int, imageFormat);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("photo.") + format.toLower());
        {
            QImage photo(size, QImage::Format(imageFormat));
            photo.fill(QColor(200, 120, 40));
            QVERIFY(photo.save(path, qPrintable(format)));
        }
        const PictureFiles::ReadResult read = PictureFiles::Read(path);
        QVERIFY2(read.ok(), qPrintable(read.message));
        QCOMPARE(read.picture.size(), size);
        // JPEG may shift a colour by a step or two.
        QVERIFY(qAbs(read.picture.pixelColor(size.width() / 2, size.height() / 2).red() - 200) <= 2);
    }

    // JPEG picture files go through the document picture's decoder, with its rules:
    // decoding stopped at the first sign of damage, and its work held to what the
    // picture data earns. Qt's reader spent 40 s on the first file below and took the
    // second as a 16-megapixel picture, the missing part filled with grey; the third,
    // valid, took 10 s and 600 MB to become a grey 64-megapixel picture.
    void damagedJpegRefusedQuickly_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::newRow("a scan repeated 7,000 times, declaring 8192 x 8192") << JpegFixtures::ScanBomb();
        QTest::newRow("progressive 4096 x 4096, cut off after 20,000 bytes") << JpegFixtures::CutOffProgressive();
        QTest::newRow("8192 x 8192, 499 scans of empty blocks") << JpegFixtures::EmptyScans(8192, 499);
    }
    void damagedJpegRefusedQuickly()
    {
        QFETCH(QByteArray, jpeg);
        const QSize declared = JpegCodec::DeclaredSize(jpeg);
        QVERIFY(declared.width() >= 4096 && declared.height() >= 4096);
        QTemporaryDir dir;
        const QString path = WriteTestFile(dir, QStringLiteral("photo.jpg"), jpeg);
        QVERIFY(!path.isEmpty());
        const double start = WorkMeasures::ThreadSeconds();
        const PictureFiles::ReadResult fromFile = PictureFiles::Read(path);
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const PictureFiles::ReadResult fromBytes = PictureFiles::Read(&buffer);
        const double seconds = WorkMeasures::ThreadSeconds() - start;
        QCOMPARE(fromFile.refusal, PictureFiles::Refusal::Damaged);
        QVERIFY(fromFile.picture.isNull());
        QCOMPARE(fromFile.message, PictureFiles::Refused(PictureFiles::Refusal::Damaged, "photo.jpg").message);
        QCOMPARE(fromBytes.refusal, PictureFiles::Refusal::Damaged);
        QVERIFY(fromBytes.picture.isNull());
        // About a second at most for the two, against the tens of seconds they took.
        QVERIFY2(seconds < 5.0, qPrintable(QStringLiteral("%1 s of processor time").arg(seconds)));
    }

    // A photo is turned upright by its EXIF orientation exactly as Qt's reader turned
    // it, in either byte order, and a four-colour (CMYK) picture has the colours Qt
    // gave it; a thumbnail is turned the same way.
    void readsAsQtReadIt_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        const QByteArray plain = JpegCodec::Encode(Quarters(48, 32));
        QVERIFY(!plain.isEmpty());
        const char *names[] = {"", "upright", "mirrored", "turned 180", "flipped", "transposed",
                               "turned 90 clockwise", "transversed", "turned 270 clockwise"};
        for (int orientation = 1; orientation <= 8; ++orientation)
            QTest::addRow("%d, %s", orientation, names[orientation])
                << JpegFixtures::WithOrientation(plain, orientation, true);
        QTest::newRow("6, turned 90 clockwise, Intel byte order") << JpegFixtures::WithOrientation(plain, 6, false);
        QTest::newRow("5, transposed, Intel byte order") << JpegFixtures::WithOrientation(plain, 5, false);
        QTest::newRow("orientation 9: none") << JpegFixtures::WithOrientation(plain, 9, true);
        const QByteArray cmyk = cmykQuarters(48, 32);
        QVERIFY(!cmyk.isEmpty());
        QTest::newRow("CMYK") << cmyk;
        QTest::newRow("CMYK, turned 270 clockwise") << JpegFixtures::WithOrientation(cmyk, 8, true);
        // A thumbnail is scaled to its box, not left at the decoder's nearest step.
        QTest::newRow("100 x 75") << JpegCodec::Encode(Quarters(100, 75));
        // Unusual samplings of the colours, and quirks that leave the whole picture.
        for (const JpegFixtures::Sampling &sampling : JpegFixtures::UnusualSamplings()) {
            JpegFixtures::Layout layout;
            layout.sampling = sampling.factors;
            layout.quality = 95;
            QTest::addRow("sampling %s", sampling.name) << JpegFixtures::Written(Quarters(48, 32), layout);
        }
        const qsizetype tables = JpegFixtures::MarkerAt(plain, 0xDB);
        QTest::newRow("two stray bytes between header segments")
            << plain.left(tables) + QByteArray("\x00\x2A", 2) + plain.mid(tables);
        QTest::newRow("no end marker") << plain.chopped(2);
    }
    void readsAsQtReadIt()
    {
        QFETCH(QByteArray, jpeg);
        QTemporaryDir dir;
        const QString path = WriteTestFile(dir, QStringLiteral("photo.jpg"), jpeg);
        const QImage expected = readByQt(path);
        QVERIFY(!expected.isNull());
        const PictureFiles::ReadResult read = PictureFiles::Read(path);
        QVERIFY2(read.ok(), qPrintable(read.message));
        QCOMPARE(read.picture.size(), expected.size());
        const PictureFiles::ReadResult thumbnail = PictureFiles::Read(path, QSize(24, 24));
        QVERIFY2(thumbnail.ok(), qPrintable(thumbnail.message));
        QCOMPARE(thumbnail.picture.size(), expected.size().scaled(24, 24, Qt::KeepAspectRatio));
        // The middle of each quarter, where JPEG's rounding stays small.
        for (const QPointF at : {QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.25, 0.75), QPointF(0.75, 0.75)}) {
            const QColor want = expected.pixelColor(int(at.x() * expected.width()), int(at.y() * expected.height()));
            for (const QImage &got : {read.picture, thumbnail.picture}) {
                const QColor have = got.pixelColor(int(at.x() * got.width()), int(at.y() * got.height()));
                QVERIFY2(qAbs(have.red() - want.red()) <= 6 && qAbs(have.green() - want.green()) <= 6
                             && qAbs(have.blue() - want.blue()) <= 6,
                         qPrintable(QStringLiteral("at %1, %2 of %3 x %4: %5, Qt: %6")
                                        .arg(at.x())
                                        .arg(at.y())
                                        .arg(got.width())
                                        .arg(got.height())
                                        .arg(have.name(), want.name())));
            }
        }
    }

    // Only JPEG and PNG pictures are read, told by their bytes whatever their name;
    // every other format is refused with a message naming the file. Other formats do
    // not all tell the size they decode to: the GIF below reports 1 x 1 and decodes
    // to 81 megapixels.
    void readsJpegAndPngOnly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        const QByteArray gif = gifWithLargeCanvas();
        QTest::newRow("GIF with a 9000 x 9000 canvas") << "canvas.gif" << gif << false;
        QTest::newRow("the same GIF named .jpg") << "canvas.jpg" << gif << false;
        QTest::newRow("the same GIF named .png") << "canvas.png" << gif << false;
        QTest::newRow("BMP named .png") << "small.png" << encoded(smallPicture(), "BMP") << false;
        QTest::newRow("PPM named .jpg") << "small.jpg" << encoded(smallPicture(), "PPM") << false;
        QTest::newRow("JPEG named .png") << "small.png" << encoded(smallPicture(), "JPEG") << true;
        QTest::newRow("PNG named .jpg") << "small.jpg" << encoded(smallPicture(), "PNG") << true;
        QTest::newRow("PNG named .gif") << "small.gif" << encoded(smallPicture(), "PNG") << true;
    }
    void readsJpegAndPngOnly()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        QVERIFY(bytes.size() > 0);
        QTemporaryDir dir;
        const PictureFiles::ReadResult fromFile = PictureFiles::Read(WriteTestFile(dir, name, bytes));
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const PictureFiles::ReadResult fromBytes = PictureFiles::Read(&buffer);
        if (read) {
            QVERIFY2(fromFile.ok(), qPrintable(fromFile.message));
            QCOMPARE(fromFile.picture.size(), QSize(40, 30));
            QVERIFY2(fromBytes.ok(), qPrintable(fromBytes.message));
            QCOMPARE(fromBytes.picture.size(), QSize(40, 30));
            return;
        }
        QVERIFY(fromFile.picture.isNull());
        QCOMPARE(fromFile.refusal, PictureFiles::Refusal::NotAPicture);
        QCOMPARE(fromFile.message, QStringLiteral("The file \u201C%1\u201D is not a JPEG or PNG picture. Only JPEG "
                                                  "and PNG pictures can be used.")
                                       .arg(name));
        QVERIFY(fromBytes.picture.isNull());
        QCOMPARE(fromBytes.refusal, PictureFiles::Refusal::NotAPicture);
        QCOMPARE(fromBytes.message,
                 QStringLiteral("This is not a JPEG or PNG picture. Only JPEG and PNG pictures can be used."));
    }

    // A picture of exactly the largest size a document holds (8192 x 8192) is read; one
    // pixel more (8065 x 8321) is refused. The picture at the limit is black and white,
    // which a PNG stores in a few kilobytes and Qt decodes to one bit a pixel.
    void sizeLimitHoldsToThePixel()
    {
        QCOMPARE(qint64(8192) * 8192, JpegCodec::kMaxPixels);
        QCOMPARE(qint64(8065) * 8321, JpegCodec::kMaxPixels + 1);
        QImage atLimit(8192, 8192, QImage::Format_Mono);
        atLimit.fill(1);
        QVERIFY(PictureFiles::FitsDocument(atLimit));
        QImage beyond(8065, 8321, QImage::Format_Mono);
        beyond.fill(1);
        QVERIFY(!PictureFiles::FitsDocument(beyond));

        QTemporaryDir dir;
        const PictureFiles::ReadResult read = PictureFiles::Read(WriteTestFile(dir, "limit.png", encoded(atLimit, "PNG")));
        QVERIFY2(read.ok(), qPrintable(read.message));
        QCOMPARE(read.picture.size(), QSize(8192, 8192));
        const PictureFiles::ReadResult refused =
            PictureFiles::Read(WriteTestFile(dir, "beyond.png", pngHeader(8065, 8321)));
        QCOMPARE(refused.refusal, PictureFiles::Refusal::TooLarge);
    }

    void readsAPictureFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("bowl.png"));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(file));
        const PictureFiles::ReadResult read = PictureFiles::Read(file);
        QVERIFY(read.ok());
        QVERIFY(read.message.isEmpty());
        QCOMPARE(read.picture.size(), QSize(40, 30));
    }

    // A refusal says why, naming the file.
    void refusesWhatIsNoUsablePicture_data()
    {
        using R = PictureFiles::Refusal;
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("refusal");
        QTest::newRow("missing") << "missing" << int(R::Unreadable);
        QTest::newRow("folder") << "folder" << int(R::NotAPicture);
        QTest::newRow("named pipe") << "fifo" << int(R::NotAPicture);
        QTest::newRow("not a picture") << "text" << int(R::NotAPicture);
        QTest::newRow("empty file") << "empty" << int(R::NotAPicture);
        QTest::newRow("PNG cut short") << "short png" << int(R::Damaged);
        QTest::newRow("PNG cut inside its header") << "png header cut" << int(R::Damaged);
        QTest::newRow("larger than a document holds") << "huge" << int(R::TooLarge);
        QTest::newRow("JPEG declaring more than its bytes hold") << "short jpeg" << int(R::Damaged);
        QTest::newRow("JPEG of one pixel more than a document holds") << "large jpeg" << int(R::TooLarge);
        // Refused unread: no JPEG of a picture a document holds is that large.
        QTest::newRow("JPEG larger than a document's largest") << "huge jpeg" << int(R::TooLarge);
    }

    void refusesWhatIsNoUsablePicture()
    {
        QFETCH(QString, kind);
        QFETCH(int, refusal);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.png"));
        QByteArray largeJpeg;
        if (kind == QLatin1String("large jpeg")) {
            QImage grey(8065, 8321, QImage::Format_Grayscale8); // kMaxPixels + 1
            grey.fill(200);
            largeJpeg = JpegFixtures::Compress(grey, false, 50);
            QVERIFY(JpegCodec::PictureDataBytes(largeJpeg) * JpegCodec::kMaxPixelsPerByte > JpegCodec::kMaxPixels);
        }
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind != QLatin1String("missing")) {
            QByteArray png;
            {
                QImage picture(300, 200, QImage::Format_RGB32);
                picture.fill(Qt::darkGreen);
                QBuffer out(&png);
                QVERIFY(out.open(QIODevice::WriteOnly) && picture.save(&out, "PNG"));
            }
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (kind == QLatin1String("huge"))
                f.write(pngHeader(30000, 30000));
            else if (kind == QLatin1String("short jpeg"))
                f.write(shortJpegDeclaringLargePicture());
            else if (kind == QLatin1String("large jpeg"))
                f.write(largeJpeg);
            else if (kind == QLatin1String("short png"))
                f.write(png.left(png.size() / 2));
            else if (kind == QLatin1String("png header cut"))
                f.write(png.left(20));
            else if (kind == QLatin1String("text"))
                f.write("no picture here");
            else if (kind == QLatin1String("huge jpeg")) // the rest a hole, taking no disk
                QVERIFY(f.write("\xFF\xD8\xFF\xE0", 4) == 4 && f.resize(JpegCodec::kMaxEncodedBytes + 1));
        }
        const bool measured = PeakMemory::Reset();
        const qint64 before = PeakMemory::Kb();
        const PictureFiles::ReadResult read = PictureFiles::Read(path);
        // A refusal costs little memory, whatever the file's size.
        if (measured) {
            const qint64 grown = PeakMemory::Kb() - before;
            QVERIFY2(grown < 16 * 1024, qPrintable(QStringLiteral("%1 kB more memory").arg(grown)));
        }
        QVERIFY(read.picture.isNull());
        QCOMPARE(int(read.refusal), refusal);
        QVERIFY(!read.ok());
        QVERIFY2(read.message.contains(QStringLiteral("\u201Cpicture.png\u201D")), qPrintable(read.message));
    }

    // Bytes in memory are read the same way, with the same rules.
    void readsPictureBytes()
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QByteArray png;
        QBuffer out(&png);
        QVERIFY(out.open(QIODevice::WriteOnly) && picture.save(&out, "PNG"));
        QBuffer in(&png);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(PictureFiles::Read(&in).picture.size(), QSize(40, 30));
        QByteArray jpeg = shortJpegDeclaringLargePicture();
        QVERIFY(!jpeg.isEmpty());
        QBuffer damaged(&jpeg);
        QVERIFY(damaged.open(QIODevice::ReadOnly));
        const PictureFiles::ReadResult refused = PictureFiles::Read(&damaged);
        QVERIFY(refused.picture.isNull());
        QCOMPARE(refused.refusal, PictureFiles::Refusal::Damaged);
        QCOMPARE(refused.message, QStringLiteral("The picture cannot be read: the file is damaged or incomplete. "
                                                 "Please choose another picture."));
    }

    void theHugeHeaderIsReadableAsSuch()
    {
        // The refusal above is the size rule, not a damaged header.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.png"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(pngHeader(30000, 30000));
        f.close();
        QCOMPARE(QImageReader(path).size(), QSize(30000, 30000));
    }
};

QTEST_GUILESS_MAIN(TestCorePictures)
#include "test_core_pictures.moc"
