#pragma once

#include <QString>
#include <QStringList>
#include <memory>

// The five kinds of file the program reads, writes or accepts by drag and drop:
// its own cloze document, the custom word list, JPEG and PNG pictures and plain
// text. They are declared once at start-up (FileTypes::Initialize); dialogs filter
// by them and windows accept drops by them. A type's text form is its Name; names
// joined by ";" admit files of any of those types.
//
// The classic Mac type and creator codes are kept as data only; on Linux the desktop
// learns the document type from the installed shared-mime-info file.
namespace FileTypes {

struct FileType
{
    QString Name;
    QString Extensions; // ".clztext;.clz"
    QString MacType;
    QString MacCreator;
    QString MIMEType;
    bool Imported = false;
    QString ConformsTo;
    QString UTI;
    bool Registered = false;

    // The text form: the Name. The first conversion registers the type.
    QString toString();
    // The extensions without their full stops ("clztext", "clz").
    QStringList suffixes() const;
};

using FileTypePtr = std::shared_ptr<FileType>;

// Declares the five types, replacing whatever the slots held.
void Initialize();
// Empties the slots again (tests).
void Clear();

// The declared types; null before Initialize.
FileTypePtr oblentafile();
FileTypePtr ApplicationList();
FileTypePtr ImageJpeg();
FileTypePtr Png();
FileTypePtr Text();

// Two types joined: first Name + ";" + second Name, every ";;" collapsed to ";".
QString Join(const FileTypePtr &a, const FileTypePtr &b);
// The declared type of that Name (letter case ignored), or null.
FileTypePtr ByName(const QString &name);
// A file-dialog filter for a list of type names joined by ";": one entry that
// admits every extension of those types, e.g. "Oblenta File (*.clztext *.clz)".
QString DialogFilter(const QString &typeNames);
// The extension a save dialog gives a typed name that has none: the suggested
// name's extension when the dialog filter admits it (or names no pattern at all),
// else the filter's first "*.ext" pattern ("clztext" for "Oblenta File (*.clztext
// *.clz)"); empty when neither gives one.
QString DefaultSuffix(const QString &dialogFilter, const QString &suggestedName = QString());
// True when the file's extension belongs to one of the named types.
bool Accepts(const QString &typeNames, const QString &fileName);

} // namespace FileTypes
