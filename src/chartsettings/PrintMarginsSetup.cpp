/*
 * Runs the Printer Page window without a toolkit. Open sets or reads the printer orientation, and
 * ShowPage scales the paper to a one-third preview and places the four margin lines. MouseDown,
 * MouseMove and MouseUp drag one line, while DefaultMargins and Portrait/Landscape reset them.
 * Each visible change calls onChanged so the window repaints through Paint. When changed is set,
 * BeforeClose turns the positions back into PPTop and PPLft (twips) and PPBot and PPRht
 * (fractions), then writes them with Orient under CHTPage.
 */
#include "chartsettings/PrintMarginsSetup.h"

#include <cmath>
#include <exception>

#include "common/Context.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

// The VbError number that marks a missing printer. Any other number gets the unexpected-error
// message.
constexpr int kPrinterError = 482;

IPrinter::Orientation OrientationOf(double orient) {
    // Only 2 means landscape; any other value, 0 included, gives portrait.
    return orient == 2 ? IPrinter::Orientation::Landscape : IPrinter::Orientation::Portrait;
}

}  // namespace

PrintMarginsSetup::PrintMarginsSetup(Context& ctx, IPrinter* printer)
    : ctx_(ctx), printer_(printer) {}

void PrintMarginsSetup::Changed() const {
    if (onChanged) onChanged();
}

void PrintMarginsSetup::ShowPage() {
    if (!printer_) throw VbError(kPrinterError, "Printer error");
    const auto& cs = ctx_.chartsettings;
    const double paperWidth = printer_->PaperWidthTwips(),
                 paperHeight = printer_->PaperHeightTwips();
    const double printWidth = printer_->PageWidthTwips(), printHeight = printer_->PageHeightTwips();
    // The preview is a third of the paper each way, so paper wider than it is tall is captioned
    // landscape.
    windowWidth = paperWidth / 3;
    windowHeight = paperHeight / 3;
    caption = windowWidth > windowHeight ? "Printer Page (Landscape)" : "Printer Page (Portrait)";
    // Margins never set: the edges of the printable area, and 1000 twips in
    // from its bottom and right.
    top = cs.PPTop != 0 ? cs.PPTop / 3.0 : (paperHeight - printHeight) / 2 / 3;
    // A stored bottom or right is a fraction of the preview. For example, PPBot 0.9 on a
    // 5000-twip-high preview puts the bottom at 4500. When nothing is stored, it is a third of the
    // printable size less 1000.
    bottom = static_cast<float>(cs.PPBot == 0 ? printHeight / 3 - 1000 : windowHeight * cs.PPBot);
    left = cs.PPLft != 0 ? cs.PPLft / 3.0 : (paperWidth - printWidth) / 2 / 3;
    right = static_cast<float>(cs.PPRht == 0 ? printWidth / 3 - 1000 : windowWidth * cs.PPRht);
}

void PrintMarginsSetup::Open() {
    ctx_.shell.HelpContext = std::to_string(kHelpTopic);
    auto& cs = ctx_.chartsettings;
    try {
        if (!printer_) throw VbError(kPrinterError, "Printer error");
        // A stored 1 or 2 is pushed to the printer. Otherwise the printer's orientation is read,
        // and any reading other than 1 or 2 falls back to portrait.
        if (cs.Orient == 1 || cs.Orient == 2) {
            printer_->SetOrientation(OrientationOf(cs.Orient));
        } else {
            cs.Orient = static_cast<double>(printer_->GetOrientation());
            if (cs.Orient != 1 && cs.Orient != 2) {
                cs.Orient = 1;
                printer_->SetOrientation(IPrinter::Orientation::Portrait);
            }
        }
        ShowPage();
        // Showing the page is not a user change, so changed is cleared.
        changed = false;
    } catch (const VbError& e) {
        noPage = true;
        if (e.number() == kPrinterError) {
            // noPrinter_ lets OnActivated give its message and close the window once the window is
            // active.
            noPrinter_ = true;
            ctx_.messages().MsgBox("There is no default printer.", mb::OKOnly,
                                   std::string("Printer Page"));
        } else {
            ctx_.messages().MsgBox("There is an unexpected error - " + e.description(), mb::OKOnly,
                                   std::string("Error"));
        }
    }
    // Also runs after a failure, so the window repaints the empty page.
    Changed();
}

void PrintMarginsSetup::OnActivated() {
    if (!noPrinter_) return;
    // Cleared first, so a second activation shows no message.
    noPrinter_ = false;
    ctx_.messages().MsgBox("There is no default printer and therefore cannot show Page setup",
                           mb::OKOnly, std::string("Page"));
    Close();
}

void PrintMarginsSetup::MouseDown(double x, double y) {
    // Each press starts afresh. A press away from every line leaves dragging false, and later
    // moves do nothing.
    dragging = false;
    moved_ = false;
    line.clear();
    // A later test wins: near a corner the vertical line is taken.
    if (std::abs(y - top) <= kHit) {
        line = "T";
    } else if (std::abs(y - bottom) <= kHit) {
        line = "B";
    }
    if (std::abs(x - left) <= kHit) {
        line = "L";
    } else if (std::abs(x - right) <= kHit) {
        line = "R";
    }
    if (line == "T" || line == "B") {
        // A horizontal line spans the preview at its current height. For example, pressing near
        // top 300 on a 4000-wide preview gives (1,300)-(4000,300).
        x1 = 1;
        x2 = static_cast<float>(windowWidth);
        y1 = y2 = static_cast<float>(line == "T" ? top : bottom);
    } else if (line == "L" || line == "R") {
        y1 = 1;
        y2 = static_cast<float>(windowHeight);
        x1 = x2 = static_cast<float>(line == "L" ? left : right);
    }
    dragging = !line.empty();
}

void PrintMarginsSetup::MouseMove(double x, double y) {
    if (!dragging) return;
    // Any move while dragging sets changed, even one outside the page.
    changed = true;
    // Outside the page nothing moves: the line stays where it was last drawn.
    if (x < 1 || x > windowWidth || y < 1 || y > windowHeight) return;
    if (line == "T" || line == "B")
        y1 = y2 = static_cast<float>(y);
    else
        x1 = x2 = static_cast<float>(x);
    moved_ = true;
    Changed();
}

void PrintMarginsSetup::MouseUp(double, double) {
    if (!dragging) return;
    // Only y1 or x1 is read because both ends share that coordinate. A press and release without a
    // move stores the line's own position again.
    if (line == "T") top = y1;
    if (line == "B") bottom = y1;
    if (line == "L") left = x1;
    if (line == "R") right = x1;
    dragging = false;
    moved_ = false;
    Changed();
}

void PrintMarginsSetup::DefaultMargins() {
    // The defaults sit 5% in from the top and left, with the bottom at 90% and the right at 94% of
    // the preview.
    top = windowHeight * 0.05;
    bottom = static_cast<float>(windowHeight * 0.9);
    left = windowWidth * 0.05;
    right = static_cast<float>(windowWidth * 0.94);
    changed = true;
    Changed();
}

void PrintMarginsSetup::SetOrientation(int orient) {
    try {
        // Orient is stored before the printer is checked, so the choice is kept even without a
        // printer.
        ctx_.chartsettings.Orient = orient;
        if (!printer_) throw VbError(kPrinterError, "Printer error");
        printer_->SetOrientation(OrientationOf(orient));
        ShowPage();
        // A page shown again makes the page picture valid again.
        noPage = false;
        changed = true;
    } catch (const VbError& e) {
        if (e.number() == kPrinterError)
            ctx_.messages().MsgBox("There is no default printer. Cannot change orientation.",
                                   mb::OKOnly, std::string("Printer Page"));
        else
            ctx_.messages().MsgBox("There is an unexpected error - " + e.description(), mb::OKOnly,
                                   std::string("Error"));
    }
    Changed();
}

void PrintMarginsSetup::Close() {
    if (close) close();
}

void PrintMarginsSetup::BeforeClose() {
    dragging = false;
    // Without changed, nothing is converted or written.
    if (!changed) return;
    auto& cs = ctx_.chartsettings;
    try {
        // Top and left go back to paper twips (times 3), while bottom and right become fractions.
        // For example, bottom 4500 on a 5000 preview stores 0.9.
        cs.PPTop = CLng(3 * top);
        cs.PPLft = CLng(3 * left);
        // Without a page picture there is no height or width to divide by.
        if (windowHeight > 0) cs.PPBot = static_cast<float>(bottom / windowHeight);
        if (windowWidth > 0) cs.PPRht = static_cast<float>(right / windowWidth);
    } catch (const VbError&) {
        // a margin beyond the numbers keeps its value; those before it are taken
    }
    // All five values are written even after a failed conversion, using whatever cs then holds.
    WriteIni(ctx_, "CHTPage", "PPTop", CStr(cs.PPTop));
    WriteIni(ctx_, "CHTPage", "PPBot", CStr(cs.PPBot));
    WriteIni(ctx_, "CHTPage", "PPLft", CStr(cs.PPLft));
    WriteIni(ctx_, "CHTPage", "PPRht", CStr(cs.PPRht));
    WriteIni(ctx_, "CHTPage", "Orient", CStrDouble(cs.Orient));
}

void PrintMarginsSetup::OnClosed() {
    ctx_.shell.HelpContext = "99";
}

void PrintMarginsSetup::Paint(IPicture& picture) const {
    // Without a page picture there is no scale to set, so the picture is only cleared.
    if (windowWidth <= 0 || windowHeight <= 0) {
        picture.Cls();
        return;
    }
    // The scale matches the preview's twips, so the positions are drawn as stored.
    picture.SetScale(0, 0, windowWidth, windowHeight);
    picture.SetBackColour(RGB(255, 255, 255));
    picture.Cls();
    auto horizontal = [&](const char* which, double y) {
        // Once a drag has moved, the dragged line's old position is not drawn; the line appears in
        // red at x1,y1-x2,y2 instead.
        if (!(moved_ && line == which)) picture.Line(1, y, windowWidth, y, kLine);
    };
    auto vertical = [&](const char* which, double x) {
        if (!(moved_ && line == which)) picture.Line(x, 1, x, windowHeight, kLine);
    };
    vertical("L", left);
    vertical("R", right);
    horizontal("T", top);
    horizontal("B", bottom);
    if (moved_) picture.Line(x1, y1, x2, y2, kDragged);
}

}  // namespace vorn
