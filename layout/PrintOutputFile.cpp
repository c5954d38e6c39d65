#include "layout/PrintOutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool unnamedFiles = true;

// The longest name a file may have in the folder, in bytes (NAME_MAX on Linux's
// file systems).
qsizetype longestName(const QString &folder)
{
    const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return longest > 0 ? qsizetype(longest) : qsizetype(NAME_MAX);
}

// `text` without its last character (a pair of surrogates is one character).
QString withoutLastCharacter(const QString &text)
{
    const qsizetype cut = text.size() >= 2 && text.back().isLowSurrogate() && text.at(text.size() - 2).isHighSurrogate()
        ? 2
        : 1;
    return text.left(std::max<qsizetype>(0, text.size() - cut));
}

// A hidden name beside `target` that keeps its suffix, so that the printer makes the
// same kind of file of it: "worksheet.pdf" gives ".worksheet.k3Jd9a.pdf". The hidden
// name is eight bytes longer than the target's; where that passes the longest name the
// folder takes, the name before the suffix is cut short to fit (and the suffix too,
// should that not be enough).
QString hiddenNameBeside(const QFileInfo &target)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString tag;
    for (int i = 0; i < 6; ++i)
        tag += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    QString base = target.completeBaseName();
    QString suffix = target.suffix().isEmpty() ? QString() : QLatin1Char('.') + target.suffix();
    const auto name = [&] { return QLatin1Char('.') + base + QLatin1Char('.') + tag + suffix; };
    const qsizetype longest = longestName(target.absolutePath());
    while (QFile::encodeName(name()).size() > longest && !(base.isEmpty() && suffix.isEmpty())) {
        if (!base.isEmpty())
            base = withoutLastCharacter(base);
        else
            suffix = withoutLastCharacter(suffix);
    }
    return target.dir().filePath(name());
}

// Tries `make` with new hidden names beside `target` until one is free; the name
// made, or empty when the folder refuses (not a name taken).
template <typename Make>
QString makeHiddenBeside(const QString &target, Make make)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = hiddenNameBeside(QFileInfo(target));
        if (make(name))
            return name;
        if (errno != EEXIST)
            break;
    }
    return QString();
}

// Puts `from` in the place of `to` in one step: a failure leaves `to` as it was.
bool replaceWith(const QString &from, const QString &to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

void PrintOutputFile::SetUnnamedFiles(bool allowed)
{
    unnamedFiles = allowed;
}

PrintOutputFile::PrintOutputFile(QPrinter &printer) : m_printer(printer)
{
    const QString chosen = printer.outputFileName();
    if (chosen.isEmpty())
        return; // paper
    QFileInfo target(chosen);
    // Through a link, the file it names is the one printed; the link stays.
    if (target.isSymLink())
        target = QFileInfo(target.exists() ? target.canonicalFilePath() : target.symLinkTarget());
    // Something that is not a file (a device, a pipe) is printed to as it is: there is
    // nothing to keep whole, and it must never be replaced.
    if (target.exists() && !target.isFile())
        return;
    m_target = target.absoluteFilePath();
    // A file the user may not write is not replaced either.
    if (target.exists() && !target.isWritable()) {
        m_ready = false;
        return;
    }
    if (!(unnamedFiles && openUnnamed(target.absolutePath())) && !openHidden()) {
        m_ready = false;
        return;
    }
    printer.setOutputFileName(m_temp);
}

bool PrintOutputFile::openUnnamed(const QString &folder)
{
    // With the permissions a new file gets.
    m_fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (m_fd < 0)
        return false;
    // The printer opens the file by a path of its own.
    const QString through = QStringLiteral("/proc/self/fd/%1").arg(m_fd);
    if (!QFileInfo::exists(through)) {
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    m_temp = through;
    return true;
}

bool PrintOutputFile::openHidden()
{
    // Made here, new and ours alone (a name that exists is never taken), with the
    // permissions a new file gets; the printer then writes into it.
    m_temp = makeHiddenBeside(m_target, [](const QString &name) {
        const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
            return false;
        ::close(fd);
        return true;
    });
    return !m_temp.isEmpty();
}

PrintOutputFile::~PrintOutputFile()
{
    if (m_fd >= 0)
        ::close(m_fd); // a file without a name goes with its last descriptor
    else if (!m_temp.isEmpty() && !m_done)
        QFile::remove(m_temp);
}

bool PrintOutputFile::IsWholePdf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    // The trailer: "startxref", the table's offset, "%%EOF".
    const qint64 tailSize = std::min<qint64>(size, 64);
    if (tailSize <= 0 || !file.seek(size - tailSize))
        return false;
    const QByteArray tail = file.read(tailSize).trimmed();
    if (!tail.endsWith("%%EOF"))
        return false;
    const qsizetype at = tail.lastIndexOf("startxref");
    if (at < 0)
        return false;
    bool ok = false;
    const qint64 offset = tail.mid(at + 9, tail.size() - 5 - (at + 9)).trimmed().toLongLong(&ok);
    if (!ok || offset < 0 || offset >= size || !file.seek(offset))
        return false;
    return file.read(4) == "xref";
}

bool PrintOutputFile::commit()
{
    if (!m_ready)
        return false;
    if (m_temp.isEmpty() || m_done)
        return true; // paper, or in place
    if (m_printer.printerState() == QPrinter::Error)
        return false;
    // Qt's PDF engine does not report a failed write: a full disk shows only in the
    // file, which then ends early or lacks what Qt could not write.
    const bool pdf = m_printer.outputFormat() == QPrinter::PdfFormat;
    if (pdf ? !IsWholePdf(m_temp) : QFileInfo(m_temp).size() <= 0)
        return false;
    // On the disk before it takes the old file's place.
    QFile file(m_temp);
    const int fd = m_fd >= 0 ? m_fd : file.open(QIODevice::ReadOnly) ? file.handle() : -1;
    if (fd < 0 || ::fsync(fd) != 0)
        return false;
    if (QFileInfo::exists(m_target))
        QFile::setPermissions(m_temp, QFileInfo(m_target).permissions());
    // One step that replaces the old file whole; a failure leaves it as it was.
    if (!(m_fd >= 0 ? nameUnnamed() : replaceWith(m_temp, m_target)))
        return false;
    m_done = true;
    return true;
}

bool PrintOutputFile::nameUnnamed()
{
    // Gives the unnamed file a name, which must be free.
    const QByteArray through = QFile::encodeName(m_temp);
    const auto nameAs = [&through](const QString &name) {
        return ::linkat(AT_FDCWD, through.constData(), AT_FDCWD, QFile::encodeName(name).constData(),
                        AT_SYMLINK_FOLLOW)
            == 0;
    };
    // Where there is no file yet, the job takes the chosen name in one step.
    if (nameAs(m_target))
        return true;
    if (errno != EEXIST)
        return false;
    // An old file is replaced in one step that leaves it whole if it fails: the job
    // gets a hidden name beside it for a moment, and that name replaces the old file.
    const QString hidden = makeHiddenBeside(m_target, nameAs);
    if (hidden.isEmpty())
        return false;
    if (!replaceWith(hidden, m_target)) {
        QFile::remove(hidden);
        return false;
    }
    return true;
}
