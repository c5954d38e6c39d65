#include "app/TextFormatWindow.h"

#include "app/Preferences.h"
#include "app/SingleInstance.h"
#include "app/UiServices.h"
#include "editing/ColorGroups.h"
#include "editing/MainWindow.h"
#include "resources/texts/AppTexts.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace {
SingleInstance<TextFormatWindow> theDialog;

QWidget *PassageView()
{
    MainWindow *main = MainWindow::maybeInstance();
    return main ? main->ClozePassageEditField : nullptr;
}
} // namespace

// ---- the single instance ----------------------------------------------------------------

TextFormatWindow *TextFormatWindow::instance()
{
    return theDialog.getOrCreate([] { new TextFormatWindow(MainWindow::maybeInstance()); });
}

bool TextFormatWindow::exists()
{
    return theDialog.exists();
}

void TextFormatWindow::ShowModalWithin(QWidget *parent)
{
    TextFormatWindow *open = theDialog.get();
    if (open && open->isVisible()) {
        open->raise();
        open->activateWindow();
        return;
    }
    // Both buttons close the dialog, so every opening builds a fresh one.
    delete open;
    QPointer<TextFormatWindow> dialog = new TextFormatWindow(parent ? parent : MainWindow::instance());
    dialog->exec();
    delete dialog;
}

TextFormatWindow::TextFormatWindow(QWidget *parent)
    : QDialog(parent)
{
    theDialog.claimIfFree(this);
    setWindowTitle(QStringLiteral("Change Text Formatting"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(436, 249);
    CreateControls();
}

TextFormatWindow::~TextFormatWindow()
{
    theDialog.release(this);
}

void TextFormatWindow::CreateControls()
{
    auto makeLabel = [this](const QString &text, const QRect &place, Qt::Alignment alignment) {
        auto *label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->setGeometry(place);
        label->setAlignment(alignment);
        return label;
    };

    FontPopupMenu = new QComboBox(this);
    FontPopupMenu->setObjectName(QStringLiteral("FontPopupMenu"));
    FontPopupMenu->setGeometry(129, 66, 250, 24);
    StaticText3 = makeLabel(QStringLiteral("Font:"), QRect(57, 68, 60, 20), Qt::AlignRight | Qt::AlignVCenter);

    SizePopupMenu = new QComboBox(this);
    SizePopupMenu->setObjectName(QStringLiteral("SizePopupMenu"));
    SizePopupMenu->setGeometry(129, 105, 80, 24);
    SizePopupMenu->addItems(StandardSizes());
    SizePopupMenu->setCurrentIndex(3);
    StaticText4 = makeLabel(AppTexts::kFormatMsg7(), QRect(20, 107, 97, 20), Qt::AlignRight | Qt::AlignVCenter);

    // The two buttons keep their right edges (416 and 324); a caption too long for 80
    // points widens its button to the left, and Cancel moves over to make room.
    ChangePushButton = new QPushButton(AppTexts::kApply(), this);
    const int applyWidth = std::max(80, ChangePushButton->sizeHint().width());
    ChangePushButton->setGeometry(416 - applyWidth, 207, applyWidth, 24);
    ChangePushButton->setDefault(true);
    CancelPushButton = new QPushButton(AppTexts::kCancel(), this);
    const int cancelWidth = std::max(80, CancelPushButton->sizeHint().width());
    const int cancelRight = std::min(324, 416 - applyWidth - 12);
    CancelPushButton->setGeometry(cancelRight - cancelWidth, 207, cancelWidth, 24);
    CancelPushButton->setAutoDefault(false);

    SampleST = makeLabel(AppTexts::kFormatMsg6(), QRect(57, 139, 322, 58), Qt::AlignCenter);
    {
        QFont font = SampleST->font();
        font.setPointSize(14);
        SampleST->setFont(font);
    }

    Label1 = makeLabel(AppTexts::kFonts1(), QRect(20, 20, 396, 36), Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setAutoFillBackground(true);

    setTabOrder(FontPopupMenu, SizePopupMenu);
    setTabOrder(SizePopupMenu, ChangePushButton);
    setTabOrder(ChangePushButton, CancelPushButton);

    connect(FontPopupMenu, &QComboBox::currentIndexChanged, this, &TextFormatWindow::FontPopupMenu_Change);
    connect(SizePopupMenu, &QComboBox::currentIndexChanged, this, &TextFormatWindow::SizePopupMenu_Change);
    connect(ChangePushButton, &QPushButton::clicked, this, &TextFormatWindow::ChangePushButton_Action);
    connect(CancelPushButton, &QPushButton::clicked, this, &TextFormatWindow::CancelPushButton_Action);
}

QStringList TextFormatWindow::StandardSizes()
{
    return {QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14"),
            QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20"), QStringLiteral("24"),
            QStringLiteral("28"), QStringLiteral("32"), QStringLiteral("36")};
}

QString TextFormatWindow::ViewFontName(const QWidget *view)
{
    if (!view || !view->testAttribute(Qt::WA_SetFont))
        return QStringLiteral("System");
    return view->font().family();
}

int TextFormatWindow::ViewFontSize(const QWidget *view)
{
    if (!view || !view->testAttribute(Qt::WA_SetFont))
        return 0;
    return std::max(0, view->font().pointSize());
}

// ---- opening ----------------------------------------------------------------------------

void TextFormatWindow::showEvent(QShowEvent *event)
{
    if (!m_opened)
        Event_Open();
    QDialog::showEvent(event);
}

void TextFormatWindow::Event_Open()
{
    m_opened = true;
    // 1. Own background colour, by the appearance now.
    GiveOwnBackground(this);

    // 2. The installed fonts.
    FontPopupMenu->clear();
    FontPopupMenu->addItems(QFontDatabase::families());

    // 3. The font: the passage view's, or the stored screen font while the view has
    // the font it was created with.
    const QWidget *view = PassageView();
    const QString viewFont = ViewFontName(view);
    ChooseFont(viewFont.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0 ? viewFont
                                                                                   : Preferences::defaultfont);

    // 4. The size: the passage view's, or the stored screen font's size.
    const int viewSize = ViewFontSize(view);
    ChooseSize(viewSize != 0 ? viewSize : Preferences::defaultfontsize);
    // Every choice above ran its change handler; the sample is up to date either way.
    FontPopupMenu_Change();
}

void TextFormatWindow::ChooseFont(const QString &name)
{
    if (name.isEmpty()) {
        FontPopupMenu->setCurrentIndex(-1);
        return;
    }
    int row = FontPopupMenu->findText(name, Qt::MatchFixedString);
    if (row < 0) {
        // A font that is not installed stays the choice (the platform shows it with
        // a substitute): added in its alphabetical place.
        row = 0;
        while (row < FontPopupMenu->count()
               && FontPopupMenu->itemText(row).compare(name, Qt::CaseInsensitive) < 0)
            ++row;
        FontPopupMenu->insertItem(row, name);
    }
    FontPopupMenu->setCurrentIndex(row);
}

void TextFormatWindow::ChooseSize(int64_t size)
{
    if (size <= 0) {
        SizePopupMenu->setCurrentIndex(3); // "14"
        return;
    }
    const QString text = QString::number(size);
    int row = SizePopupMenu->findText(text, Qt::MatchFixedString);
    if (row < 0) {
        // A size that is not in the list is added in its place by value.
        row = 0;
        while (row < SizePopupMenu->count() && SizePopupMenu->itemText(row).toLongLong() < size)
            ++row;
        SizePopupMenu->insertItem(row, text);
    }
    SizePopupMenu->setCurrentIndex(row);
}

int TextFormatWindow::ChosenSize() const
{
    return SizePopupMenu->currentIndex() >= 0 ? SizePopupMenu->currentText().toInt() : 0;
}

// ---- handlers ---------------------------------------------------------------------------

void TextFormatWindow::FontPopupMenu_Change()
{
    QFont font = SampleST->font();
    if (FontPopupMenu->currentIndex() >= 0)
        font.setFamily(FontPopupMenu->currentText());
    if (ChosenSize() > 0)
        font.setPointSize(ChosenSize());
    SampleST->setFont(font);
}

void TextFormatWindow::SizePopupMenu_Change()
{
    if (ChosenSize() <= 0)
        return;
    QFont font = SampleST->font();
    font.setPointSize(ChosenSize());
    SampleST->setFont(font);
}

void TextFormatWindow::ChangePushButton_Action()
{
    // With no font chosen, the passage view keeps the font it shows now; an empty
    // name would leave the next start without a screen font.
    QString font = FontPopupMenu->currentIndex() >= 0 ? FontPopupMenu->currentText() : QString();
    if (font.isEmpty()) {
        const QWidget *view = PassageView();
        if (view)
            font = view->testAttribute(Qt::WA_SetFont) ? view->font().family() : QFontInfo(view->font()).family();
        else
            font = Preferences::defaultfont;
    }
    const int size = ChosenSize();

    // 1.-3. Passage view and word list, then the screen font of the preferences.
    Preferences::defaultfont = font;
    if (size > 0)
        Preferences::defaultfontsize = size;
    Preferences::ApplyScreenFont();

    // 4. The file, at once; a failed write says so and the choice stays in force
    // for this run (the file is written again at quit).
    if (!Preferences::GetPreferenceFolder().isEmpty())
        Preferences::WritePreferencesFile(/*textTableMessage=*/true);

    // 5.
    accept();
}

void TextFormatWindow::CancelPushButton_Action()
{
    reject();
}
