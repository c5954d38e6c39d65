#include "core/OldClozeImport.h"

#include "core/ClozeDocument.h"
#include "core/FileReading.h"
#include "core/Globals.h"
#include "core/TextFiles.h"

#include <cmath>

namespace OldClozeImport {

namespace {

// The number at the start of a line, truncated toward zero; 0 when there is none.
// Values far outside the passage's range come back as +-1e15, which every caller
// refuses as a count or position.
int64_t leadingNumber(const QString &line)
{
    const QString s = line.trimmed();
    qsizetype i = 0;
    QString digits;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        digits.append(s[i++]);
    bool any = false;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
        digits.append(s[i++]);
        any = true;
    }
    if (i < s.size() && s[i] == u'.') {
        digits.append(s[i++]);
        while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
            digits.append(s[i++]);
            any = true;
        }
    }
    if (!any)
        return 0;
    bool ok = false;
    const double v = std::trunc(digits.toDouble(&ok));
    if (!ok || !std::isfinite(v))
        return 0;
    constexpr double kFar = 1e15;
    if (v > kFar)
        return int64_t(kFar);
    if (v < -kFar)
        return -int64_t(kFar);
    return int64_t(v);
}

QString tokenFromLine(const QString &line)
{
    return line == ClozeDocument::LineBreakMarker() ? QStringLiteral("\n") : line;
}

} // namespace

QString ImportFailedMessage()
{
    return QStringLiteral("There was a problem importing the Cloze Passage.");
}

QString NotValidMessage()
{
    return QStringLiteral("This file is not appear to be a valid Cloze file.");
}

CoreResult Decode(const QByteArray &bytes, ClozeDataClass &passage)
{
    passage.SelectedWordCount = 0;
    const auto damaged = [&passage] {
        passage.ClearTokens();
        return StopResult(CoreResult::Damaged, ImportFailedMessage());
    };

    // The lines are counted first and taken one at a time, only as many as the counts
    // ask for: a file of nothing but line ends is millions of lines.
    const QString text = TextFiles::DecodeIncomingText(bytes);
    // A line end after the last line does not start another line.
    const qsizetype lineCount = text.isEmpty() ? 0 : text.count(u'\n') + (text.endsWith(u'\n') ? 0 : 1);
    qsizetype at = 0;
    const auto nextLine = [&text, &at] {
        qsizetype end = text.indexOf(u'\n', at);
        if (end < 0)
            end = text.size();
        const QString line = text.mid(at, end - at);
        at = end + 1;
        return line;
    };

    const int64_t t = lineCount > 0 ? leadingNumber(nextLine()) : 0;
    const int64_t r = lineCount > 1 ? leadingNumber(nextLine()) : 0;
    const int64_t available = std::max<int64_t>(0, lineCount - 2);
    if (t < 0 || r < 0 || 2 * t + 2 * r > available)
        return damaged();

    ClozeDataClass tmp;
    tmp.Words.reserve(t + 1);
    tmp.EditedWords.reserve(t + 1);
    tmp.WordStatus.reserve(r + 1);
    tmp.WordPositions.reserve(r + 1);
    for (int64_t k = 1; k <= t; ++k)
        tmp.Words.append(tokenFromLine(nextLine()));
    for (int64_t k = 1; k <= t; ++k)
        tmp.EditedWords.append(tokenFromLine(nextLine()));
    for (int64_t k = 1; k <= r; ++k)
        tmp.WordStatus.append(Globals::String2Boolean(nextLine()));
    // Candidate words lie inside the passage, in passage order.
    for (int64_t k = 1, last = 0; k <= r; ++k) {
        const int64_t q = leadingNumber(nextLine());
        if (q <= last || q > t)
            return damaged();
        tmp.WordPositions.append(q);
        last = q;
    }
    passage.TakeTokens(std::move(tmp));

    if (t < 2)
        return StopResult(CoreResult::NotValid, NotValidMessage());
    return {};
}

CoreResult ImportCloze(const QString &filePath, ClozeDataClass &passage)
{
    passage.SelectedWordCount = 0;
    QByteArray bytes;
    switch (FileReading::ReadWholeFile(filePath, bytes, kMaxFileBytes)) {
    case FileReading::Status::Ok:
        break;
    case FileReading::Status::TooLarge:
        return StopResult(CoreResult::Damaged, ImportFailedMessage());
    default:
        return StopResult(CoreResult::OpenFailed, ImportFailedMessage());
    }
    return Decode(bytes, passage);
}

} // namespace OldClozeImport
