#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

class PictureCanvas;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QRadioButton;

// The player-options dialog: the three options of the document for the separate
// player program (word-list order, word hint, extra words) and the document picture.
// It copies the document's values when it is built, keeps every edit in its own
// controls and in Temppic, and writes them back only on Apply; Cancel, Escape and the
// close box leave the document untouched. Shown modally over the main window.
class PlayerOptionsWindow : public QDialog
{
    Q_OBJECT
public:
    // Builds the dialog and fills it from the document (the open event).
    explicit PlayerOptionsWindow(QWidget *parent = nullptr);

    // Opens a fresh dialog modally over `parent` (the main window when null) and
    // discards it when it closes.
    static void ShowModalWithin(QWidget *parent = nullptr);

    // The extra-word count of a typed text: the number at its start, with a full stop
    // or a comma as the decimal separator, held to what a document can store (0 to
    // 32767, the fraction kept); anything that is no number, infinity or not-a-number
    // gives 0.
    static double ParseDummyWordCount(const QString &text);
    // The count as the field shows it: a whole number without a decimal point.
    static QString DummyWordCountText(double count);

    // The picture in the well, applied by Apply; null for none.
    QImage Temppic;

    // Controls, in creation order. The radio sets are reached by their index, which
    // is the value they store, not their row.
    QGroupBox *GroupBox2 = nullptr;                  // "Word Hint Options:"
    QRadioButton *WordOptionsRadioButton(int index) const;  // 0..2
    QLabel *MissingWordLabel(int index) const;              // 1..3
    QGroupBox *GroupBox1 = nullptr;                  // "Word List Order:"
    QRadioButton *RandomRadioButton(int index) const;       // 0..3
    QPushButton *DonePushButton = nullptr;           // Apply
    QPushButton *CancelPushButton = nullptr;
    QLineEdit *DummyWordEditField = nullptr;
    QLabel *StaticText3 = nullptr;
    QLabel *Label1 = nullptr;
    PictureCanvas *Canvas1 = nullptr;                // the picture well
    QPushButton *PicClearBtn = nullptr;

    // Handlers.
    void DonePushButton_Action();
    void CancelPushButton_Action();
    // A drop on the well: picture data or a JPEG/PNG file becomes Temppic. A file
    // that is not a readable picture leaves Temppic as it was and says so. True when
    // the well took a picture.
    bool Canvas1_DropObject(const QMimeData *data);
    void PicClearBtn_Action();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void Canvas1_Open();
    void Event_Open();

    std::array<QRadioButton *, 4> m_random{};
    std::array<QRadioButton *, 3> m_wordOptions{};
    std::array<QLabel *, 4> m_missingWordLabels{}; // element 0 unused
};
