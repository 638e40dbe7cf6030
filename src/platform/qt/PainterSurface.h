#pragma once
// The drawing calls of pictures and the printer, written once over a
// QPainter. QtPicture (a QImage) and QtPrinter (a QPrinter) derive from it
// and supply the painter, the device size and the default scale.
//
// Coordinates are mapped from the user scale to device pixels and rounded to
// whole pixels, so a drawing lands on the same pixels every time (XOR
// drawing twice restores the surface). Antialiasing stays off.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <vector>

#include "platform/Picture.h"

class QPainter;
class QPaintDevice;

namespace vorn {

// The name of a picture's font until one is set: the old platform's default.
inline constexpr const char* kDefaultFontName = "MS Sans Serif";

// The fonts a text takes when its font is unnamed or the old default: condensed
// sans fonts whose digits are at most 5 pixels wide at 8 points, as the old
// default's were, so labels fit the fixed margins the charts leave them. The
// first one installed is used.
QStringList ChartDefaultFamilies();

// An old colour integer (red + 256 x green + 65536 x blue) as a QColor, and back.
QColor ToQColor(Colour c);
Colour FromQColor(const QColor& c);

// Instantiated for IPicture and IPrinter.
template <class Surface>
class PainterSurface : public Surface {
public:
    // The user scale. Until SetScale is called the scale is twips with the
    // origin at the top-left corner, and follows the surface's size.
    void SetScale(double left, double top, double width, double height) override;
    double ScaleLeft() const override { return left_; }
    double ScaleTop() const override { return top_; }
    double ScaleWidth() const override;
    double ScaleHeight() const override;

    void Cls() override;
    // Setting a picture's background colour clears it in that colour, as the
    // old pictures did (the current position stays); a printer only keeps it.
    void SetBackColour(Colour c) override;
    Colour BackColour() const override { return back_; }
    void SetForeColour(Colour c) override { fore_ = c; }
    Colour ForeColour() const override { return fore_; }
    void SetDrawWidth(int pixels) override { drawWidth_ = pixels < 1 ? 1 : pixels; }
    int DrawWidth() const override { return drawWidth_; }
    void SetDrawStyle(DrawStyle s) override { style_ = s; }
    DrawStyle GetDrawStyle() const { return style_; }
    void SetDrawMode(DrawMode m) override { mode_ = m; }
    DrawMode GetDrawMode() const { return mode_; }
    void SetFont(const FontSpec& f) override { font_ = f; }
    FontSpec Font() const override { return font_; }

    void SetCurrentX(double x) override { curX_ = x; }
    void SetCurrentY(double y) override { curY_ = y; }
    double CurrentX() const override { return curX_; }
    double CurrentY() const override { return curY_; }

    void Print(const std::string& text) override;
    double TextWidth(const std::string& text) const override;
    double TextHeight(const std::string& text) const override;
    TextRows TextInkRows(const std::string& text) const override;

    void Line(double x1, double y1, double x2, double y2, Colour c) override;
    void Box(double x1, double y1, double x2, double y2, Colour c) override;
    void FillBox(double x1, double y1, double x2, double y2, Colour c) override;
    void PSet(double x, double y, Colour c) override;

    // User units <-> device pixels (not rounded).
    double ToPixelX(double x) const;
    double ToPixelY(double y) const;
    double FromPixelX(double px) const;
    double FromPixelY(double py) const;

    // The font as Qt sees it (an empty name, or the old default, takes the
    // condensed chart default).
    QFont QtFont() const;

protected:
    // An active painter on the device, begun by the derived class.
    virtual QPainter& Painter() = 0;
    // The device the font metrics are taken on.
    virtual const QPaintDevice& MetricDevice() const = 0;
    // Twips per device pixel of the default scale.
    virtual double DefaultTwipsPerPixelX() const = 0;
    virtual double DefaultTwipsPerPixelY() const = 0;
    // Called after every drawing call (a picture repaints its widget).
    virtual void Changed() {}

    // Puts the current position back at 0, 0 (a new page).
    void HomePosition() { curX_ = curY_ = 0; }

private:
    // A font setting resolved once for a device resolution: the QFont and
    // its metrics on the device. Resolving the chart default loads the font
    // from the font database, which costs more than drawing the text.
    struct ResolvedFont {
        FontSpec spec;
        int dpiX, dpiY;
        QFont font;
        QFontMetricsF metrics;
    };
    // The current font on the metric device as it is now (the device may
    // have changed resolution since the last call). The reference holds
    // until the next call.
    const ResolvedFont& Resolved() const;

    void FillBack();
    void Stroke(double x1, double y1, double x2, double y2, Colour c, bool box);
    void Fill(double x1, double y1, double x2, double y2, Colour c, DrawMode mode);

    bool userScale_ = false;
    double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
    Colour back_ = RGB(255, 255, 255);
    Colour fore_ = RGB(0, 0, 0);
    int drawWidth_ = 1;
    DrawStyle style_ = DrawStyle::Solid;
    DrawMode mode_ = DrawMode::Copy;
    FontSpec font_{kDefaultFontName, 8.25, false, false};
    double curX_ = 0, curY_ = 0;
    // The fonts resolved so far, and the application font they were built on.
    mutable std::vector<ResolvedFont> fonts_;
    mutable QFont appFont_;
};

extern template class PainterSurface<IPicture>;
extern template class PainterSurface<IPrinter>;

}  // namespace vorn
