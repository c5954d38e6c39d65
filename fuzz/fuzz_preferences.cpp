// The preferences file and the page-setup text stored in it: any bytes read without
// harm into settings that are all usable, the settings read are written back as a
// text that reads as the same settings, and a page setup that reads is written and
// read back the same.
#include "fuzz/FuzzChecks.h"

#include "app/PageSetupText.h"
#include "app/PreferencesText.h"
#include "core/Globals.h"
#include "printing/Printing.h"

#include <QPageLayout>

#include <array>

using namespace FuzzChecks;

namespace {

struct Settings
{
    std::array<QString, 3> font;
    std::array<int64_t, 3> size;
    std::array<bool, 3> bold, italic, underline;
    int64_t tabs;
    bool defaultInstructions;
    QString pageSetup;

    static Settings current()
    {
        return {Globals::TextFont, Globals::TextSize, Globals::TextBold, Globals::TextItalic,
                Globals::TextUnderline, Globals::TextTabCount, Globals::UseDefaultInstructions,
                Printing::PrintSetupString};
    }
    bool operator==(const Settings &o) const
    {
        return font == o.font && size == o.size && bold == o.bold && italic == o.italic
            && underline == o.underline && tabs == o.tabs && defaultInstructions == o.defaultInstructions
            && pageSetup == o.pageSetup;
    }
};

void checkUsable(const Settings &s)
{
    for (int k = 0; k < 3; ++k) {
        Require(PreferencesText::IsUsableSize(s.size[k]), "every size read is usable");
        Require(PreferencesText::IsUsableFontName(s.font[k]), "every font name read is usable");
    }
    Require(PreferencesText::IsUsableColumnCount(s.tabs), "the column count read is usable");
    Require(PreferencesText::IsUsablePageSetup(s.pageSetup), "the page setup read is none or one that reads");
}

void checkPageSetup(const QString &text)
{
    QPageLayout layout;
    QString printer;
    if (!PageSetupText::parse(text, layout, printer))
        return;
    Require(layout.isValid(), "a page setup that reads gives a valid page layout");
    const QString written = PageSetupText::fromLayout(layout, printer);
    QPageLayout back;
    QString backPrinter;
    Require(PageSetupText::parse(written, back, backPrinter), "a written page setup reads back");
    Require(back == layout && backPrinter == printer, "a written page setup reads back the same");
    Require(PageSetupText::fromLayout(back, backPrinter) == written,
            "writing a page setup read back gives the same text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // As the program reads the file: UTF-8 with replacement characters.
    PreferencesText::Read(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    const Settings read = Settings::current();
    checkUsable(read);
    const QString written = PreferencesText::Text();
    PreferencesText::Read(written);
    Require(Settings::current() == read, "written preferences read back as the same settings");
    Require(PreferencesText::Text() == written, "writing the preferences read back gives the same text");

    checkPageSetup(read.pageSetup);
    // The page-setup text also on its own, as a whole input.
    checkPageSetup(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
