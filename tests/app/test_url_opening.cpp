// Opening the manual or an address with the desktop: when the desktop's opener
// (xdg-open) finds no program for it, it says so only by its exit code, after the
// program has handed the address over. The real UI services then show the caller's
// message, so Help and the About box's buttons never do nothing at all. A stand-in
// xdg-open on the PATH plays the desktop.

#include "SmallWindowsFixture.h"

#include "app/UiServices.h"

#include <QFile>
#include <QTemporaryDir>

using namespace SmallWindows;

class TestUrlOpening : public QObject
{
    Q_OBJECT

    static QString readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_path);
    }
    void cleanupTestCase()
    {
        qputenv("PATH", m_path);
    }
    void init()
    {
        resetServices();
    }

    void openerOutcome_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("reported");
        QTest::newRow("a program opened it") << 0 << false;
        QTest::newRow("no program for it") << 3 << true;
        QTest::newRow("the program failed") << 4 << true;
    }
    void openerOutcome()
    {
        QFETCH(int, exitCode);
        QFETCH(bool, reported);
        const QString seen = m_dir.filePath(QStringLiteral("seen.txt"));
        writeOpener(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n").arg(seen).arg(exitCode));

        QtUiServices real;
        const QString manual = m_dir.filePath(QStringLiteral("ClozeManualV3.pdf"));
        QVERIFY(real.openUrlOrReport(QUrl::fromLocalFile(manual), QStringLiteral("No program was found.")));

        // The opener got the file, and its outcome reaches the user once it has ended.
        // The stand-in creates its note before it writes it: wait for the whole text.
        QTRY_COMPARE(readAll(seen), manual);
        if (reported) {
            QTRY_COMPARE(ui->messages.size(), 1);
            QCOMPARE(ui->messages.first().text, QStringLiteral("No program was found."));
            QCOMPARE(ui->messages.first().styleCode, MessageStyle::Caution);
        } else {
            QTest::qWait(200);
            QVERIFY(ui->messages.isEmpty());
        }
        QFile::remove(seen);
    }

    // An address goes to the opener as it is written.
    void addressesAsWritten()
    {
        const QString seen = m_dir.filePath(QStringLiteral("address.txt"));
        writeOpener(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit 0\n").arg(seen));
        QtUiServices real;
        QVERIFY(real.openUrlOrReport(QUrl(QStringLiteral("mailto:help@example.net?subject=Bug%20report")),
                                     QStringLiteral("No mail program.")));
        QTRY_COMPARE(readAll(seen), QStringLiteral("mailto:help@example.net?subject=Bug%20report"));
    }

private:
    void writeOpener(const QString &script)
    {
        QFile opener(m_dir.filePath(QStringLiteral("xdg-open")));
        QVERIFY(opener.open(QIODevice::WriteOnly | QIODevice::Truncate));
        opener.write(script.toUtf8());
        opener.close();
        QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    QTemporaryDir m_dir;
    QByteArray m_path;
};

int main(int argc, char **argv)
{
    TestUrlOpening test;
    return SmallWindows::run(test, argc, argv);
}

#include "test_url_opening.moc"
