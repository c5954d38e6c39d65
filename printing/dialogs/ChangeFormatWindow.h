#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The worksheet text-formats dialog: font, size, bold, italic and underline of the
// header, instruction and body formats, and the word-list column count.
//
// The dialog reads the formats when it opens and stores them on Save only. A stored
// font or size that its list lacks (a font that is not installed under that name,
// such as "Helvetica" where a metric twin stands in for it) is added to that list and
// selected, so opening and saving without a change keeps every format as it was.
class ChangeFormatWindow : public QDialog
{
    Q_OBJECT
public:
    explicit ChangeFormatWindow(QWidget *parent = nullptr);

    // Opens a fresh dialog modally over `parent` and returns when it has closed,
    // saved or cancelled.
    static void ShowModalWithin(QWidget *parent);

    // The word-list column count for the text of the column field: the number at the
    // start of the text ("," or "." before a fraction), truncated toward zero and held
    // within 1 to 10. A text that does not begin with a number keeps `current` (held
    // within 1 to 10 too).
    static int64_t ParseColumnCount(const QString &text, int64_t current);
    static constexpr int64_t kMinColumns = 1;
    static constexpr int64_t kMaxColumns = 10;

    QLabel *FormatHeading[3] = {nullptr, nullptr, nullptr};
    QComboBox *FontPopupMenu[3] = {nullptr, nullptr, nullptr};
    QComboBox *SizePopupMenu[3] = {nullptr, nullptr, nullptr};
    QCheckBox *BoldCheckBox[3] = {nullptr, nullptr, nullptr};
    QCheckBox *ItalicCheckBox[3] = {nullptr, nullptr, nullptr};
    QCheckBox *UnderlineCheckBox[3] = {nullptr, nullptr, nullptr};
    QLineEdit *TabCountEditField = nullptr;
    QLabel *StaticText9 = nullptr;
    QPushButton *CancelPushButton = nullptr;
    QPushButton *SavePushButton = nullptr;

    void SavePushButton_Action();
    void CancelPushButton_Action();

protected:
    void Event_Open();

private:
    void CreateControls();
    void CreateFormatBlock(int k, int top, const QString &heading);
};
