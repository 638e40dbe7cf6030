// Pictures: the drawing calls on a QImage.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Errors.h"
#include "platform/qt/QtPicture.h"

namespace vorn {
namespace {

// Masks off the alpha byte so a pixel compares with Rgb whatever alpha the image format stores.
QRgb Px(QtPicture& p, int x, int y) {
    return p.Image().pixel(x, y) & 0xFFFFFF;
}
// Applies the same mask to the expected colour.
QRgb Rgb(int r, int g, int b) {
    return qRgb(r, g, b) & 0xFFFFFF;
}

// Colour integers hold red in the low byte, then green times 256 and blue times 65536. FromQColor
// packs the same way: 12 + 8704 + 3670016 = 3678732.
TEST(QtPicture, ColourIntegersConvertAtThePicture) {
    EXPECT_EQ(ToQColor(RGB(255, 0, 0)), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(RGB(0, 255, 0)), QColor(0, 255, 0));
    EXPECT_EQ(ToQColor(0x800000), QColor(0, 0, 128));  // navy: 65536 x 128
    EXPECT_EQ(ToQColor(RGB(12, 34, 56)), QColor(12, 34, 56));
    EXPECT_EQ(FromQColor(QColor(12, 34, 56)), 12 + 256 * 34 + 65536 * 56);

    // Cls fills the picture with the back colour, seen here at the corner pixel (3,3) of a 4×4
    // picture.
    QtPicture p(4, 4);
    p.SetBackColour(RGB(10, 20, 30));
    p.Cls();
    EXPECT_EQ(Px(p, 3, 3), Rgb(10, 20, 30));
}

// SetScale takes left, top, width and height, and a negative height makes y grow upward. So x =
// 1500 maps to (1500 − 1000) / 2000 × 200 = 50, and y = 0 maps to (0 − 50) / −100 × 100 = 50.
TEST(QtPicture, UserScaleMapsOntoPixels) {
    QtPicture p(200, 100);
    p.SetBackColour(RGB(255, 255, 255));
    p.Cls();
    // x 1000..3000 over 200 pixels, y from 50 at the top down to -50 at the bottom.
    p.SetScale(1000, 50, 2000, -100);
    p.Line(1500, 0, 2500, 0, RGB(255, 0, 0));  // pixels 50..150 on row 50
    EXPECT_EQ(Px(p, 50, 50), Rgb(255, 0, 0));
    EXPECT_EQ(Px(p, 100, 50), Rgb(255, 0, 0));
    // The end pixel 150 is inked as well as the start, so the line includes its last point.
    EXPECT_EQ(Px(p, 150, 50), Rgb(255, 0, 0));
    EXPECT_EQ(Px(p, 49, 50), Rgb(255, 255, 255));
    EXPECT_EQ(Px(p, 151, 50), Rgb(255, 255, 255));
    EXPECT_EQ(Px(p, 100, 49), Rgb(255, 255, 255));
    // After Line, the current position is the line's end point.
    EXPECT_DOUBLE_EQ(p.CurrentX(), 2500);

    p.FillBox(1100, 40, 1200, 30, RGB(0, 0, 255));  // pixels 10..20, rows 10..20
    EXPECT_EQ(Px(p, 10, 10), Rgb(0, 0, 255));
    EXPECT_EQ(Px(p, 20, 20), Rgb(0, 0, 255));
    // Pixel 21 stays white, so FillBox covers 10..20 inclusive: 11 pixels each way.
    EXPECT_EQ(Px(p, 21, 20), Rgb(255, 255, 255));
    EXPECT_EQ(Px(p, 15, 9), Rgb(255, 255, 255));

    p.Box(1300, 40, 1400, 30, RGB(0, 128, 0));  // outline on 30..40, rows 10..20
    EXPECT_EQ(Px(p, 30, 15), Rgb(0, 128, 0));
    EXPECT_EQ(Px(p, 40, 15), Rgb(0, 128, 0));
    EXPECT_EQ(Px(p, 35, 10), Rgb(0, 128, 0));
    // The interior stays white, because Box draws only the outline.
    EXPECT_EQ(Px(p, 35, 15), Rgb(255, 255, 255));

    // FromPixel inverts the mapping: x pixel 100 is 1000 + 100 × 10 = 2000, and y pixel 100 is 50
    // − 100 = −50.
    EXPECT_DOUBLE_EQ(p.FromPixelX(100), 2000);
    EXPECT_DOUBLE_EQ(p.FromPixelY(100), -50);
    // A zero width or height is refused with VbError.
    EXPECT_THROW(p.SetScale(0, 0, 0, 100), VbError);
}

// Without SetScale, ScaleWidth is the pixel width times FromPixelX(1) and is recomputed on Resize.
// Once a user scale is set it is kept, so 300 pixels then span 10 units and pixel 150 maps to 5.
TEST(QtPicture, DefaultScaleIsTwipsAndFollowsTheSize) {
    QtPicture p(100, 50);
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 100 * p.FromPixelX(1));
    p.Resize(200, 50);
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 200 * p.FromPixelX(1));
    p.SetScale(0, 0, 10, 10);  // a user scale stays over a new size
    p.Resize(300, 60);
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 10);
    EXPECT_DOUBLE_EQ(p.FromPixelX(150), 5);
}

// For each width w from 1 to 4, PSet inks exactly w × w pixels (counted as masked value 0), and
// the dot always covers the centre pixel (10,10).
TEST(QtPicture, PointOfWidthWIsAWByWDot) {
    for (int w : {1, 2, 3, 4}) {
        QtPicture p(20, 20);
        p.SetBackColour(RGB(255, 255, 255));
        p.Cls();
        p.SetScale(0, 0, 20, 20);
        p.SetDrawWidth(w);
        p.PSet(10, 10, RGB(0, 0, 0));
        int count = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                if (Px(p, x, y) == 0) ++count;
        EXPECT_EQ(count, w * w) << w;
        EXPECT_EQ(Px(p, 10, 10), 0u) << w;
    }
}

// For every style and for widths 1 and 3, each drawing call is made twice in XOR mode. Afterwards
// the image must equal the saved copy.
TEST(QtPicture, XorDrawingTwiceRestoresThePicture) {
    QtPicture p(120, 80);
    p.SetBackColour(RGB(0, 0, 128));
    p.Cls();
    p.SetScale(0, 0, 120, 80);
    p.Line(0, 0, 119, 79, RGB(255, 255, 0));  // something under the XOR drawing
    p.FillBox(30, 10, 60, 50, RGB(200, 10, 10));
    // copy() makes a deep copy, so later drawing cannot change the saved image.
    const QImage before = p.Image().copy();

    p.SetDrawMode(DrawMode::Xor);
    for (DrawStyle s : {DrawStyle::Solid, DrawStyle::Dash, DrawStyle::Dot, DrawStyle::DashDot,
                        DrawStyle::DashDotDot}) {
        p.SetDrawStyle(s);
        for (int w : {1, 3}) {
            p.SetDrawWidth(w);
            for (int twice = 0; twice < 2; ++twice) {
                p.Line(5, 70, 110, 3, RGB(255, 255, 255));
                p.Box(20, 20, 100, 60, RGB(0, 255, 0));
                p.FillBox(40, 30, 90, 40, RGB(123, 45, 67));
                p.PSet(50, 50, RGB(255, 0, 255));
            }
            EXPECT_EQ(p.Image(), before) << static_cast<int>(s) << " width " << w;
        }
    }
    // Drawn once, XOR changes the picture.
    p.SetDrawWidth(1);
    // Drawn only once, the white XOR line must change at least one pixel.
    p.Line(5, 70, 110, 3, RGB(255, 255, 255));
    EXPECT_NE(p.Image(), before);
}

// A dashed 100-pixel line must ink more than 30 and fewer than 90 pixels of its row, so it has
// both dashes and gaps.
TEST(QtPicture, DashedLinesLeaveGaps) {
    QtPicture p(100, 10);
    p.SetBackColour(RGB(255, 255, 255));
    p.Cls();
    p.SetScale(0, 0, 100, 10);
    p.SetDrawStyle(DrawStyle::Dash);
    p.Line(0, 5, 99, 5, RGB(0, 0, 0));
    int ink = 0;
    for (int x = 0; x < 100; ++x) ink += Px(p, x, 5) == 0;
    EXPECT_GT(ink, 30);
    EXPECT_LT(ink, 90);
}

// At 10 units a pixel, the height of two lines is exactly twice that of one line. Print moves
// CurrentY down one line height and sets CurrentX back to 0.
TEST(QtPicture, TextMetricsAndPrintMovesToTheNextLine) {
    QtPicture p(400, 300);
    p.SetBackColour(RGB(255, 255, 255));
    p.Cls();
    p.SetScale(0, 0, 4000, 3000);  // 10 units a pixel
    p.SetFont({"Sans Serif", 12, true, false});
    const double w = p.TextWidth("Hello");
    const double h = p.TextHeight("Hello");
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    EXPECT_GT(p.TextWidth("Hello Hello"), w);
    EXPECT_DOUBLE_EQ(p.TextHeight("a\r\nb"), 2 * h);

    p.SetCurrentX(500);
    p.SetCurrentY(1000);
    p.Print("Hello");
    EXPECT_DOUBLE_EQ(p.CurrentY(), 1000 + h);
    EXPECT_DOUBLE_EQ(p.CurrentX(), 0);
    // The text lies right of and below the position it was placed at.
    const QImage img = p.Image();
    bool inkBelow = false, inkAbove = false;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                // Printing at (500,1000) starts at pixel (50,100). Ink must fall within the band
                // from row 100 down one text height, which is h/10 pixels plus one.
                if (y >= 100 && x >= 50 && y < 100 + h / 10 + 1) inkBelow = true;
                // Any ink above row 100 or left of column 50 fails the test.
                if (y < 100 || x < 50) inkAbove = true;
            }
    EXPECT_TRUE(inkBelow);
    EXPECT_FALSE(inkAbove);

    // Larger fonts measure larger.
    p.SetFont({"Sans Serif", 24, true, false});
    EXPECT_GT(p.TextHeight("Hello"), h);
}

// TextInkRows gives the top and bottom of the inked rows in user units, measured from the print
// position. Its bottom is one past the last inked row, hence the comparison with bottom + 1.
TEST(QtPicture, TextInkRowsAreTheRowsThePrintInks) {
    QtPicture p(400, 300);
    p.SetBackColour(RGB(255, 255, 255));
    p.Cls();
    p.SetScale(0, 0, 4000, 3000);  // 10 units a pixel
    for (const char* text : {"2025", "Jgy", "A\nB"}) {
        SCOPED_TRACE(text);
        // Cls before each text, so only the current text's ink is measured.
        p.Cls();
        p.SetFont({"DejaVu Sans", 12, true, false});
        const TextRows rows = p.TextInkRows(text);
        p.SetCurrentX(500);
        p.SetCurrentY(1000);
        p.Print(text);
        int top = 300, bottom = -1;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                if (Px(p, x, y) != 0xFFFFFF) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(bottom, top);
        EXPECT_NEAR(100 + rows.top / 10, top, 1);
        EXPECT_NEAR(100 + rows.bottom / 10, bottom + 1, 1);
    }
    // Blank text has no ink, and both of its rows are zero.
    const TextRows none = p.TextInkRows("  ");
    EXPECT_EQ(none.top, 0);
    EXPECT_EQ(none.bottom, 0);
}

// Setting the back colour repaints the whole picture, covering the black box, and leaves CurrentX
// at 5.
TEST(QtPicture, SettingTheBackColourClearsThePictureAndKeepsThePosition) {
    QtPicture p(20, 20);
    p.SetScale(0, 0, 20, 20);
    p.SetBackColour(RGB(255, 255, 255));
    p.FillBox(2, 2, 8, 8, RGB(0, 0, 0));
    p.SetCurrentX(5);
    p.SetBackColour(RGB(0, 0, 128));
    EXPECT_EQ(Px(p, 5, 5), Rgb(0, 0, 128));
    EXPECT_EQ(Px(p, 15, 15), Rgb(0, 0, 128));
    EXPECT_DOUBLE_EQ(p.CurrentX(), 5);
}

TEST(QtPicture, AnUnnamedFontHasDigitsThatFitTheChartMargins) {
    // The charts leave 5 units a digit for scale and volume labels at size 8.
    QtPicture p(300, 100);
    p.SetScale(0, 0, 300, 100);
    // Both an empty name and kDefaultFontName must give size-8 digits no wider than 5 units each,
    // and seven digits within 35.
    for (const char* name : {"", kDefaultFontName}) {
        SCOPED_TRACE(name);
        p.SetFont({name, 8, false, false});
        for (char d = '0'; d <= '9'; ++d) EXPECT_LE(p.TextWidth(std::string(1, d)), 5.0) << d;
        EXPECT_LE(p.TextWidth("1234567"), 35.0);
    }
    // A font the user chose is used as chosen.
    p.SetFont({"DejaVu Sans", 8, false, false});
    // A named family is kept as chosen by QtFont.
    EXPECT_EQ(p.QtFont().family(), "DejaVu Sans");
}

// Resize keeps the pixel drawn at (5,5) and fills the added room with the back colour.
TEST(QtPicture, ResizeKeepsTheDrawingAndFillsNewRoom) {
    QtPicture p(10, 10);
    p.SetBackColour(RGB(0, 255, 0));
    p.SetScale(0, 0, 10, 10);
    p.PSet(5, 5, RGB(255, 0, 0));
    p.Resize(20, 15);
    EXPECT_EQ(p.PixelWidth(), 20);
    EXPECT_EQ(p.PixelHeight(), 15);
    EXPECT_EQ(Px(p, 5, 5), Rgb(255, 0, 0));
    EXPECT_EQ(Px(p, 15, 12), Rgb(0, 255, 0));
}

// Once the widget is shown, its picture takes the widget's pixel size.
TEST(PictureBox, PictureTakesTheWidgetSize) {
    PictureBox box;
    box.resize(150, 90);
    box.show();
    EXPECT_EQ(box.Picture().PixelWidth(), 150);
    EXPECT_EQ(box.Picture().PixelHeight(), 90);
}

}  // namespace
}  // namespace vorn
