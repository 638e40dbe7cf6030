#pragma once
// A recording printer on a real sheet of paper, for checking that prints stay
// inside the printable area: A4 or Letter, a margin round the printable area
// (the PDF printer's 10 points unless given), the sheet turned by
// SetOrientation, 15 twips a pixel and the fixed text metrics of
// RecordingPicture. Every text printed, line and box drawn that reaches
// outside the printable area is noted.

#include <functional>
#include <string>
#include <vector>

#include "support/RecordingPicture.h"

namespace vorn {
struct ChartSettingsState;
}

namespace vorn::test {

// A sheet's width and height in twips, portrait.
struct Paper {
    const char* name;
    double width, height;
};
inline constexpr Paper kA4{"A4", 11906, 16838};
inline constexpr Paper kLetter{"Letter", 12240, 15840};

class PagePrinter : public RecordingPicture {
public:
    explicit PagePrinter(Paper paper, double margin = 200);

    // What reached outside the printable area: the text (or "Line", "Box")
    // with where it lay, in twips of the printable area.
    std::vector<std::string> outside;
    // Texts of one page that run into each other: "A" runs into "B".
    std::vector<std::string> overlapping;

    void SetOrientation(Orientation o) override;
    void Print(const std::string& text) override;
    void Line(double x1, double y1, double x2, double y2, Colour c) override;
    void Box(double x1, double y1, double x2, double y2, Colour c) override;
    void NewPage() override;

private:
    void Turn(Orientation o);
    // Notes `what` when the rectangle (user units) leaves the printable area.
    void Check(const std::string& what, double x1, double y1, double x2, double y2);

    Paper paper_;
    double margin_;
    struct Placed {
        std::string text;
        double left, top, right, bottom;
    };
    std::vector<Placed> page_;  // the texts of the page being printed
};

// Prints with `print` on A4 and Letter, portrait and landscape (cs.Orient
// set to each), with the list margins never set and with the page set-up's
// default margins (5 % top and left, bottom at 90 % and right at 94 %).
// Returns what reached outside the printable area, each noted with its page.
std::vector<std::string> OutsideOnEveryPage(ChartSettingsState& cs,
                                            const std::function<void(IPrinter&)>& print);

// Prints with `print` on the same sheets and margins as OutsideOnEveryPage
// and returns the texts that ran into each other, each noted with its page.
std::vector<std::string> OverlappingOnEveryPage(ChartSettingsState& cs,
                                                const std::function<void(IPrinter&)>& print);

}  // namespace vorn::test
