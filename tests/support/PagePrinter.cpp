/*
 * Checks a print run against a real sheet. Turn sizes the printable area from the paper, margin
 * and orientation and puts a twips scale over it. Check converts any rectangle from the current
 * user scale back to those twips and notes what leaves the area. Print also keeps the texts of the
 * current page to note texts that overlap, and NewPage forgets them. OnEveryPage runs one print
 * procedure over eight sheet set-ups and collects the notes of each.
 */
#include "support/PagePrinter.h"

#include <algorithm>
#include <cmath>

#include "chartsettings/ChartSettingsState.h"

namespace vorn::test {

PagePrinter::PagePrinter(Paper paper, double margin) : paper_(paper), margin_(margin) {
    // Turn records a SetScale call, which is cleared so a test sees only the calls of its own
    // procedure.
    Turn(Orientation::Portrait);
    calls.clear();
}

void PagePrinter::Turn(Orientation o) {
    const bool landscape = o == Orientation::Landscape;
    paperWidthTwips = landscape ? paper_.height : paper_.width;
    paperHeightTwips = landscape ? paper_.width : paper_.height;
    // Example: A4 portrait with the 200 twip margin gives 11506 by 16438 twips, or 767 by 1095
    // pixels at 15 twips a pixel.
    pageWidthTwips = paperWidthTwips - 2 * margin_;
    pageHeightTwips = paperHeightTwips - 2 * margin_;
    SetPixelSize(static_cast<int>(pageWidthTwips / twipsPerPixelX),
                 static_cast<int>(pageHeightTwips / twipsPerPixelY));
    // A printer's own scale: twips over the printable area.
    SetScale(0, 0, pageWidthTwips, pageHeightTwips);
}

void PagePrinter::SetOrientation(Orientation o) {
    // The base records the call; Turn then resets the scale to twips, so a scale set before
    // turning the sheet is replaced.
    RecordingPicture::SetOrientation(o);
    Turn(o);
}

void PagePrinter::Check(const std::string& what, double x1, double y1, double x2, double y2) {
    // sx and sy are twips per user unit; with a scale 1000 wide on an 11506 twip page, x 500 lies
    // at 5753 twips.
    const double sx = pageWidthTwips / ScaleWidth(), sy = pageHeightTwips / ScaleHeight();
    const double left = (std::min(x1, x2) - ScaleLeft()) * sx;
    const double right = (std::max(x1, x2) - ScaleLeft()) * sx;
    const double top = (std::min(y1, y2) - ScaleTop()) * sy;
    const double bottom = (std::max(y1, y2) - ScaleTop()) * sy;
    // Within half a twip: positions are rounded to whole units.
    if (left < -0.5 || top < -0.5 || right > pageWidthTwips + 0.5 || bottom > pageHeightTwips + 0.5)
        outside.push_back(what + " at " + std::to_string(std::lround(left)) + ".." +
                          std::to_string(std::lround(right)) + " x " +
                          std::to_string(std::lround(top)) + ".." +
                          std::to_string(std::lround(bottom)) + " of " +
                          std::to_string(std::lround(pageWidthTwips)) + " x " +
                          std::to_string(std::lround(pageHeightTwips)));
}

void PagePrinter::Print(const std::string& text) {
    const double x = CurrentX(), y = CurrentY();
    // The position is read before the base Print moves down a line; empty text is neither checked
    // nor kept, but it still moves the position.
    if (!text.empty()) {
        const double right = x + TextWidth(text), bottom = y + TextHeight(text);
        Check('"' + text + '"', x, y, right, bottom);
        // Overlap is strict, so texts that only touch edge to edge are not noted; the text further
        // left, or the earlier one when both start at the same x, is named first.
        for (const Placed& p : page_)
            if (x < p.right && p.left < right && y < p.bottom && p.top < bottom)
                overlapping.push_back('"' + (p.left <= x ? p.text : text) + "\" runs into \"" +
                                      (p.left <= x ? text : p.text) + '"');
        page_.push_back({text, x, y, right, bottom});
    }
    RecordingPicture::Print(text);
}

void PagePrinter::NewPage() {
    page_.clear();
    RecordingPicture::NewPage();
}

void PagePrinter::Line(double x1, double y1, double x2, double y2, Colour c) {
    Check("Line", x1, y1, x2, y2);
    RecordingPicture::Line(x1, y1, x2, y2, c);
}

void PagePrinter::Box(double x1, double y1, double x2, double y2, Colour c) {
    Check("Box", x1, y1, x2, y2);
    RecordingPicture::Box(x1, y1, x2, y2, c);
}

namespace {

// Prints with `print` on A4 and Letter, portrait and landscape, without and
// with the default list margins, and returns what `notes` took from each
// printer, each noted with its page.
std::vector<std::string> OnEveryPage(
    ChartSettingsState& cs, const std::function<void(IPrinter&)>& print,
    const std::function<const std::vector<std::string>&(const PagePrinter&)>& notes) {
    std::vector<std::string> found;
    for (const Paper& paper : {kA4, kLetter})
        for (const int orient : {1, 2})
            for (const bool defaultMargins : {false, true}) {
                const bool landscape = orient == 2;
                const double width = landscape ? paper.height : paper.width;
                const double height = landscape ? paper.width : paper.height;
                cs.Orient = orient;
                // For A4 portrait this gives a top of 841 and a left of 595 twips.
                cs.PPTop = defaultMargins ? static_cast<std::int32_t>(height * 0.05) : 0;
                cs.PPLft = defaultMargins ? static_cast<std::int32_t>(width * 0.05) : 0;
                cs.PPBot = defaultMargins ? 0.9f : 0;
                cs.PPRht = defaultMargins ? 0.94f : 0;
                // Each set-up gets a new printer, which starts in portrait; its sheet turns only
                // if `print` calls SetOrientation.
                PagePrinter p(paper);
                print(p);
                const std::string page = std::string(paper.name) +
                                         (landscape ? " landscape" : " portrait") +
                                         (defaultMargins ? ", default margins: " : ": ");
                // Each note is prefixed with its set-up, as in Letter landscape, default margins:
                // followed by the note.
                for (const std::string& o : notes(p)) found.push_back(page + o);
            }
    return found;
}

}  // namespace

std::vector<std::string> OutsideOnEveryPage(ChartSettingsState& cs,
                                            const std::function<void(IPrinter&)>& print) {
    return OnEveryPage(cs, print, [](const PagePrinter& p) -> const auto& { return p.outside; });
}

std::vector<std::string> OverlappingOnEveryPage(ChartSettingsState& cs,
                                                const std::function<void(IPrinter&)>& print) {
    return OnEveryPage(cs, print,
                       [](const PagePrinter& p) -> const auto& { return p.overlapping; });
}

}  // namespace vorn::test
