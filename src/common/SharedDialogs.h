#pragma once
// The rules of the shared dialogs that need no toolkit: the Print dialog's
// number of copies, the grid zoom dialog's options and the about box's texts.

#include <array>
#include <string>

namespace vorn {

// The copies typed in the Print dialog: the number when the text is numeric
// and greater than 0 ("2.5" gives 2.5), else 1.
double PrintCopiesFrom(const std::string& text);

// The zoom dialog's options in index order, and their captions.
inline constexpr std::array<double, 8> kZoomPercents = {80, 90, 100, 110, 120, 130, 150, 200};
inline constexpr std::array<const char*, 8> kZoomCaptions = {
    "80% ", "90%", "100% (normal)", "110%", "120%", "130%", "150%", "200%"};

// The option the dialog selects for a zoom: its own, or "100% (normal)" (2)
// for any value that has none.
int ZoomOptionIndex(double zoom);

// The about box's version line and notice.
std::string AboutVersionText();
std::string AboutNoticeText();

}  // namespace vorn
