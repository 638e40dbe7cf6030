/*
 * Draws and measures on a QPainter for the two surface kinds, pictures and printers. Points in the
 * user scale map to device pixels through ToPixelX/Y, and back through FromPixelX/Y. The user
 * scale is either the one SetScale gives or the pixel size in default twips. Drawing calls round
 * mapped points to whole pixels and skip any that are not finite. Text is split into lines and
 * drawn with a font resolved per setting and device resolution; that cache is dropped when the
 * application font changes. The drawing calls mark the surface Changed after drawing and move the
 * current position curX_/curY_ that Print and later calls start from.
 */
#include "platform/qt/PainterSurface.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <cmath>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/Errors.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

// Colour holds red in the low byte, green in the next and blue in the third; for example
// 0x00FF8000 gives red 0, green 0x80 and blue 0xFF.
QColor ToQColor(Colour c) {
    const auto v = static_cast<std::uint32_t>(c);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

Colour FromQColor(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}

namespace {

// Whole device pixel of a mapped coordinate; false for values that cannot be drawn.
bool Whole(double v, double& out) {
    if (!std::isfinite(v)) return false;
    // Halves round upward: 2.5 gives 3 and -2.5 gives -2.
    out = std::floor(v + 0.5);
    return true;
}

Qt::PenStyle PenStyleOf(DrawStyle s) {
    switch (s) {
        case DrawStyle::Dash:
            return Qt::DashLine;
        case DrawStyle::Dot:
            return Qt::DotLine;
        case DrawStyle::DashDot:
            return Qt::DashDotLine;
        case DrawStyle::DashDotDot:
            return Qt::DashDotDotLine;
        default:
            return Qt::SolidLine;
    }
}

void SetMode(QPainter& p, DrawMode mode) {
    // XOR needs raster operations (images); devices without them (PDF,
    // printers) draw in copy mode.
    const bool xor_ = mode == DrawMode::Xor && p.paintEngine() &&
                      p.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    p.setCompositionMode(xor_ ? QPainter::RasterOp_SourceXorDestination
                              : QPainter::CompositionMode_SourceOver);
}

// The lines of a text (CR LF, LF or CR end a line).
std::vector<QString> LinesOf(const std::string& text) {
    // CR LF is replaced before a lone CR so that the pair ends one line, not two. Empty parts are
    // kept, so "" is one empty line and "a\n" is two lines for Print, TextWidth and TextHeight.
    QString s = ToQString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::vector<QString> out;
    for (const QString& l : s.split(QLatin1Char('\n'))) out.push_back(l);
    return out;
}

}  // namespace

template <class S>
void PainterSurface<S>::SetScale(double left, double top, double width, double height) {
    // A zero width or height would make ToPixelX/Y divide by zero. Negative sizes are accepted and
    // flip that axis.
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(width) ||
        !std::isfinite(height) || width == 0 || height == 0)
        throw VbError(err::InvalidPropertyValue);
    userScale_ = true;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

template <class S>
double PainterSurface<S>::ScaleWidth() const {
    // Without a user scale the width is the pixel width in twips. If DefaultTwipsPerPixelX gave
    // 15, 400 pixels would give 6000.
    return userScale_ ? width_ : this->PixelWidth() * DefaultTwipsPerPixelX();
}

template <class S>
double PainterSurface<S>::ScaleHeight() const {
    return userScale_ ? height_ : this->PixelHeight() * DefaultTwipsPerPixelY();
}

template <class S>
double PainterSurface<S>::ToPixelX(double x) const {
    // Takes the offset from left_ in user units and scales it to pixels. With left 0 and width 100
    // on 400 pixels, x 25 maps to 100.
    return (x - left_) * this->PixelWidth() / ScaleWidth();
}

template <class S>
double PainterSurface<S>::ToPixelY(double y) const {
    return (y - top_) * this->PixelHeight() / ScaleHeight();
}

template <class S>
double PainterSurface<S>::FromPixelX(double px) const {
    const int w = this->PixelWidth();
    // A device of zero width divides by 1 instead of 0.
    return left_ + px * ScaleWidth() / (w > 0 ? w : 1);
}

template <class S>
double PainterSurface<S>::FromPixelY(double py) const {
    const int h = this->PixelHeight();
    return top_ + py * ScaleHeight() / (h > 0 ? h : 1);
}

QStringList ChartDefaultFamilies() {
    return {QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("Liberation Sans Narrow"),
            QStringLiteral("DejaVu Sans Condensed")};
}

namespace {

// The stretch (percent) that keeps the chart default's digits within 5
// pixels at 8 points on a 96 dpi picture (in proportion at other sizes and
// resolutions): the family found, at the size the device draws it, may be a
// little wider.
int ChartDefaultStretch(const QFont& font, const QPaintDevice& device) {
    // Shared by every surface and kept for the life of the program. It is keyed by the family
    // actually found, boldness, size and horizontal dpi.
    static QHash<QString, int> stretches;
    const QString key = QStringLiteral("%1|%2|%3|%4")
                            .arg(QFontInfo(font).family())
                            .arg(font.bold())
                            .arg(font.pointSizeF())
                            .arg(device.logicalDpiX());
    if (auto it = stretches.constFind(key); it != stretches.constEnd()) return *it;
    QFont unstretched = font;
    unstretched.setStretch(QFont::Unstretched);
    const double digit = QFontMetricsF(unstretched, &device).horizontalAdvance(QLatin1Char('0'));
    // At 8 points and 96 dpi the limit is 5 pixels. If '0' measured 5.5 there, the stretch would
    // be floor(100 * 5 / 5.5) = 90. At 10 points and 192 dpi the limit is 12.5. The stretch only
    // ever narrows the font.
    const double limit = 5.0 * font.pointSizeF() / 8 * device.logicalDpiX() / 96;
    int stretch = QFont::Unstretched;
    if (digit > limit) stretch = static_cast<int>(std::floor(100 * limit / digit));
    stretches.insert(key, stretch);
    return stretch;
}

// The QFont of a font setting on a device, built on the application font.
QFont FontOf(const FontSpec& spec, const QFont& app, const QPaintDevice& device) {
    QFont f = app;
    // An empty name or kDefaultFontName selects the narrow fallback families. A size of 0 or less
    // becomes 8.25 points. Underline is always cleared whatever the setting holds.
    const bool chartDefault = spec.name.empty() || spec.name == kDefaultFontName;
    if (chartDefault)
        f.setFamilies(ChartDefaultFamilies());
    else
        f.setFamily(ToQString(spec.name));
    f.setPointSizeF(spec.size > 0 ? spec.size : 8.25);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(false);
    // The stretch is taken last because its measure depends on the family, size and boldness
    // already set.
    if (chartDefault) f.setStretch(ChartDefaultStretch(f, device));
    return f;
}

// Settings a surface keeps resolved; the least recently added goes first.
constexpr size_t kResolvedFonts = 16;

}  // namespace

template <class S>
auto PainterSurface<S>::Resolved() const -> const ResolvedFont& {
    const QPaintDevice& device = MetricDevice();
    const int dpiX = device.logicalDpiX(), dpiY = device.logicalDpiY();
    const QFont app = QApplication::font();
    // A new application font can change every resolved font, so the whole cache is dropped.
    if (app != appFont_) {
        fonts_.clear();
        appFont_ = app;
    }
    for (const ResolvedFont& r : fonts_)
        if (r.dpiX == dpiX && r.dpiY == dpiY && r.spec == font_) return r;
    // A hit does not move an entry, so the first one added is evicted even if it was used last.
    if (fonts_.size() >= kResolvedFonts) fonts_.erase(fonts_.begin());
    QFont f = FontOf(font_, app, device);
    QFontMetricsF metrics(f, &device);
    fonts_.push_back({font_, dpiX, dpiY, std::move(f), std::move(metrics)});
    return fonts_.back();
}

template <class S>
QFont PainterSurface<S>::QtFont() const {
    return Resolved().font;
}

template <class S>
void PainterSurface<S>::FillBack() {
    QPainter& p = Painter();
    // Forces source-over so that an XOR mode left by a line or box does not invert the background.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.fillRect(QRectF(0, 0, this->PixelWidth(), this->PixelHeight()), ToQColor(back_));
}

template <class S>
void PainterSurface<S>::Cls() {
    FillBack();
    HomePosition();
    Changed();
}

template <class S>
void PainterSurface<S>::SetBackColour(Colour c) {
    back_ = c;
    // Only a picture repaints at once. A printer just keeps the colour for a later Cls.
    if constexpr (std::is_same_v<S, IPicture>) {
        FillBack();
        Changed();
    }
}

template <class S>
void PainterSurface<S>::Print(const std::string& text) {
    const ResolvedFont& font = Resolved();
    const QFontMetricsF& fm = font.metrics;
    double px = 0, py = 0;
    // The top of the first line sits at the current position, since the baseline is placed one
    // ascent below it.
    const bool drawable = Whole(ToPixelX(curX_), px) && Whole(ToPixelY(curY_), py);
    const auto lines = LinesOf(text);
    if (drawable) {
        QPainter& p = Painter();
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setFont(font.font);
        p.setPen(ToQColor(fore_));
        double y = py;
        for (const QString& l : lines) {
            // Empty lines draw nothing but still take a line's height.
            if (!l.isEmpty()) p.drawText(QPointF(px, y + fm.ascent()), l);
            y += fm.lineSpacing();
        }
        Changed();
    }
    // The next print position: the left edge, one line below the text.
    curX_ = left_;
    // The position advances even when nothing was drawn. The step is taken in pixels and mapped
    // back, so it holds in any user scale.
    curY_ = FromPixelY(ToPixelY(curY_) + fm.lineSpacing() * static_cast<double>(lines.size()));
}

template <class S>
double PainterSurface<S>::TextWidth(const std::string& text) const {
    const QFontMetricsF& fm = Resolved().metrics;
    double w = 0;
    // The widest line, in pixels, is turned into user units. The absolute value keeps a flipped
    // scale positive: 120 pixels on a 400-pixel device with width -100 gives 30.
    for (const QString& l : LinesOf(text)) w = std::max(w, fm.horizontalAdvance(l));
    const int pw = this->PixelWidth();
    return w * std::fabs(ScaleWidth()) / (pw > 0 ? pw : 1);
}

template <class S>
double PainterSurface<S>::TextHeight(const std::string& text) const {
    const QFontMetricsF& fm = Resolved().metrics;
    // Height counts every line, so "" is one line high.
    const double h = fm.lineSpacing() * static_cast<double>(LinesOf(text).size());
    const int ph = this->PixelHeight();
    return h * std::fabs(ScaleHeight()) / (ph > 0 ? ph : 1);
}

template <class S>
TextRows PainterSurface<S>::TextInkRows(const std::string& text) const {
    const QFontMetricsF& fm = Resolved().metrics;
    std::optional<QRectF> ink;
    double lineTop = 0;
    for (const QString& l : LinesOf(text)) {
        const QRectF r = l.isEmpty() ? QRectF() : fm.tightBoundingRect(l);
        // The glyphs' bounds from the baseline, moved under the line's top.
        if (!r.isEmpty()) {
            // tightBoundingRect is measured from the baseline, with negative values above it.
            // Adding the line's top and the ascent makes the rect relative to the top of the text
            // block. With ascent 10, a glyph top of -7 on the first line lands at 3.
            const QRectF placed = r.translated(0, lineTop + fm.ascent());
            ink = ink ? ink->united(placed) : placed;
        }
        lineTop += fm.lineSpacing();
    }
    // Text with no ink at all, such as empty lines or spaces only, gives an empty TextRows.
    if (!ink) return {};
    const int ph = this->PixelHeight();
    const double perPixel = std::fabs(ScaleHeight()) / (ph > 0 ? ph : 1);
    // The rows are scaled but not offset by top_, so they are distances from the text's top, not
    // positions.
    return {ink->top() * perPixel, ink->bottom() * perPixel};
}

template <class S>
void PainterSurface<S>::Stroke(double x1, double y1, double x2, double y2, Colour c, bool box) {
    double a, b, cc, d;
    // If any corner does not map to a finite pixel, nothing is drawn and Changed is not called.
    if (!Whole(ToPixelX(x1), a) || !Whole(ToPixelY(y1), b) || !Whole(ToPixelX(x2), cc) ||
        !Whole(ToPixelY(y2), d))
        return;
    QPainter& p = Painter();
    SetMode(p, mode_);
    // Patterned lines are one pixel wide (wider lines are solid, as before).
    QPen pen(ToQColor(c), drawWidth_, drawWidth_ > 1 ? Qt::SolidLine : PenStyleOf(style_),
             box || drawWidth_ == 1 ? Qt::SquareCap : Qt::RoundCap,
             box ? Qt::MiterJoin : Qt::RoundJoin);
    p.setPen(pen);
    if (box) {
        p.setBrush(Qt::NoBrush);
        // Corners may be given in any order; min/max normalise the rectangle.
        p.drawRect(QRectF(QPointF(std::min(a, cc), std::min(b, d)),
                          QPointF(std::max(a, cc), std::max(b, d))));
    } else {
        p.drawLine(QLineF(a, b, cc, d));
    }
    Changed();
}

template <class S>
void PainterSurface<S>::Fill(double x1, double y1, double x2, double y2, Colour c, DrawMode mode) {
    double a, b, cc, d;
    // Fill takes pixel coordinates, unlike the other calls; its callers map the points first.
    if (!Whole(x1, a) || !Whole(y1, b) || !Whole(x2, cc) || !Whole(y2, d)) return;
    QPainter& p = Painter();
    SetMode(p, mode);
    // Both corners are inside the filled area.
    p.fillRect(QRectF(QPointF(std::min(a, cc), std::min(b, d)),
                      QPointF(std::max(a, cc) + 1, std::max(b, d) + 1)),
               ToQColor(c));
    Changed();
}

template <class S>
void PainterSurface<S>::Line(double x1, double y1, double x2, double y2, Colour c) {
    Stroke(x1, y1, x2, y2, c, false);
    // The current position moves to the second point even when the stroke was skipped.
    curX_ = x2;
    curY_ = y2;
}

template <class S>
void PainterSurface<S>::Box(double x1, double y1, double x2, double y2, Colour c) {
    Stroke(x1, y1, x2, y2, c, true);
    curX_ = x2;
    curY_ = y2;
}

template <class S>
void PainterSurface<S>::FillBox(double x1, double y1, double x2, double y2, Colour c) {
    Fill(ToPixelX(x1), ToPixelY(y1), ToPixelX(x2), ToPixelY(y2), c, mode_);
    curX_ = x2;
    curY_ = y2;
}

template <class S>
void PainterSurface<S>::PSet(double x, double y, Colour c) {
    double px, py;
    if (Whole(ToPixelX(x), px) && Whole(ToPixelY(y), py)) {
        // A w-by-w dot around the point.
        const double start = static_cast<double>((drawWidth_ - 1) / 2);
        const double w = drawWidth_ - 1;
        Fill(px - start, py - start, px - start + w, py - start + w, c, mode_);
    }
    curX_ = x;
    curY_ = y;
}

// Explicit instantiation makes the template bodies in this file available for both surface kinds.
template class PainterSurface<IPicture>;
template class PainterSurface<IPrinter>;

}  // namespace vorn
