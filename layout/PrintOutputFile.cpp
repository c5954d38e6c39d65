#include "layout/PrintOutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

namespace {

// A name beside `target` that keeps its suffix, so that the printer makes the same
// kind of file of it: "worksheet.pdf" gives "worksheet.k3Jd9a.pdf".
QString nameBeside(const QFileInfo &target)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString tag;
    for (int i = 0; i < 6; ++i)
        tag += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    QString name = target.completeBaseName() + QLatin1Char('.') + tag;
    if (!target.suffix().isEmpty())
        name += QLatin1Char('.') + target.suffix();
    return target.dir().filePath(name);
}

} // namespace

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
    // Made here, new and ours alone (a name that exists is never taken), with the
    // permissions a new file gets; the printer then writes into it.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = nameBeside(QFileInfo(m_target));
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_temp = name;
            break;
        }
        if (!QFileInfo::exists(name))
            break; // not a name taken: the folder itself refuses
    }
    if (m_temp.isEmpty()) {
        m_ready = false;
        return;
    }
    printer.setOutputFileName(m_temp);
}

PrintOutputFile::~PrintOutputFile()
{
    if (!m_temp.isEmpty() && !m_done)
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
    {
        // On the disk before it takes the old file's place.
        QFile file(m_temp);
        if (!file.open(QIODevice::ReadOnly) || ::fsync(file.handle()) != 0)
            return false;
    }
    if (QFileInfo::exists(m_target))
        QFile::setPermissions(m_temp, QFileInfo(m_target).permissions());
    // One step that replaces the old file whole; a failure leaves it as it was.
    if (std::rename(QFile::encodeName(m_temp).constData(), QFile::encodeName(m_target).constData()) != 0)
        return false;
    m_done = true;
    return true;
}
