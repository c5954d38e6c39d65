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

    QStringList lines = TextFiles::DecodeIncomingText(bytes).split(QLatin1Char('\n'));
    // A line end after the last line does not start another line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    const int64_t t = lines.size() > 0 ? leadingNumber(lines[0]) : 0;
    const int64_t r = lines.size() > 1 ? leadingNumber(lines[1]) : 0;
    const int64_t available = std::max<int64_t>(0, lines.size() - 2);
    if (t < 0 || r < 0 || 2 * t + 2 * r > available) {
        passage.ClearTokens();
        return StopResult(CoreResult::Damaged, ImportFailedMessage());
    }

    ClozeDataClass tmp;
    qsizetype line = 2;
    tmp.Words.reserve(t + 1);
    tmp.EditedWords.reserve(t + 1);
    for (int64_t k = 1; k <= t; ++k)
        tmp.Words.append(tokenFromLine(lines[line++]));
    for (int64_t k = 1; k <= t; ++k)
        tmp.EditedWords.append(tokenFromLine(lines[line++]));
    int64_t selected = 0;
    for (int64_t k = 1; k <= r; ++k) {
        const bool flag = Globals::String2Boolean(lines[line++]);
        tmp.WordStatus.append(flag);
        if (flag)
            ++selected;
    }
    // Candidate words lie inside the passage, in passage order.
    for (int64_t k = 1, last = 0; k <= r; ++k) {
        const int64_t q = leadingNumber(lines[line++]);
        if (q <= last || q > t) {
            passage.ClearTokens();
            return StopResult(CoreResult::Damaged, ImportFailedMessage());
        }
        tmp.WordPositions.append(q);
        last = q;
    }
    for (int64_t k = 1; k <= r; ++k)
        tmp.TaggedWords.append(tmp.Words[tmp.WordPositions[k]]);

    passage.Words = std::move(tmp.Words);
    passage.EditedWords = std::move(tmp.EditedWords);
    passage.WordStatus = std::move(tmp.WordStatus);
    passage.WordPositions = std::move(tmp.WordPositions);
    passage.TaggedWords = std::move(tmp.TaggedWords);
    passage.TotalWordCount = t;
    passage.RemovedWordCount = r;
    passage.SelectedWordCount = selected;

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
