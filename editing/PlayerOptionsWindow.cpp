/*
 * A modal dialog for a document's player options: the order in which words are offered, how a
 * missing word is hinted, a number of dummy words, and the document picture. The constructor sizes
 * the window and builds the controls at fixed positions; Event_Open then loads them from
 * Globals::ClozeData and the document picture. The well shows the dialog's own copy, Temppic,
 * which drops and Clear change. Apply writes every choice back, marks the document modified, hands
 * Temppic to DocumentPicture::Set and closes. Cancel closes without writing anything, a dropped
 * picture included.
 */
#include "editing/PlayerOptionsWindow.h"

#include "app/App.h"
#include "app/DocumentPicture.h"
#include "app/FileTypes.h"
#include "app/UiServices.h"
#include "core/ClozeDocument.h"
#include "core/Globals.h"
#include "core/PictureFiles.h"
#include "editing/DeferredDrop.h"
#include "editing/MainWindow.h"
#include "editing/PictureCanvas.h"
#include "resources/texts/AppTexts.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// True for a file the picture well takes: the PNG type joined with the JPEG type,
// judged by its extension.
bool IsPictureFile(const QString &file)
{
    // When both file types are available, the check goes through FileTypes. Otherwise the
    // extension list is used, compared case-insensitively, so "PHOTO.JPG" passes.
    if (FileTypes::Png() && FileTypes::ImageJpeg())
        return FileTypes::Accepts(FileTypes::Join(FileTypes::Png(), FileTypes::ImageJpeg()), file);
    static const QStringList suffixes = {QStringLiteral("jfif"), QStringLiteral("jpe"), QStringLiteral("jpeg"),
                                         QStringLiteral("jpg"), QStringLiteral("png")};
    return suffixes.contains(QFileInfo(file).suffix(), Qt::CaseInsensitive);
}

QLabel *makeLabel(QWidget *parent, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(geometry);
    return label;
}

} // namespace

PlayerOptionsWindow::PlayerOptionsWindow(QWidget *parent) : QDialog(parent)
{
    Layout();
    // The controls must exist before Event_Open fills them in.
    CreateControls();
    Event_Open();
}

void PlayerOptionsWindow::ShowModalWithin(QWidget *parent)
{
    // The dialog lives on the stack, and exec blocks until Apply or Cancel. Without a parent it
    // opens over the main window, which is created if needed.
    PlayerOptionsWindow dialog(parent ? parent : MainWindow::instance());
    dialog.exec();
}

// ---- building ---------------------------------------------------------------------------

void PlayerOptionsWindow::Layout()
{
    setWindowTitle(QStringLiteral("Player Options"));
    setModal(true);
    setMinimumSize(64, 64);
    resize(962, 340);
}

void PlayerOptionsWindow::CreateControls()
{
    GroupBox2 = new QGroupBox(AppTexts::kCreateMsg3(), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(345, 89, 351, 164);
    const QString hints[] = {AppTexts::kCreateMsg8(), AppTexts::kCreateMsg9(), AppTexts::kCreateMsg10()};
    // Button i stands for the value i of MissingWordDisplayOptions and sits at y 32, 64 and 96.
    for (int i = 0; i < 3; ++i) {
        m_wordOptions[i] = new QRadioButton(hints[i], GroupBox2);
        m_wordOptions[i]->setObjectName(QStringLiteral("WordOptionsRadioButton%1").arg(i));
        m_wordOptions[i]->setGeometry(24, 32 + 32 * i, 200, 20);
    }
    m_wordOptions[0]->setChecked(true);
    // The samples beside the hints; their indices run the other way from the buttons'.
    const QString samples[] = {QString(), QStringLiteral("{1} _ _ _ _"), QStringLiteral("{1} T________"),
                               QStringLiteral("{1} ________")};
    for (int i = 1; i <= 3; ++i) {
        // Label i goes on row 3 − i: label 3 sits at y 32 beside button 0, and label 1 at y 96
        // beside button 2. No label is made for index 0, and MissingWordLabel returns null for it.
        m_missingWordLabels[i] = makeLabel(GroupBox2, samples[i], QRect(236, 32 + 32 * (3 - i), 110, 20));
        m_missingWordLabels[i]->setObjectName(QStringLiteral("MissingWordLabel%1").arg(i));
    }

    GroupBox1 = new QGroupBox(AppTexts::kCreateMsg2(), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(20, 89, 307, 164);
    // Rows top to bottom: Alphabetical (3), Same order (0), Randomized (1), After
    // Every Turn (2).
    const QString orders[] = {AppTexts::kCreateMsg5(), AppTexts::kCreateMsg6(), AppTexts::kCreateMsg7(),
                              AppTexts::kCreateMsg4()};
    const int rows[] = {1, 2, 3, 0};
    for (int i = 0; i < 4; ++i) {
        m_random[i] = new QRadioButton(orders[i], GroupBox1);
        m_random[i]->setObjectName(QStringLiteral("RandomRadioButton%1").arg(i));
        // Button i stands for the value i of Randomize; the row table alone decides where each
        // button sits.
        m_random[i]->setGeometry(25, 32 + 32 * rows[i], 270, 20);
    }
    // The default, 3, is the same one Event_Open falls back to.
    m_random[3]->setChecked(true);

    DonePushButton = new QPushButton(AppTexts::kApply(), this);
    DonePushButton->setObjectName(QStringLiteral("DonePushButton"));
    DonePushButton->setGeometry(842, 300, 100, 24);
    // Apply is the default button, so Enter applies. Cancel and Clear do not take the default role
    // when they have focus.
    DonePushButton->setDefault(true);
    CancelPushButton = new QPushButton(AppTexts::kCancel(), this);
    CancelPushButton->setObjectName(QStringLiteral("CancelPushButton"));
    CancelPushButton->setGeometry(730, 299, 100, 24);
    CancelPushButton->setAutoDefault(false);

    DummyWordEditField = new QLineEdit(QStringLiteral("0"), this);
    DummyWordEditField->setObjectName(QStringLiteral("DummyWordEditField"));
    DummyWordEditField->setGeometry(30, 266, 50, 22);
    DummyWordEditField->setAlignment(Qt::AlignCenter);

    StaticText3 = makeLabel(this, AppTexts::kCreateAdded(), QRect(89, 267, 554, 20));
    StaticText3->setObjectName(QStringLiteral("StaticText3"));

    Label1 = makeLabel(this, AppTexts::kOptionsPlayer1(), QRect(19, 33, 923, 44));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);

    Canvas1 = new PictureCanvas(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(716, 89, 226, 164);
    // The well reads Temppic each time it paints, so an update() shows the dialog's copy, not the
    // document picture.
    Canvas1->setPictureSource([this] { return Temppic; });
    Canvas1_Open();

    PicClearBtn = new QPushButton(AppTexts::kCreateClear(), this);
    PicClearBtn->setObjectName(QStringLiteral("PicClearBtn"));
    PicClearBtn->setGeometry(730, 267, 100, 24);
    PicClearBtn->setAutoDefault(false);

    connect(DonePushButton, &QPushButton::clicked, this, &PlayerOptionsWindow::DonePushButton_Action);
    connect(CancelPushButton, &QPushButton::clicked, this, &PlayerOptionsWindow::CancelPushButton_Action);
    connect(PicClearBtn, &QPushButton::clicked, this, &PlayerOptionsWindow::PicClearBtn_Action);
}

QRadioButton *PlayerOptionsWindow::WordOptionsRadioButton(int index) const
{
    // Indices outside 0 to 2 give null rather than reaching past the array.
    return index >= 0 && index < int(m_wordOptions.size()) ? m_wordOptions[index] : nullptr;
}

QLabel *PlayerOptionsWindow::MissingWordLabel(int index) const
{
    return index >= 1 && index < int(m_missingWordLabels.size()) ? m_missingWordLabels[index] : nullptr;
}

QRadioButton *PlayerOptionsWindow::RandomRadioButton(int index) const
{
    return index >= 0 && index < int(m_random.size()) ? m_random[index] : nullptr;
}

// ---- opening ------------------------------------------------------------------------------

void PlayerOptionsWindow::Event_Open()
{
    const ClozeDataClass *passage = Globals::ClozeData.get();
    // Without a passage the field shows 0.
    DummyWordEditField->setText(DummyWordCountText(passage ? passage->DummyWordCount : 0.0));
    // A value read from a document may lie outside the choices: the dialog then opens
    // on the choice a new document has, never on a button picked by a raw index.
    const int64_t order = passage ? passage->Randomize : 3;
    RandomRadioButton(order >= 0 && order <= 3 ? int(order) : 3)->setChecked(true);
    const int64_t hint = passage ? passage->MissingWordDisplayOptions : 0;
    WordOptionsRadioButton(hint >= 0 && hint <= 2 ? int(hint) : 0)->setChecked(true);
    // A copy of the document picture; drops and Clear change only this copy until Apply.
    Temppic = Globals::ClipArt;
    Canvas1->update();
}

double PlayerOptionsWindow::ParseDummyWordCount(const QString &text)
{
    // Leading blanks, an optional sign, digits with a full stop or a comma as the
    // decimal separator, an optional exponent; whatever follows is ignored.
    static const QRegularExpression number(
        QStringLiteral("^\\s*([+-]?(?:\\d+(?:[.,]\\d*)?|[.,]\\d+)(?:[eE][+-]?\\d+)?)"));
    // Examples: " 2,5 words" gives 2.5; "abc" gives 0; "-3" is clamped to 0; "1e9" is clamped to
    // kMaxCount.
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0.0;
    QString digits = match.captured(1);
    digits.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // The C locale makes parsing independent of the user's settings; the comma was turned into a
    // full stop first for that reason.
    const double value = QLocale::c().toDouble(digits, &ok);
    // Text that does not convert, or converts to an infinite value such as "1e999", gives 0.
    if (!ok || !std::isfinite(value))
        return 0.0;
    // A document stores the count as a whole number from 0 to 32767.
    return std::clamp(value, 0.0, double(ClozeDocument::kMaxCount));
}

QString PlayerOptionsWindow::DummyWordCountText(double count)
{
    if (!std::isfinite(count))
        return QStringLiteral("0");
    // Fifteen significant digits with no trailing zeros: 3 shows as "3" and 2.5 as "2.5".
    return QString::number(count, 'g', 15);
}

// ---- picture well -------------------------------------------------------------------------

void PlayerOptionsWindow::Canvas1_Open()
{
    // The well itself registers no drops. The dialog turns them on for this well only and handles
    // them in eventFilter.
    Canvas1->setAcceptDrops(true);
    Canvas1->installEventFilter(this);
}

bool PlayerOptionsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Canvas1) {
        if (event->type() == QEvent::DragEnter) {
            auto *drag = static_cast<QDragEnterEvent *>(event);
            const QMimeData *data = drag->mimeData();
            const QString file = DeferredDrop::FirstLocalFile(data);
            // The drag is accepted for image data, or for a first local file with a picture
            // extension. The file's content is checked only when the drop is read.
            if (data->hasImage() || (!file.isEmpty() && IsPictureFile(file)))
                drag->acceptProposedAction();
            else
                drag->ignore();
            // Returning true keeps the well's own handling from seeing the event.
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto *drop = static_cast<QDropEvent *>(event);
            // The drop is taken in once the drag has ended: a message about an
            // unreadable file must not keep the program the drag came from waiting.
            drop->acceptProposedAction();
            DeferredDrop::TakeAfterDrag(this, drop->mimeData(),
                                        [this](const QMimeData *data) { Canvas1_DropObject(data); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool PlayerOptionsWindow::Canvas1_DropObject(const QMimeData *data)
{
    // One reader for every picture file: regular files only, size checked first.
    // A refused drop leaves the well its picture, so Apply cannot lose the document's
    // picture to it.
    const PictureFiles::ReadResult read = DeferredDrop::ReadPicture(data, this);
    const bool taken = !read.picture.isNull();
    if (taken)
        Temppic = read.picture;
    // The well is redrawn whether or not the drop was taken.
    Canvas1->update();
    return taken;
}

void PlayerOptionsWindow::PicClearBtn_Action()
{
    // A null copy makes the well show the placeholder, and Apply then sets no picture.
    Temppic = QImage();
    Canvas1->update();
}

// ---- Apply and Cancel ---------------------------------------------------------------------

void PlayerOptionsWindow::DonePushButton_Action()
{
    // Without a passage the options are not stored, but the document is still marked modified and
    // the picture is still set.
    if (ClozeDataClass *passage = Globals::ClozeData.get()) {
        passage->DummyWordCount = ParseDummyWordCount(DummyWordEditField->text());
        // Buttons in one group box exclude each other, so at most one per group is checked; the
        // first checked one found is stored.
        for (int i = 0; i < 4; ++i) {
            if (RandomRadioButton(i)->isChecked()) {
                passage->Randomize = i;
                break;
            }
        }
        for (int i = 0; i < 3; ++i) {
            if (WordOptionsRadioButton(i)->isChecked()) {
                passage->MissingWordDisplayOptions = i;
                break;
            }
        }
    }
    // With no App instance, the modified flag is not set.
    if (App *app = App::instance())
        app->ClozeModified = true;

    // The worksheets keep printing the picture they were given, unless the picture was
    // cleared: then they print none either.
    DocumentPicture::Set(Temppic,
                         Temppic.isNull() ? DocumentPicture::Worksheet::LeftAndRight : DocumentPicture::Worksheet::None,
                         DocumentPicture::Change::Edit, DocumentPicture::Display::KeepWindow);
    // The menu-enabling pass runs after the document has changed, before the dialog closes.
    App::EnableMenuItems();
    accept();
}

void PlayerOptionsWindow::CancelPushButton_Action()
{
    // Nothing is written back: Temppic and the field edits are dropped with the dialog.
    reject();
}
