#pragma once
// The font a grid window shows its cells in, taken from the chart font
// settings (the family and the size as the settings file holds them).

#include <QFont>
#include <string_view>

namespace vorn {

// How a window reads the size of the chart font.
enum class FontSizeRule {
    AsWritten,  // 8.5 stays 8.5
    Whole,      // the whole points below: 8.5 gives 8
    Rounded     // halves to even: 8.5 gives 8, 9.5 gives 10
};

// `base` with the family `family` (a blank one keeps the base's) and the
// size `size` read by `rule` (a size of 0 or less, or one too large to read,
// keeps the base's); bold and italic as given, never underlined or struck
// out.
QFont GridFontOf(QFont base, std::string_view family, std::string_view size,
                 FontSizeRule rule = FontSizeRule::AsWritten, bool bold = false,
                 bool italic = false);

}  // namespace vorn
