#pragma once
// Window operations shared by every area. The windows implement the small
// interfaces below; the procedures here hold the logic.

#include <functional>
#include <optional>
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

// The chart font chosen in a font dialog.
struct ChosenFont {
    std::string name;
    double size = 8;
    bool bold = false;
    bool italic = false;
};

// What the print set-up with font choice needs of the calling window.
class IPrintSetupHost {
public:
    virtual ~IPrintSetupHost() = default;
    // Shows the Print dialog modally; it leaves PrintCopies, PrintRange and
    // CancelRequested.
    virtual void ShowPrintDialog() = 0;
    // The window's font dialog over the printer's fonts, sizes limited to
    // minSize..maxSize. Nothing when it fails or is cancelled.
    virtual std::optional<ChosenFont> ChoosePrinterFont(int minSize, int maxSize) = 0;
};

// IPrintSetupHost over two functions; an empty one shows no dialog / chooses
// no font.
class PrintSetupFunctions : public IPrintSetupHost {
public:
    std::function<void()> printDialog;
    std::function<std::optional<ChosenFont>(int minSize, int maxSize)> printerFont;

    void ShowPrintDialog() override {
        if (printDialog) printDialog();
    }
    std::optional<ChosenFont> ChoosePrinterFont(int minSize, int maxSize) override {
        return printerFont ? printerFont(minSize, maxSize) : std::nullopt;
    }
};

// The print set-up of the snapshot window: the Print dialog, then, only when
// no chart font is set, the font dialog; the chosen font becomes the chart
// font and the fonts are written under "Chart Fonts". A failed or cancelled
// font dialog sets CancelRequested and writes nothing.
void SelectChartFont(Context& ctx, IPrintSetupHost& host);

}  // namespace vorn
