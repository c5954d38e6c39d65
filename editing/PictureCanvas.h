#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

// A picture well: the picture stretched into the well, or the placeholder picture
// with "Add an Image" when there is none, inside a dark grey frame. It takes no
// focus and registers no drops of its own: drops on it reach its window. The main
// window's well shows the document picture; another window may give the well a
// picture of its own (the player options show the picture they would apply).
class PictureCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit PictureCanvas(QWidget *parent = nullptr);

    // Where the well takes its picture from; without a source it shows the document
    // picture.
    void setPictureSource(std::function<QImage()> source);
    QImage picture() const;

    // Draws the well into a painter of the well's size (also used by tests).
    void paintWell(class QPainter &painter, int width, int height) const;
    // The font of the "Add an Image" text: size 18 in the well's own units, one per
    // pixel, so the text keeps its place in the well on any screen.
    static class QFont AddImageFont(const class QFont &base);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<QImage()> m_source;
};
