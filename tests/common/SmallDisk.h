#pragma once

// A file system of its own for tests of a full disk: a small tmpfs mounted on a
// temporary folder, which the test fills up before it saves into it. Mounting needs
// root (CI runs the tests as root); without the privilege mounted() is false and
// why() says so, for QSKIP. The disk is unmounted when the object goes.

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>

class SmallDisk
{
public:
    explicit SmallDisk(qint64 bytes = 64 * 1024)
    {
        if (!m_dir.isValid()) {
            m_why = QStringLiteral("no temporary folder to mount a small disk on");
            return;
        }
        const QByteArray where = QFile::encodeName(m_dir.path());
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, options.constData()) != 0) {
            m_why = QStringLiteral("a small tmpfs could not be mounted to fill up (%1); "
                                   "mounting needs root")
                        .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
    }

    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }

    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Fills the disk to the last byte, then frees `keepFree` bytes (whole pages) again:
    // a later write gets at most that much room. False when the disk did not fill.
    bool fill(qint64 keepFree = 0)
    {
        QFile filler(filePath(fillerName()));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        const QByteArray page(4096, 'x');
        for (int i = 0; i < 1 << 20; ++i) {
            if (filler.write(page) != page.size()) {
                filler.close();
                return keepFree == 0 || filler.resize(qMax<qint64>(0, filler.size() - keepFree));
            }
        }
        return false;
    }

    // The names in the disk's top folder, apart from the filler: what the saves left.
    QStringList entries() const
    {
        QStringList names = QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                                   QDir::Name);
        names.removeAll(fillerName());
        return names;
    }

private:
    static QString fillerName() { return QStringLiteral("filler"); }

    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};
