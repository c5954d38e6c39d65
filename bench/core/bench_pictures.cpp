// Times reading a picture file as the program does for a chooser or a drop
// (PictureFiles::Read) and for a thumbnail of the picture browser, on a photo of
// 4000 x 3000 pixels as a phone saves it (JPEG at quality 92, 4:2:0), baseline and
// progressive, and the same photo with an EXIF orientation that turns it on its side.
//
// Run by hand: bin/bench_pictures [repetitions]

#include "core/PictureFiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <turbojpeg.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Gradients, a pattern and noise: compresses about as a photo does (3 to 4 MB).
QByteArray photo(int width, int height, bool progressive)
{
    std::vector<unsigned char> pixels(size_t(width) * height * 3);
    unsigned noise = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            noise = noise * 1103515245u + 12345u;
            const int n = int((noise >> 16) % 17) - 8;
            unsigned char *p = &pixels[(size_t(y) * width + x) * 3];
            p[0] = uchar(std::clamp(x * 255 / width + n, 0, 255));
            p[1] = uchar(std::clamp(y * 255 / height + n, 0, 255));
            p[2] = uchar(std::clamp(((x / 50) ^ (y / 50)) * 40 % 256 + n, 0, 255));
        }
    tjhandle handle = tjInitCompress();
    unsigned char *buf = nullptr;
    unsigned long size = 0;
    QByteArray out;
    if (tjCompress2(handle, pixels.data(), width, width * 3, height, TJPF_RGB, &buf, &size, TJSAMP_420, 92,
                    progressive ? TJFLAG_PROGRESSIVE : 0)
        == 0)
        out = QByteArray(reinterpret_cast<const char *>(buf), qsizetype(size));
    tjFree(buf);
    tjDestroy(handle);
    return out;
}

// The photo with an EXIF segment saying it is to be turned 90 degrees clockwise.
QByteArray turned(const QByteArray &jpeg)
{
    static const char segment[] = "\xFF\xE1\x00\x22"
                                  "Exif\x00\x00"
                                  "MM\x00\x2A\x00\x00\x00\x08"
                                  "\x00\x01"
                                  "\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00"
                                  "\x00\x00\x00\x00";
    return jpeg.left(2) + QByteArray(segment, sizeof segment - 1) + jpeg.mid(2);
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
        {"baseline, turned", turned(baseline)},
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
