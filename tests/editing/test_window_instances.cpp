// "The window, if there is one": maybeInstance() answers without ever building the
// window. Quitting, the menu-enabling pass and the tools ask it while the window may
// already be gone, and a window built then would open in front of the teacher, or
// keep a quitting program alive. Headless, scripted services.

#include "EditingFixture.h"

#include "editing/ListEditorWindow.h"

#include <QApplication>
#include <functional>

using namespace EditingFixture;

namespace {

// One single-instance window: its three ways in, and how to build one.
struct Window
{
    std::function<QWidget *()> maybeInstance;
    std::function<QWidget *()> instance;
    std::function<bool()> exists;
};

Window windowNamed(const QString &name)
{
    if (name == QLatin1String("MainWindow"))
        return {[] { return MainWindow::maybeInstance(); }, [] { return MainWindow::instance(); },
                [] { return MainWindow::exists(); }};
    return {[] { return ListEditorWindow::maybeInstance(); }, [] { return ListEditorWindow::instance(); },
            [] { return ListEditorWindow::exists(); }};
}

// Top-level widgets of the class named, however they were made.
int countOf(const QString &className)
{
    int count = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits(qPrintable(className)))
            ++count;
    return count;
}

} // namespace

class TestWindowInstances : public QObject
{
    Q_OBJECT
private slots:
    void maybeInstanceNeverBuildsTheWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("main window") << QStringLiteral("MainWindow");
        QTest::newRow("list editor") << QStringLiteral("ListEditorWindow");
    }

    void maybeInstanceNeverBuildsTheWindow()
    {
        QFETCH(QString, name);
        const Window window = windowNamed(name);
        // None yet: none is built, and none is given.
        QVERIFY(!window.exists());
        QCOMPARE(countOf(name), 0);
        QCOMPARE(window.maybeInstance(), nullptr);
        QCOMPARE(window.maybeInstance(), nullptr);
        QVERIFY(!window.exists());
        QCOMPARE(countOf(name), 0);

        // One open: that one, and no other.
        QWidget *open = window.instance();
        QVERIFY(open);
        QCOMPARE(window.maybeInstance(), open);
        QCOMPARE(countOf(name), 1);

        // Gone again: none.
        delete open;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window.exists());
        QCOMPARE(window.maybeInstance(), nullptr);
        QCOMPARE(countOf(name), 0);
    }
};

OBLENTA_EDITING_TEST_MAIN(TestWindowInstances)

#include "test_window_instances.moc"
