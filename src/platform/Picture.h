#pragma once
// Drawing surfaces: chart pictures on screen and the printer share these
// calls. Coordinates are in the picture's user scale (origin, width, height);
// colours are the old integers (red + 256 x green + 65536 x blue).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vorn {

using Colour = std::int32_t;

inline constexpr Colour RGB(int r, int g, int b) {
    return static_cast<Colour>(r + 256 * g + 65536 * b);
}

enum class DrawStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4 };
enum class DrawMode { Copy, Xor };

struct FontSpec {
    std::string name;
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSpec&) const = default;
};

// The rows a text's ink covers, from its top edge down: the top of its
// highest glyph and the bottom of its lowest, in user units below the print
// position. Both are 0 for a text without ink (empty or blank).
struct TextRows {
    double top = 0, bottom = 0;
};

class IPicture {
public:
    virtual ~IPicture() = default;

    // Size in device pixels (the picture's own width and height).
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;

    // User scale: left, top, width, height of the drawing area in user units.
    virtual void SetScale(double left, double top, double width, double height) = 0;
    virtual double ScaleLeft() const = 0;
    virtual double ScaleTop() const = 0;
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    // Clears to the background colour and puts the current position at the origin.
    virtual void Cls() = 0;
    virtual void SetBackColour(Colour c) = 0;
    virtual Colour BackColour() const = 0;
    virtual void SetForeColour(Colour c) = 0;
    virtual Colour ForeColour() const = 0;
    virtual void SetDrawWidth(int pixels) = 0;
    virtual int DrawWidth() const = 0;
    virtual void SetDrawStyle(DrawStyle s) = 0;
    virtual void SetDrawMode(DrawMode m) = 0;
    virtual void SetFont(const FontSpec& f) = 0;
    virtual FontSpec Font() const = 0;

    virtual void SetCurrentX(double x) = 0;
    virtual void SetCurrentY(double y) = 0;
    virtual double CurrentX() const = 0;
    virtual double CurrentY() const = 0;

    // Text placed by its top-left corner at the current position, which then
    // moves to the start of the next line (as the old Print).
    virtual void Print(const std::string& text) = 0;
    virtual double TextWidth(const std::string& text) const = 0;
    virtual double TextHeight(const std::string& text) const = 0;
    // Where a text printed at the current position would ink, in the
    // current font: labels set close together are checked by it.
    virtual TextRows TextInkRows(const std::string& text) const = 0;

    virtual void Line(double x1, double y1, double x2, double y2, Colour c) = 0;
    virtual void Box(double x1, double y1, double x2, double y2, Colour c) = 0;      // outline
    virtual void FillBox(double x1, double y1, double x2, double y2, Colour c) = 0;  // filled
    // A point of pen width w is a w-by-w dot.
    virtual void PSet(double x, double y, Colour c) = 0;
};

class IPrinter : public IPicture {
public:
    enum class Orientation { Portrait = 1, Landscape = 2 };
    virtual void SetOrientation(Orientation o) = 0;
    virtual Orientation GetOrientation() const = 0;
    // Printable area in twips and the twips per device pixel.
    virtual double PageWidthTwips() const = 0;
    virtual double PageHeightTwips() const = 0;
    // The whole sheet in twips; the printable area lies within it.
    virtual double PaperWidthTwips() const = 0;
    virtual double PaperHeightTwips() const = 0;
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    virtual void KillDoc() = 0;
};

// The printer of each copy of a print (1, 2, ...): each copy is a document of
// its own. Nothing when the user gave up choosing one.
using PrinterForCopy = std::function<std::unique_ptr<IPrinter>(int copy)>;

}  // namespace vorn
