#include "PreviewPage.h"

#include "core/ClozeDocument.h"
#include "core/Globals.h"
#include "core/SampleDocuments.h"
#include "layout/DefaultWorksheetTexts.h"
#include "printing/PrintGraphics.h"
#include "printing/Printing.h"
#include "resources/texts/AppTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>

#include <memory>

namespace PreviewPage {

namespace {

// A Letter page in points: its proportions are those of the sample page.
const QSizeF kPage(612, 792);

// White edge around the page, in pixels of the preview.
constexpr double kInset = 16;

// Every build of the previews draws the same pages.
constexpr quint64 kSeed = 20240611;

// The style's name in the style list of the installed language (column 1 of its row).
QString styleName(int styleCode)
{
    const QStringList rows = AppTexts::kStyleListbox().split(QLatin1Char('\n'));
    if (styleCode >= 0 && styleCode < rows.size()) {
        const QStringList cells = rows.at(styleCode).split(QLatin1Char('\t'));
        if (cells.size() > 1 && !cells.at(1).isEmpty())
            return cells.at(1);
    }
    return QStringLiteral("Style");
}

// The state a new installation prints with, for this language and style.
void setUpPrinting(const Sample &sample, const QString &code, int styleCode, bool withPicture)
{
    Globals::CreatePassageObjects();
    Globals::SetDefaultTextFormats();
    Globals::printborder = false;
    Globals::numwords = false;
    Globals::UseDefaultInstructions = true;

    auto texts = std::make_shared<PrintDataClass>();
    DefaultWorksheetTexts::Fill(*texts, code, styleCode);
    Globals::SamplePrintData = std::make_shared<PrintDataClass>(*texts);
    Globals::PrintData = texts;

    Printing::StyleCode = styleCode;
    Printing::StyleName = styleName(styleCode);
    Printing::DrawLayoutCode = withPicture ? 1 : 0;
    Printing::LeftImage = sample.picture;
    Printing::RightImage = sample.picture;
    Printing::MissingWordDisplayOptions = 0;
    Printing::NthWord = 5;
    Printing::MarginSize = 25;
    Printing::SetRandomSeed(kSeed);
}

} // namespace

const QStringList &languages()
{
    static const QStringList list = {QStringLiteral("English"), QStringLiteral("French"),
                                     QStringLiteral("German"), QStringLiteral("Spanish")};
    return list;
}

QString pictureName(const QString &language, int styleCode, bool withPicture)
{
    return QStringLiteral("Preview") + language + (withPicture ? QStringLiteral("Pic") : QString())
        + QString::number(styleCode + 1);
}

QString languageCode(const QString &language)
{
    if (language == QLatin1String("French"))
        return QStringLiteral("fr");
    if (language == QLatin1String("German"))
        return QStringLiteral("de");
    if (language == QLatin1String("Spanish"))
        return QStringLiteral("es");
    return QStringLiteral("en");
}

bool loadSample(const QString &folder, const QString &language, Sample &sample, QString *error)
{
    const QString file = QDir(folder).filePath(
        SampleDocuments::SampleFileName(SampleDocuments::LanguageFor(languageCode(language))));
    sample.passage.Reset();
    const ClozeDocument::LoadResult r = ClozeDocument::LoadClozeSIT(file, sample.passage);
    if (!r.ok() || sample.passage.TotalWordCount < 1) {
        if (error)
            *error = QFileInfo(file).fileName() + QStringLiteral(": ")
                + (r.message.isEmpty() ? QStringLiteral("no passage") : r.message);
        return false;
    }
    sample.picture = r.picture;
    return true;
}

QImage renderPage(const QSize &size, const Sample &sample, const QString &language, int styleCode,
                  bool withPicture)
{
    const QString code = languageCode(language);
    // The page's own texts (the name line, the worksheet number) in the sample's language.
    AppTexts::loadTranslation(code);
    setUpPrinting(sample, code, styleCode, withPicture);

    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The page sits inside a white edge, so the frame the sample page draws over the
    // preview (10 points in) runs around the page's header instead of through it.
    const QRectF inside(kInset, kInset, size.width() - 2 * kInset, size.height() - 2 * kInset);
    const double scale = std::min(inside.width() / kPage.width(), inside.height() / kPage.height());
    painter.translate(inside.center().x() - kPage.width() * scale / 2.0,
                      inside.center().y() - kPage.height() * scale / 2.0);
    painter.scale(scale, scale);
    {
        PrintGraphics g(&painter, kPage);
        Printing::BuildClozeForPrint(g, sample.passage);
        // Only page 1 is wanted: a painter has no next page, so a longer worksheet
        // stops there.
        Printing::PrintCloze(g);
    }
    painter.end();
    Printing::ClearRandomSeed();
    return image;
}

} // namespace PreviewPage
