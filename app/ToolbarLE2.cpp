/*
 * Builds the worksheet layout editor's toolbar: Format and Photos, then a fixed space and a
 * separator, then Info and Print. All four buttons start enabled with no tooltip, so none shows
 * one. The order of the calls is the display order.
 */
#include "app/ToolbarLE2.h"

#include "resources/pictures/PictureCatalogue.h"
#include "resources/texts/AppTexts.h"

ToolbarLE2::ToolbarLE2(QWidget *parent) : ToolbarBase(parent)
{
    setObjectName(QStringLiteral("Toolbar21"));
    TB2Format = addButton(QStringLiteral("TB2Format"), AppTexts::kTBFormat(), Pictures::New32(), QString(), true);
    TB2Photos = addButton(QStringLiteral("TB2Photos"), AppTexts::kLoadGraphic1(), Pictures::icon32x32(), QString(), true);
    ToolItem3 = addFixedSpace(QStringLiteral("ToolItem3"));
    ToolItem6 = addSeparatorItem(QStringLiteral("ToolItem6"));
    TB2Info = addButton(QStringLiteral("TB2Info"), AppTexts::kTBinfo(), Pictures::info32(), QString(), true);
    TB2Print = addButton(QStringLiteral("TB2Print"), AppTexts::kTBPrint(), Pictures::icons8print32(), QString(), true);
}

ToolbarLE2::~ToolbarLE2() = default;
