#pragma once

#include <QString>

class QPrinter;

// A print to a file is written as every file of the program is written: whole, or
// not at all. The job goes to a new file of its own in the folder of the file the
// user chose, and that file takes the chosen file's place only after a good run. A
// run that fails (a full disk, a job stopped half way) leaves the chosen file as it
// was, or no file where there was none. A printer that prints on paper is left alone.
//
// The new file has no name while the job runs (Linux's O_TMPFILE, as QSaveFile uses
// it; the printer writes it through /proc/self/fd): if the program is killed part way,
// the system drops it, and nothing of the job is ever seen in the folder. Where the
// folder's file system cannot make such a file (some network file systems), the job
// goes to a hidden file beside the chosen one instead, removed after a failed run.
class PrintOutputFile
{
public:
    // Points a printer that prints to a file at a new, empty file beside that file.
    explicit PrintOutputFile(QPrinter &printer);
    // Drops the new file unless it took the chosen file's place.
    ~PrintOutputFile();

    PrintOutputFile(const PrintOutputFile &) = delete;
    PrintOutputFile &operator=(const PrintOutputFile &) = delete;

    // False when the printer prints to a file that may not be written, or no new
    // file could be made beside it (a folder that is missing or cannot be written):
    // nothing can be printed.
    bool isReady() const { return m_ready; }
    // Call after painting has ended. When the new file holds the whole job, it takes
    // the chosen file's place (keeping that file's permissions) and the result is
    // true; otherwise nothing changes and the result is false. True for a printer.
    bool commit();

    // Whether `path` holds a whole PDF file as Qt writes one: it ends with the
    // trailer, and the trailer's cross-reference offset points at the table. A file
    // that lost bytes anywhere before the table, or its end, fails.
    static bool IsWholePdf(const QString &path);

    // Whether new files are made without a name where the file system allows it (the
    // default). Tests turn it off to try the hidden file that other file systems get.
    static void SetUnnamedFiles(bool allowed);

private:
    bool openUnnamed(const QString &folder);
    bool openHidden();
    bool nameUnnamed();

    QPrinter &m_printer;
    QString m_target; // the file chosen; empty when printing on paper or in place
    QString m_temp;   // where the printer writes the job: the unnamed file or the hidden one
    int m_fd = -1;    // the unnamed file, while it has no name
    bool m_ready = true;
    bool m_done = false;
};
