#pragma once

#include "app/ToolbarBase.h"

// The worksheet layout editor's toolbar: Format, Photos | Info, Print.
class ToolbarLE2 : public ToolbarBase
{
    Q_OBJECT
public:
    explicit ToolbarLE2(QWidget *parent = nullptr);
    ~ToolbarLE2() override;

    QAction *TB2Format = nullptr;
    QAction *TB2Photos = nullptr;
    QAction *ToolItem3 = nullptr;   // fixed space
    QAction *ToolItem6 = nullptr;   // separator
    QAction *TB2Info = nullptr;
    QAction *TB2Print = nullptr;
};
