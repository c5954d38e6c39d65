// Runs every file of the given folders (or the given files) through the fuzz
// target's LLVMFuzzerTestOneInput once, as libFuzzer would, without libFuzzer. A
// broken rule aborts with the file named just before it.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

bool replay(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    // An allocation of exactly the input's size, as libFuzzer hands it over, so a
    // read past the end is caught in the sanitizer build.
    const auto size = size_t(bytes.size());
    std::unique_ptr<uint8_t[]> data(new uint8_t[size ? size : 1]);
    std::copy(bytes.cbegin(), bytes.cend(), data.get());
    std::fprintf(stderr, "%s\n", qPrintable(path));
    LLVMFuzzerTestOneInput(data.get(), size);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    int count = 0;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(arg).isDir()) {
            const QFileInfoList files = QDir(arg).entryInfoList(QDir::Files, QDir::Name);
            for (const QFileInfo &f : files) {
                ok = replay(f.filePath()) && ok;
                ++count;
            }
        } else {
            ok = replay(arg) && ok;
            ++count;
        }
    }
    std::printf("replayed %d inputs\n", count);
    // An empty corpus would check nothing: that is a fault of the corpus.
    return ok && count > 0 ? 0 : 1;
}
