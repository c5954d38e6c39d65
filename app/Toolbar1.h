#pragma once

#include "app/ToolbarBase.h"

// The main window's toolbar: 25 items, 15 of them push buttons, in five groups
// (New, Cloze, Text | Edit, Save, Print | Reset, Remove, Remove Nth |
// Format, Photos, Show Image, Clear Image, Player Options | Help).
class Toolbar1 : public ToolbarBase
{
    Q_OBJECT
public:
    explicit Toolbar1(QWidget *parent = nullptr);
    ~Toolbar1() override;

    QAction *ToolItem5 = nullptr;   // fixed space
    QAction *TBNew = nullptr;
    QAction *TBCloze = nullptr;
    QAction *TBText = nullptr;
    QAction *ToolItem1 = nullptr;   // fixed space
    QAction *ToolItem13 = nullptr;  // separator
    QAction *TBEdit = nullptr;
    QAction *TBSave = nullptr;
    QAction *TBPrint = nullptr;
    QAction *ToolItem2 = nullptr;   // fixed space
    QAction *ToolItem14 = nullptr;  // separator
    QAction *TBReset = nullptr;
    QAction *TBWord = nullptr;
    QAction *TBNth = nullptr;
    QAction *ToolItem12 = nullptr;  // fixed space
    QAction *ToolItem15 = nullptr;  // separator
    QAction *TBFormat = nullptr;
    QAction *iPhoto = nullptr;
    QAction *TBGraphic = nullptr;
    QAction *TBNoGraphic = nullptr;
    QAction *TBOptions = nullptr;
    QAction *ToolItem3 = nullptr;   // flexible space
    QAction *ToolItem16 = nullptr;  // separator
    QAction *TBHelp = nullptr;
    QAction *ToolItem4 = nullptr;   // fixed space
};
