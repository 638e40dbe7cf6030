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

    FontSample Label8;   // font 1
    FontSample Label10;  // font 2
    // "List all fonts available" is chosen (else only the printer's fonts).
    bool ListAllFonts = false;

    // Runs after a sample changed.
    std::function<void()> onChanged;
    // Closes the window.
    std::function<void()> close;

    void Form_Load();
    void Option1_Click() { ListAllFonts = true; }   // "List all fonts available"
    void Option2_Click() { ListAllFonts = false; }  // "List only fonts supported by your printer"
    void Command1_Click();                          // "Select Font 1"
    void Command2_Click();                          // "Select Font 2"
    void Command3_Click();                          // "SAVE"
    void Command4_Click();                          // "Close"
    void Form_Unload();

private:
    void Leave();
    void Changed() const;

    Context& ctx_;
    IPrintSetupHost& host_;
};

}  // namespace vorn
