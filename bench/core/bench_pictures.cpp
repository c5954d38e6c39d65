// Times reading a picture file as the program does for a chooser or a drop
// (PictureFiles::Read) and for a thumbnail of the picture browser, on a photo of
// 4000 x 3000 pixels as a phone saves it (JPEG at quality 92, 4:2:0), baseline and
// progressive, and the same photo with an EXIF orientation that turns it on its side.
//
// Run by hand: bin/bench_pictures [repetitions]

#include "JpegFixtures.h"

#include "core/PictureFiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Gradients, a pattern and noise: compresses about as a photo does (3 to 4 MB).
QByteArray photo(int width, int height, bool progressive)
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
    return JpegFixtures::Compress(pixels, progressive, 92);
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

} // namespace

int main(int argc, char **argv)
{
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
