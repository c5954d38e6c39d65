/*
 * Reads a Qt Linguist translation file into a table from message id to caption, then fills the
 * "{{kName}}" placeholders of Markdown text with those captions. load parses the XML once and
 * replaces the table only when the file parsed without error and gave at least one entry. apply
 * passes each placeholder match through caption and escapes the result for Markdown. apply needs a
 * successful load first: with an empty table, any placeholder fails.
 */
#include "CaptionTable.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

// A caption goes into Markdown text: characters that Markdown would read as markup
// are escaped, and a caption set on two lines becomes one line.
QString escapedForMarkdown(const QString &caption)
{
    // Each of these characters gets a backslash in front of it, so Markdown shows it as itself.
    static const QString special = QStringLiteral("\\`*_[]<>|#");
    // Line feeds and tabs become blanks and runs of blanks one blank; no-break
    // spaces (French punctuation) stay as they are.
    QString text = caption;
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    QString result;
    result.reserve(text.size() + 8);
    for (const QChar c : text) {
        // A blank is dropped when nothing is written yet or the last character is already a blank.
        // For example, "Save  as\n" becomes "Save as " here and loses its trailing blank at the
        // end.
        if (c == QLatin1Char(' ') && (result.isEmpty() || result.endsWith(QLatin1Char(' '))))
            continue;
        if (special.contains(c))
            result += QLatin1Char('\\');
        result += c;
    }
    // The loop only skips repeated blanks, so a single trailing blank can still remain at this
    // point.
    while (result.endsWith(QLatin1Char(' ')))
        result.chop(1);
    return result;
}

} // namespace

bool CaptionTable::load(const QString &tsPath, QString *error)
{
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(tsPath, file.errorString());
        return false;
    }
    // The entries are gathered locally, so a failed load leaves the previous table as it was.
    QHash<QString, QString> texts;
    QXmlStreamReader xml(&file);
    QString id;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            // A message without an id gives an empty id, and its texts are skipped. The id holds
            // until the next message starts.
            id = xml.attributes().value(QLatin1String("id")).toString();
            source.clear();
        } else if (xml.name() == QLatin1String("source")) {
            // The English source goes in first, so an entry without a usable translation keeps it.
            // A later usable translation overwrites it through insert.
            source = xml.readElementText();
            if (!id.isEmpty())
                texts.insert(id, source);
        } else if (xml.name() == QLatin1String("translation")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            const QStringView type = attributes.value(QLatin1String("type"));
            // A translation with no type attribute gives an empty view, which matches none of
            // these, so it counts as usable.
            const bool usable = type != QLatin1String("unfinished") && type != QLatin1String("vanished")
                && type != QLatin1String("obsolete");
            const QString text = xml.readElementText();
            if (usable && !text.isEmpty() && !id.isEmpty())
                texts.insert(id, text);
        }
    }
    // A parse error anywhere discards everything gathered so far.
    if (xml.hasError()) {
        *error = QStringLiteral("%1 is not a readable translation file: %2").arg(tsPath, xml.errorString());
        return false;
    }
    if (texts.isEmpty()) {
        *error = QStringLiteral("%1 holds no captions").arg(tsPath);
        return false;
    }
    m_texts = texts;
    return true;
}

QString CaptionTable::caption(const QString &name) const
{
    // "kSave" becomes "App.kSave"; "App.kSave" is left as it is.
    QString key = name.startsWith(QLatin1String("App.")) ? name : QStringLiteral("App.") + name;
    const int colon = key.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return m_texts.value(key);

    // One row of a list caption: "kStyleListbox:3" is the name in row 3.
    bool ok = false;
    const int row = key.mid(colon + 1).toInt(&ok);
    key.truncate(colon);
    const QStringList rows = m_texts.value(key).split(QLatin1Char('\n'));
    // A non-numeric row, or a row past the last line, counts as an unknown caption.
    if (!ok || row < 0 || row >= rows.size())
        return {};
    return rows.at(row).section(QLatin1Char('\t'), 1, 1);
}

bool CaptionTable::apply(const QString &text, QString *out, QString *error) const
{
    // Allows blanks inside the braces, an optional "App." prefix, a name starting with "k", and an
    // optional ":row". For example, "{{ kSave }}" matches with name "kSave".
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{\\s*((?:App\\.)?k[A-Za-z0-9]+(?::\\d+)?)\\s*\\}\\}"));
    QString result;
    result.reserve(text.size());
    int from = 0;
    auto it = placeholder.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        if (m_texts.isEmpty()) {
            *error = QStringLiteral("the manual names the caption {{%1}} but no translation file was given").arg(name);
            return false;
        }
        const QString value = caption(name);
        // A caption made only of whitespace is treated like a missing one.
        if (value.trimmed().isEmpty()) {
            *error = QStringLiteral("the translation file has no caption {{%1}}").arg(name);
            return false;
        }
        // Copies the literal text between the previous match and this one.
        result += text.mid(from, match.capturedStart() - from);
        result += escapedForMarkdown(value);
        from = match.capturedEnd();
    }
    result += text.mid(from);
    // Any "{{" left after the substitution belongs to a placeholder the pattern did not accept, or
    // to a caption that itself holds "{{". Up to 40 characters around it are quoted in the error.
    const int stray = result.indexOf(QStringLiteral("{{"));
    if (stray >= 0) {
        *error = QStringLiteral("unrecognised placeholder near \"%1\"").arg(result.mid(stray, 40).simplified());
        return false;
    }
    *out = result;
    return true;
}
