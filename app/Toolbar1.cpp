/*
 * Builds the main window's toolbar. The constructor appends every item through ToolbarBase's
 * helpers, so the order of the calls is the order on screen, and then fixes the width of the
 * picture button. Save, Reset and Show Image start disabled; every other button starts enabled.
 */
#include "app/Toolbar1.h"

#include "resources/pictures/PictureCatalogue.h"
#include "resources/texts/AppTexts.h"

#include <algorithm>

Toolbar1::Toolbar1(QWidget *parent) : ToolbarBase(parent)
{
    setObjectName(QStringLiteral("Toolbar12"));
    // A fixed space of kFixedSpaceWidth pixels comes before the first button. Each of the first
    // three groups ends with a fixed space and a separator.
    ToolItem5 = addFixedSpace(QStringLiteral("ToolItem5"));
    TBNew = addButton(QStringLiteral("TBNew"), AppTexts::kNew1(), Pictures::New32(), QString(), true);
    TBCloze = addButton(QStringLiteral("TBCloze"), AppTexts::kTBOpenCloze(), Pictures::icons8open32(), QString(), true);
    TBText = addButton(QStringLiteral("TBText"), AppTexts::kTBOpenText(), Pictures::icons8open32(), QString(), true);
    ToolItem1 = addFixedSpace(QStringLiteral("ToolItem1"));
    ToolItem13 = addSeparatorItem(QStringLiteral("ToolItem13"));
    TBEdit = addButton(QStringLiteral("TBEdit"), AppTexts::kEdit(), Pictures::icons8task32(), QString(), true);
    TBSave = addButton(QStringLiteral("TBSave"), AppTexts::kFileSave2(), Pictures::icons8save32(), QString(), false);
    TBPrint = addButton(QStringLiteral("TBPrint"), AppTexts::kTBPrint(), Pictures::icons8print32(), QString(), true);
    ToolItem2 = addFixedSpace(QStringLiteral("ToolItem2"));
    ToolItem14 = addSeparatorItem(QStringLiteral("ToolItem14"));
    // Only Reset, Format, Photos and Clear Image are given a tooltip. Buttons with an empty one
    // show none, because ToolbarBase's event filter suppresses Qt's fallback to the caption.
    TBReset = addButton(QStringLiteral("TBReset"), AppTexts::kTBReset(), Pictures::icons8broom32(), AppTexts::kTBReset1(), false);
    TBWord = addButton(QStringLiteral("TBWord"), AppTexts::kTBRemove(), Pictures::RemoveWord32(), QString(), true);
    TBNth = addButton(QStringLiteral("TBNth"), AppTexts::kTBRemoveNth(), Pictures::RemoveNth32(), QString(), true);
    ToolItem12 = addFixedSpace(QStringLiteral("ToolItem12"));
    ToolItem15 = addSeparatorItem(QStringLiteral("ToolItem15"));
    TBFormat = addButton(QStringLiteral("TBFormat"), AppTexts::kTBFormat(), Pictures::New32(), AppTexts::kTBFormat1(), true);
    iPhoto = addButton(QStringLiteral("iPhoto"), AppTexts::kLoadGraphic1(), Pictures::icon32x32(), AppTexts::kLoadGraphic3(), true);
    TBGraphic = addButton(QStringLiteral("TBGraphic"), AppTexts::kGraphicOn(), Pictures::icons8Graphic32(), QString(), false);
    TBNoGraphic = addButton(QStringLiteral("TBNoGraphic"), AppTexts::kGraphicClear(), Pictures::icons8removeimage32(), AppTexts::kGraphicClear1(), true);
    TBOptions = addButton(QStringLiteral("TBOptions"), AppTexts::kOptionsPlayer(), Pictures::icons8teamwork32(), QString(), true);
    // The flexible space takes all spare width, so the last separator and Help sit at the bar's
    // right end.
    ToolItem3 = addFlexibleSpace(QStringLiteral("ToolItem3"));
    ToolItem16 = addSeparatorItem(QStringLiteral("ToolItem16"));
    TBHelp = addButton(QStringLiteral("TBHelp"), AppTexts::kTBHelp(), Pictures::Help32(), QString(), true);
    ToolItem4 = addFixedSpace(QStringLiteral("ToolItem4"));

    // The picture button reads "Show Image" or "Hide Image": it keeps the width of the
    // longer caption, so the buttons after it stay where they are when it changes.
    if (QWidget *button = widgetForAction(TBGraphic)) {
        int width = 0;
        // Each caption is set in turn and the button's size hint is measured with it. The loop
        // ends on Show Image's caption, so that is what the button reads afterwards. Example:
        // hints of 70 and 82 pixels give a minimum width of 82.
        for (const QString &caption : {AppTexts::kGraphicOff(), AppTexts::kGraphicOn()}) {
            TBGraphic->setText(caption);
            width = std::max(width, button->sizeHint().width());
        }
        // Only a lower bound is set. The button is skipped when the bar made no widget for the
        // action.
        button->setMinimumWidth(width);
    }
}

Toolbar1::~Toolbar1() = default;
