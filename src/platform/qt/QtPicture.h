#pragma once
// A picture: a drawing surface kept in a QImage (RGB32, so XOR drawing
// works), and PictureBox, the widget that shows one. The image keeps what
// was drawn (the old persistent drawing), the widget repaints from it.

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/qt/PainterSurface.h"

class QPainter;

namespace vorn {

class QtPicture : public PainterSurface<IPicture> {
public:
    // A picture of width x height pixels, cleared to the back colour.
    explicit QtPicture(int width = 1, int height = 1);
    ~QtPicture() override;
    QtPicture(const QtPicture&) = delete;
    QtPicture& operator=(const QtPicture&) = delete;

    int PixelWidth() const override { return image_.width(); }
    int PixelHeight() const override { return image_.height(); }

    // New size in pixels (at least 1 x 1): the drawing stays at the top-left
    // corner, new room takes the back colour. A user scale set with SetScale
    // stays (it now spans the new size); the default twips scale follows.
    void Resize(int width, int height);

    // The image as drawn so far.
    const QImage& Image();

    // Runs after every drawing call (PictureBox repaints).
    std::function<void()> onChanged;

protected:
    QPainter& Painter() override;
    const QPaintDevice& MetricDevice() const override { return image_; }
    double DefaultTwipsPerPixelX() const override;
    double DefaultTwipsPerPixelY() const override;
    void Changed() override;

private:
    void EndPaint();

    QImage image_;
    std::unique_ptr<QPainter> painter_;
};

// Shows a QtPicture. The picture takes the widget's size whenever the widget
// is resized. Mouse events come out in the picture's user units, with the old
// button (1 left, 2 right, 4 middle) and shift (1 Shift, 2 Ctrl, 4 Alt) numbers.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    QtPicture& Picture() { return picture_; }

signals:
    void Resized();
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QtPicture picture_;
};

}  // namespace vorn
