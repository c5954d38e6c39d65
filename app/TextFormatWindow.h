#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;

// The screen font dialog: the font and size of the main window's passage view and
// word list. Apply puts the choice on both, makes it the screen font of the
// preferences and writes the preferences file at once; Cancel changes nothing.
//
// Each opening starts afresh from the passage view's font and the stored screen
// font. A stored font that is not installed, or a stored size that is not in the
// size list, is added to its list and chosen, so Apply without a change keeps the
// font and size as they were.
class TextFormatWindow : public QDialog
{
    Q_OBJECT
public:
    // The single instance: the open dialog, or a new one over the main window.
    static TextFormatWindow *instance();
    static bool exists();
    // Opens a fresh dialog modally over `parent` (the main window when null) and
    // discards it when it closes.
    static void ShowModalWithin(QWidget *parent = nullptr);

    explicit TextFormatWindow(QWidget *parent = nullptr);
    ~TextFormatWindow() override;

    // The passage view's font as the dialog reads it: "System" and 0 while the view
    // still has the font it was created with.
    static QString ViewFontName(const QWidget *view);
    static int ViewFontSize(const QWidget *view);

    // The sizes offered when the dialog opens.
    static QStringList StandardSizes();

    // Controls, in tab order.
    QComboBox *FontPopupMenu = nullptr;
    QLabel *StaticText3 = nullptr;
    QComboBox *SizePopupMenu = nullptr;
    QLabel *StaticText4 = nullptr;
    QPushButton *ChangePushButton = nullptr;
    QPushButton *CancelPushButton = nullptr;
    QLabel *SampleST = nullptr;
    QLabel *Label1 = nullptr;

    // Handlers.
    void Event_Open();
    void FontPopupMenu_Change();
    void SizePopupMenu_Change();
    void ChangePushButton_Action();
    void CancelPushButton_Action();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CreateControls();
    void ChooseFont(const QString &name);
    void ChooseSize(int64_t size);
    int ChosenSize() const;

    bool m_opened = false;
};
