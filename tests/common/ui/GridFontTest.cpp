// The grid windows' font from the chart font settings, under each window's
// reading of the size.
#include "common/ui/GridFont.h"

#include <gtest/gtest.h>

#include <string>

namespace vorn {
namespace {

TEST(GridFontOf, FamilyAndSizeUnderEachRule) {
    QFont base(QStringLiteral("Courier"), 11);
    base.setUnderline(true);
    base.setBold(true);
    struct Case {
        const char* family;
        const char* size;
        FontSizeRule rule;
        const char* wantFamily;
        double wantPoints;
    };
    const Case cases[] = {
        {"Arial", "8.5", FontSizeRule::AsWritten, "Arial", 8.5},
        {"Arial", "8.5", FontSizeRule::Whole, "Arial", 8},
        {"Arial", "8.5", FontSizeRule::Rounded, "Arial", 8},  // halves to even
        {"Arial", "9.5", FontSizeRule::Rounded, "Arial", 10},
        {"Arial", "9.9", FontSizeRule::Whole, "Arial", 9},
        {" Times ", "12", FontSizeRule::AsWritten, "Times", 12},  // the name trimmed
        {"", "10", FontSizeRule::AsWritten, "Courier", 10},       // a blank name keeps the base's
        {"  ", "10", FontSizeRule::Whole, "Courier", 10},
        // A size of 0 or less, none, or one too large to read keeps the base's.
        {"Arial", "0", FontSizeRule::AsWritten, "Arial", 11},
        {"Arial", "0.4", FontSizeRule::Whole, "Arial", 11},
        {"Arial", "0.5", FontSizeRule::Rounded, "Arial", 11},
        {"Arial", "-8", FontSizeRule::AsWritten, "Arial", 11},
        {"Arial", "abc", FontSizeRule::AsWritten, "Arial", 11},
        {"Arial", "", FontSizeRule::Rounded, "Arial", 11},
        {"Arial", "1e999", FontSizeRule::AsWritten, "Arial", 11},
        {"Arial", "1e999", FontSizeRule::Rounded, "Arial", 11},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.family) + "|" + k.size + "|" +
                     std::to_string(static_cast<int>(k.rule)));
        const QFont f = GridFontOf(base, k.family, k.size, k.rule);
        EXPECT_EQ(f.family().toStdString(), k.wantFamily);
        EXPECT_DOUBLE_EQ(f.pointSizeF(), k.wantPoints);
        // Plain unless asked: the base's bold and underline are dropped.
        EXPECT_FALSE(f.bold());
        EXPECT_FALSE(f.italic());
        EXPECT_FALSE(f.underline());
        EXPECT_FALSE(f.strikeOut());
    }
}

TEST(GridFontOf, BoldAndItalicAsGiven) {
    const QFont base(QStringLiteral("Courier"), 11);
    for (const bool bold : {false, true})
        for (const bool italic : {false, true}) {
            const QFont f = GridFontOf(base, "Arial", "9", FontSizeRule::AsWritten, bold, italic);
            EXPECT_EQ(f.bold(), bold);
            EXPECT_EQ(f.italic(), italic);
        }
}

}  // namespace
}  // namespace vorn
