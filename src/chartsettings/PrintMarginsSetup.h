#pragma once
// The print margins of lists and grids ("Printer Page"): a one-third-size
// picture of the paper with four lines, top, bottom, left and right, which
// the user drags, resets to default margins or turns with the page. Closing
// after a change stores them as PPTop, PPLft (twips), PPBot, PPRht
// (fractions) and Orient, which every list printer applies
// (ApplyListPrintMargins).
//
// Positions are in twips of the preview, whose scale spans the paper / 3.

#include <functional>
#include <string>

#include "platform/Picture.h"

namespace vorn {

struct Context;

class PrintMarginsSetup {
public:
    static constexpr int kHelpTopic = 0;  // none of its own
    static constexpr double kHit = 15;    // how near a line a press takes it (twips)
    static constexpr Colour kLine = RGB(0, 128, 128);
    static constexpr Colour kDragged = RGB(192, 0, 0);

    // `printer` null: there is no printer to measure.
    PrintMarginsSetup(Context& ctx, IPrinter* printer);

    double windowWidth = 0, windowHeight = 0;  // the paper / 3
    std::string caption;
    // The line positions.
    double top = 0, left = 0;
    float bottom = 0, right = 0;
    bool changed = false;
    bool dragging = false;
    std::string line;  // the line dragged: "T", "B", "L", "R" or empty
    // The dragged line's ends as last drawn.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The page picture could not be made (no printer, or another failure).
    bool noPage = false;

    // Runs after every change of what the picture shows.
    std::function<void()> onChanged;
    // Closes the window.
    std::function<void()> close;

    // Sizes the preview to the paper and places the four lines.
    void ShowPage();
    // Loads the window: without a printer says so ("There is no default
    // printer.") and leaves the page empty; Activate then closes it.
    void Open();
    // The window became active: without a printer says it cannot show the
    // page set-up and closes.
    void OnActivated();

    void MouseDown(double x, double y);
    void MouseMove(double x, double y);
    void MouseUp(double x, double y);

    void DefaultMargins();
    void Portrait() { SetOrientation(1); }
    void Landscape() { SetOrientation(2); }
    void Close();

    // Closing: after a change stores and writes the margins and Orient.
    void BeforeClose();
    void OnClosed();

    // Draws the four lines, the dragged one in red where it was last drawn.
    void Paint(IPicture& picture) const;

private:
    void SetOrientation(int orient);
    void Changed() const;

    Context& ctx_;
    IPrinter* printer_;
    bool noPrinter_ = false;
    bool moved_ = false;  // the dragged line has left its place
};

}  // namespace vorn
