/*
 * Finds the picture lines of Markdown text and checks each one. It loads the picture's PNG from
 * the pictures folder and replaces the line with a numbered placeholder paragraph, which the
 * renderer later swaps for the image. Placeholders are numbered in the order the pictures are
 * found, so figures[i] belongs to placeholder(i). Lines inside fenced code blocks are left
 * untouched. The outputs are written only when every picture passed.
 */
#include "ManualFigures.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Screen pictures are a few megapixels; refuse anything that could exhaust memory.
constexpr qint64 kMaxPixels = 40LL * 1000 * 1000;

// "\*" in a caption is a "*": the program's captions are escaped for Markdown when
// they are filled in, and a caption is plain text.
QString unescaped(const QString &text)
{
    // A backslash is dropped and the character after it kept, so "Save \* as" becomes "Save * as".
    // A lone backslash at the very end stays. The result is then simplified.
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\\') && i + 1 < text.size())
            ++i;
        result += text.at(i);
    }
    return result.simplified();
}

} // namespace

namespace ManualFigures {

QString placeholder(int index)
{
    // A single word with no Markdown markup, so the importer keeps it as the whole text of its
    // paragraph. The renderer matches the trimmed block text against it exactly.
    return QStringLiteral("OBLENTAFIGURE%1X").arg(index);
}

bool extract(const QString &markdown, const QString &folder, QString *outMarkdown,
             QVector<ManualFigure> *figures, QString *error)
{
    // Matches a whole line from column 0: a caption that may hold escapes such as "\]", a name of
    // letters, digits, "_" or "-", an optional ".png", and an optional quoted "N%" of one to three
    // digits. For example, ![Page 1](worksheet-01 "60%") gives the caption "Page 1", the name
    // worksheet-01 and the width 60.
    static const QRegularExpression line(
        QStringLiteral("^!\\[((?:[^\\]\\\\]|\\\\.)*)\\]\\(\\s*([A-Za-z0-9_-]+)(?:\\.png)?(?:\\s+\"(\\d{1,3})%\")?\\s*\\)\\s*$"));
    // Any "![...](" on a line the full pattern rejected is a picture inside other text or a
    // malformed one.
    static const QRegularExpression inline_(QStringLiteral("!\\[[^\\]]*\\]\\("));

    QStringList lines = markdown.split(QLatin1Char('\n'));
    QVector<ManualFigure> found;
    bool inCode = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &text = lines.at(i);
        // A fence line toggles the code state and is itself left unchanged.
        if (text.trimmed().startsWith(QLatin1String("```"))) {
            inCode = !inCode;
            continue;
        }
        if (inCode)
            continue;
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch()) {
            if (inline_.match(text).hasMatch()) {
                *error = QStringLiteral("line %1: a picture must stand on a line of its own, as ![caption](name)").arg(i + 1);
                return false;
            }
            continue;
        }
        ManualFigure figure;
        figure.caption = unescaped(match.captured(1));
        figure.name = match.captured(2);
        if (!match.captured(3).isEmpty())
            figure.widthPercent = match.captured(3).toInt();
        // Three digits let values such as 5 or 150 through the pattern, and these are rejected
        // here. Without "N%", the default of 100 stands.
        if (figure.widthPercent < 10 || figure.widthPercent > 100) {
            *error = QStringLiteral("line %1: the picture \"%2\" asks for %3% of the page width (10 to 100)")
                         .arg(i + 1).arg(figure.name).arg(figure.widthPercent);
            return false;
        }
        // A caption can end up empty after unescaping and simplifying, as in "![ ](x)".
        if (figure.caption.isEmpty()) {
            *error = QStringLiteral("line %1: the picture \"%2\" has no caption").arg(i + 1).arg(figure.name);
            return false;
        }
        if (folder.isEmpty()) {
            *error = QStringLiteral("line %1: the manual shows the picture \"%2\" but no pictures folder was given")
                         .arg(i + 1).arg(figure.name);
            return false;
        }
        // The name pattern admits no path separators, so the file lies directly in the folder.
        const QString file = QDir(folder).filePath(figure.name + QStringLiteral(".png"));
        if (!QFileInfo(file).isFile()) {
            *error = QStringLiteral("line %1: the picture \"%2\" does not exist (%3)")
                         .arg(i + 1).arg(figure.name, QDir::toNativeSeparators(file));
            return false;
        }
        QImageReader reader(file);
        const QSize size = reader.size();
        // size() comes from the image header before any decoding. The pixel cap is checked before
        // read() allocates the image. An invalid size means the header could not be read.
        if (!size.isValid() || qint64(size.width()) * size.height() > kMaxPixels) {
            *error = QStringLiteral("line %1: the picture \"%2\" is not a picture of a usable size (%3)")
                         .arg(i + 1).arg(figure.name, QDir::toNativeSeparators(file));
            return false;
        }
        figure.image = reader.read();
        if (figure.image.isNull()) {
            *error = QStringLiteral("line %1: the picture \"%2\" cannot be read: %3")
                         .arg(i + 1).arg(figure.name, reader.errorString());
            return false;
        }
        // A paragraph of its own, whatever stands around it in the source.
        lines[i] = QStringLiteral("\n") + placeholder(int(found.size())) + QStringLiteral("\n");
        found.append(figure);
    }
    *outMarkdown = lines.join(QLatin1Char('\n'));
    *figures = found;
    return true;
}

} // namespace ManualFigures
