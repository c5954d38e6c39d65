// Times reading a picture file as the program does for a chooser or a drop
// (PictureFiles::Read) and for a thumbnail of the picture browser, on a photo of
// 4000 x 3000 pixels as a phone saves it (JPEG at quality 92, 4:2:0), baseline and
// progressive, and the same photo with an EXIF orientation that turns it on its side.
//
// With --work, decodes JPEG files of many scans instead: the crafted ones whose scans
// cover a large picture again and again with next to no data, and ordinary progressive
// ones of the largest size, giving for each the work counted against the decoder's
// budget (JpegCodec::WorkBudget) and the processor time.
//
// Run by hand: bin/bench_pictures [repetitions]
//              bin/bench_pictures --work

#include "JpegFixtures.h"

#include "core/JpegCodec.h"
#include "core/PictureFiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// Gradients, a pattern and noise: compresses about as a photo does (3 to 4 MB at
// 4000 x 3000).
QImage photoPixels(int width, int height)
{
    QImage pixels(width, height, QImage::Format_RGB888);
    unsigned noise = 12345;
    for (int y = 0; y < height; ++y) {
        uchar *line = pixels.scanLine(y);
        for (int x = 0; x < width; ++x) {
            noise = noise * 1103515245u + 12345u;
            const int n = int((noise >> 16) % 17) - 8;
            uchar *p = line + 3 * x;
            p[0] = uchar(std::clamp(x * 255 / width + n, 0, 255));
            p[1] = uchar(std::clamp(y * 255 / height + n, 0, 255));
            p[2] = uchar(std::clamp(((x / 50) ^ (y / 50)) * 40 % 256 + n, 0, 255));
        }
    }
    return pixels;
}

QByteArray photo(int width, int height, bool progressive)
{
    return JpegFixtures::Compress(photoPixels(width, height), progressive, 92);
}

double bestMs(int reps, const QString &path, const QSize &fit)
{
    double best = 1e18;
    for (int i = 0; i < reps; ++i) {
        QElapsedTimer t;
        t.start();
        const PictureFiles::ReadResult read = PictureFiles::Read(path, fit);
        best = std::min(best, t.nsecsElapsed() / 1e6);
        if (!read.ok()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(read.message));
            std::exit(1);
        }
    }
    return best;
}

double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

int benchWork()
{
    QImage white(8192, 8192, QImage::Format_RGB888);
    white.fill(Qt::white);
    QImage grey(8192, 8192, QImage::Format_Grayscale8);
    grey.fill(128);
    JpegFixtures::Layout arithmeticScans;
    arithmeticScans.arithmetic = true;
    arithmeticScans.quality = 100;
    arithmeticScans.scans = JpegFixtures::ManyDetailScans(500);
    JpegFixtures::Layout huffmanScans = arithmeticScans;
    huffmanScans.arithmetic = false;
    JpegFixtures::Layout tenScans;
    tenScans.progressive = true;
    JpegFixtures::Layout thirtyScans;
    thirtyScans.scans = JpegFixtures::ThirtyScans();
    std::fprintf(stderr, "writing the files...\n");
    const struct
    {
        const char *name;
        QByteArray bytes;
    } files[] = {
        {"8192^2, 499 empty scans", JpegFixtures::EmptyScans(8192, 499)},
        {"8192^2, 999 empty scans", JpegFixtures::EmptyScans(8192, 999)},
        {"2048^2 shaded, 500 scans, arith", JpegFixtures::Written(JpegFixtures::ShadedBlocks(2048), arithmeticScans)},
        {"2048^2 shaded, 500 scans", JpegFixtures::Written(JpegFixtures::ShadedBlocks(2048), huffmanScans)},
        {"8192^2 white, 10 scans", JpegFixtures::Written(white, tenScans)},
        {"8192^2 white, 30 scans", JpegFixtures::Written(white, thirtyScans)},
        {"8192^2 photo, 10 scans", JpegFixtures::Written(photoPixels(8192, 8192), tenScans)},
        {"8192^2 photo, 30 scans", JpegFixtures::Written(photoPixels(8192, 8192), thirtyScans)},
    };
    std::printf("%-34s %10s %10s %12s %12s %10s %s\n", "file", "bytes", "data", "work", "budget", "cpu (ms)",
                "result");
    for (const auto &f : files) {
        const QByteArray &bytes = f.bytes;
        const qint64 before = JpegCodec::WorkDone();
        const double start = processorSeconds();
        const QImage picture = JpegCodec::Decode(bytes);
        const double ms = (processorSeconds() - start) * 1000.0;
        const qint64 data = JpegCodec::PictureDataBytes(bytes);
        std::printf("%-34s %10lld %10lld %12lld %12lld %10.0f %s\n", f.name, static_cast<long long>(bytes.size()),
                    static_cast<long long>(data), static_cast<long long>(JpegCodec::WorkDone() - before),
                    static_cast<long long>(JpegCodec::WorkBudget(data)), ms,
                    picture.isNull() ? "refused" : "decoded");
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--work") == 0)
        return benchWork();
    const int reps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QByteArray baseline = photo(4000, 3000, false);
    const struct
    {
        const char *name;
        QByteArray bytes;
    } photos[] = {
        {"baseline", baseline},
        {"progressive", photo(4000, 3000, true)},
        {"baseline, turned", JpegFixtures::WithOrientation(baseline, 6)},
    };
    std::printf("%-18s %10s %12s %12s\n", "4000 x 3000 photo", "bytes", "read (ms)", "thumb (ms)");
    for (const auto &p : photos) {
        const QString path = dir.filePath(QString::fromLatin1(p.name) + QStringLiteral(".jpg"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(p.bytes) != p.bytes.size())
            return 1;
        f.close();
        std::printf("%-18s %10lld %12.1f %12.1f\n", p.name, static_cast<long long>(p.bytes.size()),
                    bestMs(reps, path, QSize()), bestMs(reps, path, QSize(128, 128)));
    }
    return 0;
}
