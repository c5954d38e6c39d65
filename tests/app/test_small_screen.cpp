// On a teacher's small laptop screen (1024 by 768) the main window and the print
// layout editor lie wholly on the screen in every language, so the status strip, the
// picture well and every button can be reached.

#include "SmallWindowsFixture.h"

#include "app/StartupRules.h"
#include "layout/LayoutEditorWindow.h"
#include "resources/texts/AppTexts.h"

#include "editing/PictureCanvas.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QScreen>
#include <QtTest>

using namespace SmallWindows;

namespace {

const QByteArray kScreen = R"({"windowFrameMargins": false,
  "screens": [{"name": "Small", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "dpr": 1}]})";

QRect OnScreen(QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

class TestSmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        if (LayoutEditorWindow::exists())
            delete LayoutEditorWindow::instance();
        delete MainWindow::maybeInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppTexts::unloadTranslation();
    }

    void windowsOnScreen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        for (const QString &language : AppTexts::availableLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void windowsOnScreen()
    {
        QFETCH(QString, language);
        if (language != QLatin1String("en"))
            QVERIFY(AppTexts::loadTranslation(language));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(available.size(), QSize(1024, 768));

        // Placed as the start-up places it.
        MainWindow *main = freshMainWindow();
        StartupRules::FitMinimumWithin(main, MainWindow::DesignSize(), available);
        StartupRules::PlaceMainWindow(main, available);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QCoreApplication::processEvents();
        QVERIFY2(available.contains(main->frameGeometry()),
                 qPrintable(QStringLiteral("main window %1 x %2").arg(main->width()).arg(main->height())));
        // The status strip reaches one pixel past the side and bottom edges, so only its
        // top line is drawn.
        QVERIFY(available.contains(OnScreen(main->Rectangle1).adjusted(1, 0, -1, -1)));
        for (QWidget *control : {static_cast<QWidget *>(main->Canvas1),
                                 static_cast<QWidget *>(main->FileNameEditField),
                                 static_cast<QWidget *>(main->TotalWordsEditField)})
            QVERIFY2(available.contains(OnScreen(control)), qPrintable(control->objectName()));
        // The passage and the word list keep room to work in.
        QVERIFY(main->ClozePassageEditField->height() > 400);
        QVERIFY(main->WordListBox->height() > 250);

        LayoutEditorWindow *layout = LayoutEditorWindow::instance();
        layout->show();
        QVERIFY(QTest::qWaitForWindowExposed(layout));
        QCoreApplication::processEvents();
        QVERIFY2(available.contains(layout->frameGeometry()),
                 qPrintable(QStringLiteral("layout editor %1 x %2").arg(layout->width()).arg(layout->height())));
    }
};

int main(int argc, char **argv)
{
    TestSmallScreen test;
    return SmallWindows::run(test, argc, argv, kScreen);
}

#include "test_small_screen.moc"
