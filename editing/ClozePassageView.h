#pragma once

#include <QPlainTextEdit>
#include <QString>

// The main window's passage view: the whole passage with its gap markers as plain
// text, read-only, wrapped at word boundaries at the view's width.
//
// The text layout wraps a line at word boundaries by measuring, for every line it
// fills, the whole run of characters up to the next blank, and it lays out a line of
// the passage in one piece as soon as any of it is shown. A document may hold 32767
// tokens of 255 letters with nothing between them: one line of 8 million characters
// in one run. So the view holds every line of the passage in pieces of bounded
// length: the cost of showing the passage, and of showing it again after each word
// operation, then follows the length of the passage alone, like an ordinary passage
// of the same token count.
class ClozePassageView : public QPlainTextEdit
{
    Q_OBJECT
public:
    // A line of the passage longer than this is shown as several lines, each cut
    // after its last blank (or anywhere, where a run fills it).
    static constexpr qsizetype kLongestLine = 16384;
    // A run of more characters than this without a blank is cut into pieces of this
    // length: such a run is wrapped anywhere in any case, and only the last line of
    // each piece ends short.
    static constexpr qsizetype kLongestRun = 4096;

    explicit ClozePassageView(QWidget *parent = nullptr);

    // Shows the passage from its first line.
    void ShowPassage(const QString &passage);

    // The text the view holds for a passage: the passage, with a line end put in
    // wherever a line or a run is cut as above. Never cuts inside a character or a
    // grapheme cluster; an ordinary passage comes back unchanged.
    static QString ShownText(const QString &passage);
};
