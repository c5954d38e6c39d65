#pragma once

#include <QHash>
#include <QString>

// The program's own captions for one language, read from its translation file
// (Qt Linguist .ts). A manual names a menu, button or label as "{{kName}}" and gets
// the very text that the translated program shows; "{{kStyleListbox:N}}" is the
// name of worksheet style N in the style list. An entry without a finished
// translation shows its English text, as the program does.
class CaptionTable
{
public:
    bool load(const QString &tsPath, QString *error);
    bool isEmpty() const { return m_texts.isEmpty(); }

    // The caption for "kName" (or "App.kName"); empty when the table has none.
    QString caption(const QString &name) const;

    // Replaces every placeholder of the text. Fails, naming the placeholder, when a
    // caption is unknown or when the text has placeholders and the table is empty.
    bool apply(const QString &text, QString *out, QString *error) const;

private:
    QHash<QString, QString> m_texts; // key "App.kName" -> text
};
