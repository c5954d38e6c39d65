#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The print information dialog: title, author and instructions of the worksheet,
// default instructions, border, word numbering and (for the standard cloze styles)
// the gap format.
//
// The dialog reads the shared values when it opens. Print Border and Number Words
// take effect at once; everything else is stored by Apply. Cancel and Escape leave every value as it was when the dialog
// opened, the two switches included. Return never applies.
class PrintInfoWindow : public QDialog
{
    Q_OBJECT
public:
    PrintInfoWindow(QWidget *parent, bool missingWords);

    // Opens a fresh dialog modally over `parent` and returns when it has closed.
    // `missingWords` is the layout editor's MissingWords: the gap-format controls are
    // offered only when it is true.
    static void ShowModalWithin(QWidget *parent, bool missingWords);

    // Window heights with and without the gap-format controls.
    static constexpr int kTallHeight = 456;
    static constexpr int kShortHeight = 340;

    // The three gap-format samples as the Number Words box shows them after it has
    // changed: numbered ("{1}") or not.
    static QStringList GapSamples(bool numbered);
    // The samples as the dialog is built, before the box has changed.
    static QStringList LayoutGapSamples();

    QLabel *StaticText5 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLineEdit *TitleEditField = nullptr;
    QLabel *StaticText1 = nullptr;
    QLineEdit *AuthorEditField = nullptr;
    QLabel *StaticText3 = nullptr;
    QPlainTextEdit *InstructionsEditField = nullptr;
    QLabel *StaticText4 = nullptr;
    QCheckBox *UseDefaultCheckBox = nullptr;
    QCheckBox *PrintborderCB = nullptr;
    QCheckBox *NumWordsCB = nullptr;
    QLabel *MissingWordLabel[4] = {nullptr, nullptr, nullptr, nullptr};
    QRadioButton *WordOptionsRadioButton[3] = {nullptr, nullptr, nullptr};
    QPushButton *CancelPushButton = nullptr;
    QPushButton *DonePushButton = nullptr;

    void DonePushButton_Action();
    void CancelPushButton_Action();
    void UseDefaultCheckBox_Action();
    void PrintborderCB_Action();
    void NumWordsCB_Action();

    // True when the gap-format controls are offered.
    bool GapControlsShown() const { return m_missingWords; }

    // Cancel, Escape and the close box.
    void reject() override;

protected:
    void Event_Open();

private:
    void CreateControls();
    // Shows the instructions that the Use Default Instructions box stands for: the
    // style's defaults (read-only) while it is ticked, the user's own text otherwise.
    void ShowInstructions();
    bool DefaultInstructionsAvailable() const;

    bool m_missingWords = true;
    // The user's own instructions: those stored at opening, or what the user typed
    // before ticking Use Default Instructions. Apply stores them, never the defaults.
    QString m_userInstructions;
    // The switches as they were when the dialog opened, for Cancel.
    bool m_openPrintborder = false;
    bool m_openNumwords = false;
};
