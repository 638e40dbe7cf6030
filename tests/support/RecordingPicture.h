#pragma once
// A picture (and printer) that draws nothing and records every call with the
// drawing state it was made in, for headless tests of drawing procedures.
// Text metrics are fixed: a character is 6 pixels wide and a line 12 pixels
// high at 8.25 points, in proportion at other sizes, converted to the user
// scale; a text's ink runs from 2 to 10 pixels of its line.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Picture.h"

namespace vorn::test {

struct PictureCall {
    // "SetScale", "Cls", "SetBackColour", "SetForeColour", "SetDrawWidth",
    // "SetDrawStyle", "SetDrawMode", "SetFont", "SetCurrentX", "SetCurrentY",
    // "Print", "Line", "Box", "FillBox", "PSet", and for a printer
    // "SetOrientation", "NewPage", "EndDoc", "KillDoc".
    std::string op;
    // Line, Box, FillBox: the two points; PSet and Print: x1, y1 the position;
    // SetScale: left, top, width, height; SetCurrentX/Y, SetDrawWidth: x1.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Colour colour = 0;  // the colour given, or the fore colour for Print
    std::string text;   // Print
    // The state in force when the call was made.
    FontSpec font;
    int drawWidth = 1;
    DrawStyle drawStyle = DrawStyle::Solid;
    DrawMode drawMode = DrawMode::Copy;
};

class RecordingPicture : public IPrinter {
public:
    explicit RecordingPicture(int pixelWidth = 600, int pixelHeight = 400);

    std::vector<PictureCall> calls;

    // The calls of one kind, in order.
    std::vector<PictureCall> Calls(std::string_view op) const;
    // The calls made after the last Cls (all calls when there was none).
    std::vector<PictureCall> SinceCls() const;
    // The calls made since the picture was last cleared: by Cls, or by
    // setting its background colour, which clears a picture.
    std::vector<PictureCall> SinceClear() const;
    // The texts printed, in order.
    std::vector<std::string> Texts() const;
    void Forget() { calls.clear(); }

    // Printer answers, settable by tests.
    double pageWidthTwips = 11520, pageHeightTwips = 15840;    // 8 by 11 inches
    double paperWidthTwips = 12240, paperHeightTwips = 16560;  // a 1/4 inch round it
    double twipsPerPixelX = 15, twipsPerPixelY = 15;

    int PixelWidth() const override { return pixelWidth_; }
    int PixelHeight() const override { return pixelHeight_; }
    void SetScale(double left, double top, double width, double height) override;
    double ScaleLeft() const override { return left_; }
    double ScaleTop() const override { return top_; }
    double ScaleWidth() const override { return width_; }
    double ScaleHeight() const override { return height_; }

    void Cls() override;
    void SetBackColour(Colour c) override;
    Colour BackColour() const override { return back_; }
    void SetForeColour(Colour c) override;
    Colour ForeColour() const override { return fore_; }
    void SetDrawWidth(int pixels) override;
    int DrawWidth() const override { return drawWidth_; }
    void SetDrawStyle(DrawStyle s) override;
    void SetDrawMode(DrawMode m) override;
    void SetFont(const FontSpec& f) override;
    FontSpec Font() const override { return font_; }

    void SetCurrentX(double x) override;
    void SetCurrentY(double y) override;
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

    void SetOrientation(Orientation o) override;
    Orientation GetOrientation() const override { return orientation_; }
    double PageWidthTwips() const override { return pageWidthTwips; }
    double PageHeightTwips() const override { return pageHeightTwips; }
    double PaperWidthTwips() const override { return paperWidthTwips; }
    double PaperHeightTwips() const override { return paperHeightTwips; }
    double TwipsPerPixelX() const override { return twipsPerPixelX; }
    double TwipsPerPixelY() const override { return twipsPerPixelY; }
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() override;

protected:
    // A printer turning its sheet changes its size in pixels.
    void SetPixelSize(int width, int height) {
        pixelWidth_ = width;
        pixelHeight_ = height;
    }

private:
    PictureCall& Record(std::string op);
    void RecordShape(const char* kind, double x1, double y1, double x2, double y2, Colour col);

    int pixelWidth_, pixelHeight_;
    double left_ = 0, top_ = 0, width_, height_;
    Colour back_ = RGB(255, 255, 255), fore_ = 0;
    int drawWidth_ = 1;
    DrawStyle drawStyle_ = DrawStyle::Solid;
    DrawMode drawMode_ = DrawMode::Copy;
    FontSpec font_{"MS Sans Serif", 8.25, false, false};
    double curX_ = 0, curY_ = 0;
    Orientation orientation_ = Orientation::Portrait;
};

}  // namespace vorn::test
