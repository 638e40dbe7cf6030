/*
 * Keeps a picture's drawing in a QImage and shows it in PictureBox. A QPainter on the image is
 * opened lazily by the first drawing call and stays open until the image is read or resized, when
 * EndPaint closes it; the next drawing call opens a fresh one. Each drawing call ends in Changed,
 * which PictureBox turns into a widget repaint, while the widget's size and mouse events are
 * passed back into the picture and its user units.
 */
#include "platform/qt/QtPicture.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {
QImage NewImage(int width, int height, Colour back) {
    QImage img(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    // Text sizes follow the screen's resolution.
    img.setDotsPerMeterX(static_cast<int>(LogicalDpiX() / 0.0254 + 0.5));
    img.setDotsPerMeterY(static_cast<int>(LogicalDpiY() / 0.0254 + 0.5));
    img.fill(ToQColor(back));
    return img;
}
}  // namespace

QtPicture::QtPicture(int width, int height) : image_(NewImage(width, height, BackColour())) {}

QtPicture::~QtPicture() {
    EndPaint();
}

void QtPicture::EndPaint() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

QPainter& QtPicture::Painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
    }
    return *painter_;
}

double QtPicture::DefaultTwipsPerPixelX() const {
    return TwipsPerPixelX();
}
double QtPicture::DefaultTwipsPerPixelY() const {
    return TwipsPerPixelY();
}

void QtPicture::Changed() {
    if (onChanged) onChanged();
}

const QImage& QtPicture::Image() {
    EndPaint();
    return image_;
}

void QtPicture::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // An unchanged size returns early, so no repaint is requested.
    if (width == image_.width() && height == image_.height()) return;
    EndPaint();
    QImage img = NewImage(width, height, BackColour());
    {
        QPainter p(&img);
        // A smaller image crops what lies past its new edges.
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(img);
    Changed();
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // The paint event covers the widget with the image, which Resize keeps at the widget's size,
    // so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // moves without a button pressed come too
    picture_.onChanged = [this] { update(); };
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, picture_.Image());
}

void PictureBox::resizeEvent(QResizeEvent*) {
    picture_.Resize(width(), height());
    emit Resized();
}

namespace {
// Left with middle gives 1 | 4 = 5. Press and release pass button(), the one that changed; a move
// passes buttons(), all those held.
int ButtonOf(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
           (b & Qt::MiddleButton ? 4 : 0);
}
int ShiftOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}
}  // namespace

void PictureBox::mousePressEvent(QMouseEvent* e) {
    const QPointF p = e->position();
    emit MouseDown(ButtonOf(e->button()), ShiftOf(e->modifiers()), picture_.FromPixelX(p.x()),
                   picture_.FromPixelY(p.y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    const QPointF p = e->position();
    emit MouseMove(ButtonOf(e->buttons()), ShiftOf(e->modifiers()), picture_.FromPixelX(p.x()),
                   picture_.FromPixelY(p.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF p = e->position();
    emit MouseUp(ButtonOf(e->button()), ShiftOf(e->modifiers()), picture_.FromPixelX(p.x()),
                 picture_.FromPixelY(p.y()));
}

}  // namespace vorn
