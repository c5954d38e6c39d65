// Every caption of the printing dialogs fits its control in each language the
// program speaks: nothing is cut off.

#include "DialogTestSupport.h"
#include "PrintingFixture.h"

#include "printing/dialogs/ChangeFormatWindow.h"
#include "printing/dialogs/PrintInfoWindow.h"
#include "printing/dialogs/PrintPreviewWindow.h"
#include "printing/dialogs/ReadabilityNthWindow.h"
#include "resources/texts/AppTexts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>
#include <memory>

using namespace DialogTestSupport;

namespace {

// The controls of `dialog` whose text does not fit, as "name: text".
QStringList CutOff(QWidget *dialog)
{
    QStringList out;
    // findChildren searches the whole tree of the dialog, so controls inside group boxes and other
    // containers are checked too.
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        // Only controls hidden in their own right are left out here.
        if (w->isHidden())
            continue;
        QString text;
        bool fits = true;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            text = label->text();
            // A wrapped label grows downward, so it fits when the height it needs at its current
            // width is no more than its height; for example, a label 40 high whose text needs 48
            // at its width is cut off.
            if (label->wordWrap())
                fits = label->heightForWidth(label->width()) <= label->height();
            else
                fits = label->sizeHint().width() <= label->width();
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            text = button->text();
            fits = button->sizeHint().width() <= button->width();
        } else {
            // Controls that are neither labels nor buttons carry no caption to check.
            continue;
        }
        // One control can be listed twice: once for its text and once with "outside: " for lying
        // beyond the dialog's rectangle.
        if (!fits)
            out << text;
        // Inside the window.
        if (!dialog->rect().contains(w->geometry()))
            out << QStringLiteral("outside: ") + text;
    }
    // An empty list means every shown caption fits.
    return out;
}

} // namespace

class TestPrintingDialogsFit : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each language row, so formats changed by an earlier row or test cannot change
    // the layout being measured.
    void init()
    {
        PrintingFixture::ResetFormats();
    }
    void cleanup()
    {
        // Unloading after each row lets the next row start from the built-in English texts.
        AppTexts::unloadTranslation();
    }

    void captionsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        for (const QString &language : AppTexts::availableLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void captionsFit()
    {
        QFETCH(QString, language);
        // English is the built-in text, so only other languages load a translation, and a language
        // that fails to load fails its row.
        if (language != QLatin1String("en"))
            QVERIFY(AppTexts::loadTranslation(language));

        ReadabilityNthWindow readability(nullptr);
        // The window is shown before measuring so that its layout has given each control its real
        // size.
        readability.show();
        {
            const QStringList cut = CutOff(&readability);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
        }
        // Saves a picture only when a folder is set in the environment.
        Shoot(&readability, QStringLiteral("readability-") + language);

        for (bool tall : {true, false}) {
            // Each window is built for both values of its second argument, since each can lay the
            // captions out differently.
            PrintInfoWindow info(nullptr, tall);
            info.show();
            {
            const QStringList cut = CutOff(&info);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
        }
            Shoot(&info, QStringLiteral("print-info-%1-").arg(tall ? QStringLiteral("tall") : QStringLiteral("short"))
                             + language);
        }

        ChangeFormatWindow formats(nullptr);
        formats.show();
        {
            const QStringList cut = CutOff(&formats);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
        }
        Shoot(&formats, QStringLiteral("change-format-") + language);
    }
};

// The entry point uses this to create the class without seeing its declaration.
QObject *NewPrintingDialogsFitTests()
{
    return new TestPrintingDialogsFit;
}

#include "test_printing_dialogs_fit.moc"
