/*
 * Declares the program's five file types as shared records when Initialize runs, and keeps them in
 * file-scope pointers until Clear. A type is found by its case-insensitive Name. Its ';'-separated
 * Extensions give the bare suffixes used to build dialog filters, pick a default suffix and accept
 * file names. Initialize must run before any lookup; before it, or after Clear, the accessors
 * return null and the filter, suffix and accept functions find no suffixes.
 */
#include "app/FileTypes.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace FileTypes {

namespace {
// Each pointer is null before Initialize and after Clear.
FileTypePtr s_oblenta, s_list, s_jpeg, s_png, s_text;

FileTypePtr declare(const QString &name, const QString &extensions, const QString &macType,
                    const QString &macCreator, bool imported, const QString &conformsTo,
                    const QString &uti)
{
    auto t = std::make_shared<FileType>();
    t->Name = name;
    t->Extensions = extensions;
    t->MacType = macType;
    t->MacCreator = macCreator;
    // No declared type carries a MIME type; the type's name field holds the MIME-style name
    // instead.
    t->MIMEType = QString();
    t->Imported = imported;
    t->ConformsTo = conformsTo;
    t->UTI = uti;
    return t;
}
} // namespace

// Marks the record as registered on every call, including calls made through Join, and returns the
// type's name.
QString FileType::toString()
{
    // Registering needs nothing more on Linux than the record itself: the desktop
    // knows the document type from the installed shared-mime-info file.
    Registered = true;
    return Name;
}

// ".text;.txt" gives "text" and "txt"; surrounding spaces, one leading dot and pieces left empty
// are dropped.
QStringList FileType::suffixes() const
{
    QStringList out;
    for (const QString &e : Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QString s = e.trimmed();
        if (s.startsWith(QLatin1Char('.')))
            s.remove(0, 1);
        if (!s.isEmpty())
            out << s;
    }
    return out;
}

void Initialize()
{
    s_oblenta = declare(QStringLiteral("Oblenta File"), QStringLiteral(".clztext;.clz"), QString(),
                        QStringLiteral("QDJW"), false, QStringLiteral("public.data, public.item"),
                        QStringLiteral("org.oblenta.oblenta-Oblenta-File"));
    // Each type is registered right after it is declared, through toString.
    s_oblenta->toString();
    s_list = declare(QStringLiteral("application/list"), QStringLiteral(".lst"), QStringLiteral("LIST"),
                     QStringLiteral("QDJW"), true, QString(), QString());
    s_list->toString();
    s_jpeg = declare(QStringLiteral("image/jpeg"), QStringLiteral(".jfif;.jpe;.jpeg;.jpg"),
                     QStringLiteral("JPEG"), QStringLiteral("prvw"), true, QString(), QString());
    s_jpeg->toString();
    s_png = declare(QStringLiteral("image/png"), QStringLiteral(".png"), QStringLiteral("PNGf"), QString(),
                    true, QStringLiteral("public.image"), QStringLiteral("public.png"));
    s_png->toString();
    s_text = declare(QStringLiteral("text/plain"), QStringLiteral(".text;.txt"), QStringLiteral("TEXT"),
                     QString(), true, QStringLiteral("public.data, public.content"),
                     QStringLiteral("public.text"));
    s_text->toString();
}

void Clear()
{
    s_oblenta.reset();
    s_list.reset();
    s_jpeg.reset();
    s_png.reset();
    s_text.reset();
}

FileTypePtr oblentafile() { return s_oblenta; }
FileTypePtr ApplicationList() { return s_list; }
FileTypePtr ImageJpeg() { return s_jpeg; }
FileTypePtr Png() { return s_png; }
FileTypePtr Text() { return s_text; }

QString Join(const FileTypePtr &a, const FileTypePtr &b)
{
    // Joining the JPEG and PNG types gives "image/jpeg;image/png"; any doubled separator is
    // collapsed to one.
    QString s = (a ? a->toString() : QString()) + QLatin1Char(';') + (b ? b->toString() : QString());
    while (s.contains(QLatin1String(";;")))
        s.replace(QLatin1String(";;"), QLatin1String(";"));
    return s;
}

FileTypePtr ByName(const QString &name)
{
    // The given name is trimmed and compared case-insensitively; the first matching type in this
    // order wins.
    for (const FileTypePtr &t : {s_oblenta, s_list, s_jpeg, s_png, s_text}) {
        if (t && t->Name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return t;
    }
    return nullptr;
}

namespace {
// Names that match no declared type add nothing, so an unknown name is simply skipped.
QStringList suffixesOf(const QString &typeNames)
{
    QStringList out;
    for (const QString &n : typeNames.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (FileTypePtr t = ByName(n))
            out << t->suffixes();
    }
    return out;
}
} // namespace

// "image/png;text/plain" gives "image/png;text/plain (*.png *.text *.txt)"; it is empty when no
// name is known.
QString DialogFilter(const QString &typeNames)
{
    QStringList patterns;
    for (const QString &s : suffixesOf(typeNames))
        patterns << QStringLiteral("*.") + s;
    if (patterns.isEmpty())
        return QString();
    return typeNames + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// For "Text (*.text *.txt)" with "notes.txt" the result is "txt", and with "notes.doc" it is
// "text", the first pattern. With no patterns the suggested suffix is kept; with neither, the
// result is empty.
QString DefaultSuffix(const QString &dialogFilter, const QString &suggestedName)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9_]+)"));
    QStringList patterns;
    for (auto it = pattern.globalMatch(dialogFilter); it.hasNext();)
        patterns << it.next().captured(1);
    const QString suggested = QFileInfo(suggestedName).suffix();
    if (!suggested.isEmpty() && (patterns.isEmpty() || patterns.contains(suggested, Qt::CaseInsensitive)))
        return suggested;
    return patterns.value(0);
}

// Only the part after the last dot is compared, case-insensitively: "a.tar.TXT" is accepted for
// "text/plain". A name without a suffix is never accepted.
bool Accepts(const QString &typeNames, const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.isEmpty())
        return false;
    for (const QString &s : suffixesOf(typeNames)) {
        if (s.compare(suffix, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace FileTypes
