#pragma once
// The chart font chosen with the print set-up: what the calling window must
// offer (the Print dialog and a font dialog over the printer's fonts) and the
// choice written to the settings file.

#include <functional>
#include <optional>
#include <string>

namespace vorn {

struct Context;

// The chart font chosen in a font dialog.
struct ChosenFont {
    std::string name;
    double size = 8;
    bool bold = false;
    bool italic = false;
};

// A font dialog as the fonts dialog asks for it: its title, the font it
// starts on, and either the printer's fonts (scalable ones only, sizes held
// to minSize..maxSize) or every font at any size.
struct FontChoice {
    std::string title;
    std::optional<ChosenFont> start;
    bool printerFonts = true;
    int minSize = 0, maxSize = 0;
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
    // The window's font dialog as `choice` asks; nothing when it fails or is
    // cancelled.
    virtual std::optional<ChosenFont> ChooseFont(const FontChoice& choice) {
        return ChoosePrinterFont(choice.minSize, choice.maxSize);
    }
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

// The print set-up of a printed list: the Print dialog (its Close prints
// nothing), then, only when the trimmed chart font is empty, the font dialog
// over the printer's fonts (5 to 12 points), whose choice becomes the chart
// font and is written under "Chart Fonts" (with the scale font too when
// `writeScaleFont`); a cancelled font dialog keeps the font and prints
// nothing. True when the list is to be printed.
bool ConfirmListPrint(Context& ctx, IPrintSetupHost& host, bool writeScaleFont);

}  // namespace vorn
