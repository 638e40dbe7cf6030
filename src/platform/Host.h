#pragma once
// What procedures need of the running program and its screen besides files
// and messages.

#include <string>

namespace vorn {

class IHost {
public:
    virtual ~IHost() = default;
    // Screen size in twips (15 twips are one pixel at 96 dpi).
    virtual double ScreenWidthTwips() const = 0;
    virtual double ScreenHeightTwips() const = 0;
    // The screen's free area in twips: the screen less the desktop's own
    // bars (task bar, panels). The screen size where there are none.
    virtual double WorkAreaWidthTwips() const { return ScreenWidthTwips(); }
    virtual double WorkAreaHeightTwips() const { return ScreenHeightTwips(); }
    // Lets pending window events run (the old DoEvents).
    virtual void DoEvents() = 0;
    // Opens topic `topic` of the help pages (help file name as the program names it).
    virtual void ShowHelp(const std::string& helpFile, int topic) = 0;
};

}  // namespace vorn
