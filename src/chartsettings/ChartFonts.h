#pragma once
// The chart fonts dialog ("Fonts Selection"): font 1, the standard text of
// charts and printouts (CFont at CFontSize), and font 2, the small text
// (SFont at SFontSize), each picked in the font dialog. A pick takes effect
// at once; SAVE writes both to "Chart Fonts". Opened from the chart window
// (FontsFromMain false) its SAVE and Close have the chart drawn again.

#include <functional>
#include <string>

namespace vorn {

struct Context;
class IPrintSetupHost;

// A sample label: the font's name written in that font at that size.
struct FontSample {
    std::string caption;
    std::string fontName;
    double size = 0;
};

class ChartFontsDialog {
public:
    static constexpr int kHelpTopic = 700;

    ChartFontsDialog(Context& ctx, IPrintSetupHost& host);

    FontSample Font1Sample;  // font 1
    FontSample Font2Sample;  // font 2
    // "List all fonts available" is chosen (else only the printer's fonts).
    bool ListAllFonts = false;

    // Runs after a sample changed.
    std::function<void()> onChanged;
    // Closes the window.
    std::function<void()> close;

    void Open();
    // "List all fonts available" / "List only fonts supported by your printer".
    void ListAllFontsChosen() { ListAllFonts = true; }
    void ListPrinterFontsChosen() { ListAllFonts = false; }
    void SelectFont1();  // "Select Font 1"
    void SelectFont2();  // "Select Font 2"
    void Save();         // "SAVE"
    void Cancel();       // "Close"
    void OnClosed();

private:
    void Leave();
    void Changed() const;

    Context& ctx_;
    IPrintSetupHost& host_;
};

}  // namespace vorn
