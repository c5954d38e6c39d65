#include "core/TextFiles.h"

#include "core/FileReading.h"
#include "core/Tokenizer.h"

namespace TextFiles {

QString NormalizeIncomingText(const QString &text)
{
    const qsizetype n = text.size();
    QString out;
    out.reserve(n);
    const QChar *d = text.constData();
    qsizetype i = 0;
    if (n > 0 && d[0].unicode() == 0xFEFF)
        i = 1;
    for (; i < n; ++i) {
        const QChar c = d[i];
        if (c == u'\r') {
            out.append(QChar(u'\n'));
            if (i + 1 < n && d[i + 1] == u'\n')
                ++i;
        } else {
            out.append(c);
        }
    }
    return out;
}

QString DecodeIncomingText(const QByteArray &bytes)
{
    return NormalizeIncomingText(QString::fromUtf8(bytes));
}

CoreResult Decode(const QByteArray &bytes, ClozeDataClass &passage)
{
    passage.ClearTokens();
    Tokenizer::ParseText(passage, DecodeIncomingText(bytes));
    return {};
}

CoreResult LoadText(const QString &filePath, ClozeDataClass &passage)
{
    passage.ClearTokens();
    QByteArray bytes;
    if (FileReading::ReadWholeFile(filePath, bytes) != FileReading::Status::Ok) {
        CoreResult result;
        result.status = CoreResult::OpenFailed;
        result.styleCode = 0;
        return result;
    }
    return Decode(bytes, passage);
}

} // namespace TextFiles
