// The real message box: every message style reaches it with its icon and its buttons,
// and the button the teacher presses comes back as the answer. The box is built as
// the program builds it; where it is really shown, a timer looks at it and presses a
// button, so no test waits on it.

#include "app/UiServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

using Buttons = QMessageBox::StandardButtons;

// The box's buttons and the default and escape buttons, as "Yes|No|Cancel, default
// Yes, escape Cancel": one text to compare, which names what is wrong.
QString describeButtons(QMessageBox &box)
{
    const std::pair<QMessageBox::StandardButton, const char *> names[] = {
        {QMessageBox::Ok, "OK"}, {QMessageBox::Yes, "Yes"}, {QMessageBox::No, "No"}, {QMessageBox::Cancel, "Cancel"}};
    auto nameOf = [&](QAbstractButton *button) -> QString {
        for (const auto &[standard, name] : names)
            if (button && button == box.button(standard))
                return QString::fromLatin1(name);
        return button ? QStringLiteral("another") : QStringLiteral("none");
    };
    QStringList shown;
    for (const auto &[standard, name] : names)
        if (box.standardButtons() & standard)
            shown << QString::fromLatin1(name);
    if (box.standardButtons() & ~(QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel))
        shown << QStringLiteral("another");
    return shown.join(u'|') + QStringLiteral(", default ") + nameOf(box.defaultButton())
           + QStringLiteral(", escape ") + nameOf(box.escapeButton());
}

} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationDisplayName(QStringLiteral("Oblenta")); }

    // Every button set with every icon.
    void everyStyleHasItsIconAndButtons_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("buttons");
        const std::pair<int, const char *> buttonSets[] = {
            {MessageStyle::OkOnly, "OK, default OK, escape OK"},
            {MessageStyle::OkCancel, "OK|Cancel, default OK, escape Cancel"},
            {MessageStyle::YesNoCancel, "Yes|No|Cancel, default Yes, escape Cancel"},
        };
        const std::tuple<int, QMessageBox::Icon, const char *> icons[] = {
            {0, QMessageBox::NoIcon, "no icon"},
            {MessageStyle::Stop, QMessageBox::Critical, "stop"},
            {MessageStyle::Question, QMessageBox::Question, "question"},
            {MessageStyle::Caution, QMessageBox::Warning, "caution"},
            {MessageStyle::Information, QMessageBox::Information, "information"},
        };
        for (const auto &[buttons, expected] : buttonSets)
            for (const auto &[iconStyle, icon, iconName] : icons)
                QTest::addRow("%s, %s", expected, iconName) << buttons + iconStyle << int(icon) << QString::fromLatin1(expected);
    }

    void everyStyleHasItsIconAndButtons()
    {
        QFETCH(int, style);
        QFETCH(int, icon);
        QFETCH(QString, buttons);
        QMessageBox box;
        QtUiServices::SetUpMessageBox(box, QStringLiteral("<b>a.lst</b> & more"), style, QString());
        QCOMPARE(int(box.icon()), icon);
        QCOMPARE(describeButtons(box), buttons);
        // Texts are plain: file names and words may hold "<"; no title means the program's name.
        QCOMPARE(box.textFormat(), Qt::PlainText);
        QCOMPARE(box.text(), QStringLiteral("<b>a.lst</b> & more"));
        QCOMPARE(box.windowTitle(), QStringLiteral("Oblenta"));

        QtUiServices::SetUpMessageBox(box, QStringLiteral("x"), style, QStringLiteral("Cloze Alert"));
        QCOMPARE(box.windowTitle(), QStringLiteral("Cloze Alert"));
    }

    // The real service shows the box it sets up and answers with the button pressed;
    // Escape is the escape button's answer.
    void shownBoxAnswersWithThePressedButton_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("press"); // a standard button, or 0 for the Escape key
        QTest::addColumn<int>("answer");
        const int yesNoCancel = MessageStyle::YesNoCancel + MessageStyle::Question;
        const int okCancel = MessageStyle::OkCancel + MessageStyle::Caution;
        const int ok = MessageStyle::OkOnly + MessageStyle::Stop;
        QTest::newRow("Yes") << yesNoCancel << int(QMessageBox::Yes) << int(UiServices::Yes);
        QTest::newRow("No") << yesNoCancel << int(QMessageBox::No) << int(UiServices::No);
        QTest::newRow("Cancel") << yesNoCancel << int(QMessageBox::Cancel) << int(UiServices::Cancel);
        QTest::newRow("Escape in a question") << yesNoCancel << 0 << int(UiServices::Cancel);
        QTest::newRow("OK of OK, Cancel") << okCancel << int(QMessageBox::Ok) << int(UiServices::OK);
        QTest::newRow("Cancel of OK, Cancel") << okCancel << int(QMessageBox::Cancel) << int(UiServices::Cancel);
        QTest::newRow("Escape of OK, Cancel") << okCancel << 0 << int(UiServices::Cancel);
        QTest::newRow("OK") << ok << int(QMessageBox::Ok) << int(UiServices::OK);
        QTest::newRow("Escape of OK alone") << ok << 0 << int(UiServices::OK);
    }

    void shownBoxAnswersWithThePressedButton()
    {
        QFETCH(int, style);
        QFETCH(int, press);
        QFETCH(int, answer);
        QMessageBox expected;
        QtUiServices::SetUpMessageBox(expected, QString(), style, QString());

        QWidget parent;
        parent.show();
        QString seen;
        QTimer closer;
        int looks = 0;
        // Presses the button once the box is up; a box that never comes up leaves
        // message() with nothing to wait for, so the timer then just stops, after a
        // number of looks (not a time: a busy machine would stretch that).
        connect(&closer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                if (++looks > 500)
                    closer.stop();
                return;
            }
            closer.stop();
            seen = box->text() + QStringLiteral(" | ") + QString::number(box->icon()) + QStringLiteral(" | ")
                   + describeButtons(*box);
            if (press)
                box->button(QMessageBox::StandardButton(press))->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        closer.start(10);
        QtUiServices services;
        const UiServices::Answer got = services.message(&parent, QStringLiteral("Save text first ?"), style, QString());
        QCOMPARE(seen, QStringLiteral("Save text first ? | ") + QString::number(expected.icon()) + QStringLiteral(" | ")
                           + describeButtons(expected));
        QCOMPARE(int(got), answer);
    }
};

QTEST_MAIN(TestMessageBox)
#include "test_message_box.moc"
