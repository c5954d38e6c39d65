// Times the passage core on large passages: tokenize, remove every 7th word, save,
// load. Each step is timed at several sizes up to the largest passage a document can
// hold (32767 tokens), so a step that grows faster than the passage shows at once.
// Saving and loading are timed twice: the document codec alone (encode: passage to
// bytes in memory; decode: bytes to passage), and the whole command with its file
// (save: encode and the safe write, which waits for the disk; load: read and decode).
//
// Run by hand: bin/bench_core [repetitions]

#include "core/ClozeDataClass.h"
#include "core/ClozeDocument.h"
#include "core/ClozeOps.h"
#include "core/Tokenizer.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// A passage of exactly `tokens` tokens: words of varied length, blanks, punctuation
// and line ends.
QString makeText(int tokens)
{
    static const char *const words[] = {"porridge", "bear", "Goldilocks", "chair", "bed",
                                        "über", "forêt", "tazón", "a", "house"};
    QString text;
    text.reserve(tokens * 6);
    int count = 0, w = 0;
    while (count < tokens) {
        text += QString::fromUtf8(words[w++ % 10]);
        ++count;
        if (count == tokens)
            break;
        text += (w % 13 == 0) ? QStringLiteral("\n") : (w % 5 == 0 ? QStringLiteral(",") : QStringLiteral(" "));
        ++count;
    }
    return text;
}

struct Times
{
    double tokenize = 1e18, nth = 1e18, encode = 1e18, save = 1e18, decode = 1e18, load = 1e18;
};

Times run(int tokens, int reps, const QString &file)
{
    const QString text = makeText(tokens);
    Times best;
    for (int i = 0; i < reps; ++i) {
        QElapsedTimer t;
        ClozeDataClass p;
        p.Reset();
        t.start();
        Tokenizer::ParseText(p, text);
        best.tokenize = std::min(best.tokenize, t.nsecsElapsed() / 1e6);
        if (p.TotalWordCount != tokens) {
            std::fprintf(stderr, "unexpected token count %lld\n", (long long)p.TotalWordCount);
            return best;
        }

        t.start();
        ClozeOps::RemoveNthWord(p, 7);
        best.nth = std::min(best.nth, t.nsecsElapsed() / 1e6);

        QByteArray bytes;
        t.start();
        const CoreResult encoded = ClozeDocument::Encode(p, QImage(), bytes);
        best.encode = std::min(best.encode, t.nsecsElapsed() / 1e6);
        if (!encoded.ok()) {
            std::fprintf(stderr, "encode failed: %s\n", qPrintable(encoded.message));
            return best;
        }

        t.start();
        const CoreResult saved = ClozeDocument::SaveCloze(file, p, QImage());
        best.save = std::min(best.save, t.nsecsElapsed() / 1e6);
        if (!saved.ok()) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(saved.message));
            return best;
        }

        ClozeDataClass decoded;
        decoded.Reset();
        t.start();
        const auto fromBytes = ClozeDocument::Decode(bytes, decoded);
        best.decode = std::min(best.decode, t.nsecsElapsed() / 1e6);
        if (!fromBytes.ok() || decoded.TotalWordCount != tokens) {
            std::fprintf(stderr, "decode failed\n");
            return best;
        }

        ClozeDataClass back;
        back.Reset();
        t.start();
        const auto loaded = ClozeDocument::LoadCloze(file, back);
        best.load = std::min(best.load, t.nsecsElapsed() / 1e6);
        if (!loaded.ok() || back.TotalWordCount != tokens) {
            std::fprintf(stderr, "load failed\n");
            return best;
        }
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    const int reps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.clztext"));
    std::printf("%8s %10s %10s %10s %10s %10s %10s   (best of %d, milliseconds)\n", "tokens", "tokenize",
                "every 7th", "encode", "save", "decode", "load", reps);
    for (int tokens : {4096, 8192, 16384, 32767}) {
        const Times t = run(tokens, reps, file);
        std::printf("%8d %10.3f %10.3f %10.3f %10.3f %10.3f %10.3f\n", tokens, t.tokenize, t.nth, t.encode,
                    t.save, t.decode, t.load);
    }
    return 0;
}
