#pragma once

#include <QHash>
#include <QString>

// One manual as written by its authors: a short header block of "key: value" lines
// between two "---" lines (title, subtitle, edition, contents, page, tagline), then
// the body in Markdown. "%VERSION%" anywhere in the header is replaced by the
// program's version when the manual is built.
struct ManualSource
{
    QHash<QString, QString> meta;
    QString markdown;

    QString value(const QString &key) const { return meta.value(key); }

    // Splits the text into header and body. On failure returns false and says why.
    static bool parse(const QString &text, const QString &version, ManualSource *out, QString *error);

    // The header keys every manual must carry.
    static QStringList requiredKeys();
};
