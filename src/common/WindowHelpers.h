#pragma once
// Window operations shared by every area. The windows implement the small
// interfaces below; the procedures here hold the logic.

#include <string>

namespace vorn {

struct Context;

// Says that a window of a later part of the program is not built yet,
// titled by the command's caption.
void NotAvailableYet(Context& ctx, const std::string& caption);

// A window's outer size and place, in twips of the screen.
class IWindowPlacement {
public:
    virtual ~IWindowPlacement() = default;
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    virtual void Move(double left, double top) = 0;
};

struct WindowPosition {
    double left = 0;
    double top = 0;
};

// The place that centres a window on the screen, slightly above the middle:
// left = screen width / 2 - width / 2, top = 0.97 x screen height / 2 -
// height / 2, both to whole twips.
WindowPosition CentrePosition(double screenWidth, double screenHeight, double width, double height);

// Moves the window to the centre position and ends any busy pointer.
void CentreForm(Context& ctx, IWindowPlacement& window);

}  // namespace vorn
