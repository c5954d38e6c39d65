/*
 * Splits a manual's text into a header of key/value pairs and a Markdown body. Parsing fails with
 * a reason when the "---" lines around the header are missing, when a header line has no key
 * before a colon, when a required key is blank, or when the body is empty.
 */
#include "ManualSource.h"

#include <QStringList>

QStringList ManualSource::requiredKeys()
{
    return {QStringLiteral("title"), QStringLiteral("subtitle"), QStringLiteral("edition"),
            QStringLiteral("contents"), QStringLiteral("page")};
}

bool ManualSource::parse(const QString &input, const QString &version, ManualSource *out, QString *error)
{
    QString text = input;
    // A leading byte order mark would otherwise make the first line differ from "---".
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Pairs go first, so the lone-"\r" pass cannot turn each "\r\n" into two breaks and add blank
    // lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.isEmpty() || lines.first().trimmed() != QLatin1String("---")) {
        *error = QStringLiteral("the manual must begin with a header block opened by \"---\"");
        return false;
    }

    ManualSource result;
    // Starts past the opening "---"; the ++i before break leaves i on the first body line.
    int i = 1;
    bool closed = false;
    for (; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line == QLatin1String("---")) {
            closed = true;
            ++i;
            break;
        }
        if (line.isEmpty())
            continue;
        const int colon = line.indexOf(QLatin1Char(':'));
        // Rejects both a missing colon (-1) and an empty key (0); i + 1 reports a 1-based line
        // number.
        if (colon <= 0) {
            *error = QStringLiteral("line %1 of the header block is not \"key: value\"").arg(i + 1);
            return false;
        }
        QString value = line.mid(colon + 1).trimmed();
        value.replace(QStringLiteral("%VERSION%"), version);
        // Keys are lowercased, so "Title" and "title" collide and the later line wins.
        result.meta.insert(line.left(colon).trimmed().toLower(), value);
    }
    if (!closed) {
        *error = QStringLiteral("the header block is not closed by \"---\"");
        return false;
    }
    for (const QString &key : requiredKeys()) {
        // value() gives an empty string for an absent key, so absent and blank keys fail alike.
        if (result.meta.value(key).isEmpty()) {
            *error = QStringLiteral("the header block has no \"%1\"").arg(key);
            return false;
        }
    }
    result.markdown = lines.mid(i).join(QLatin1Char('\n'));
    if (result.markdown.trimmed().isEmpty()) {
        *error = QStringLiteral("the manual has no body text");
        return false;
    }
    *out = result;
    return true;
}
