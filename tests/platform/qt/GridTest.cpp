// The grid control: 1-based cells, edits that can be refused, sorting,
// columns that show their texts whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <functional>

#include "platform/Errors.h"
#include "platform/qt/Grid.h"
#include "platform/qt/QtConvert.h"
#include "support/qt/GridChecks.h"
#include "support/qt/GridEdit.h"

namespace vorn {
namespace {

TEST(Grid, CellsAreOneBasedWithHeadingsAtZero) {
    Grid g;
    g.SetCols(3);
    g.SetRows(2);
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 3);
    g.SetText(1, 1, "first");
    g.SetText(2, 3, " last \xE9 ");
    g.SetText(0, 2, "Date");
    EXPECT_EQ(g.Text(1, 1), "first");
    EXPECT_EQ(g.Text(2, 3), " last \xE9 ");
    EXPECT_EQ(g.Text(0, 2), "Date");
    EXPECT_EQ(g.item(1, 2)->text(), QString::fromUtf8(" last \xC3\xA9 "));  // Qt's 0-based view
    EXPECT_EQ(g.Text(2, 2), "");                                            // never written
    EXPECT_EQ(g.Text(3, 1), "");                                            // outside
    EXPECT_THROW(g.SetText(3, 1, "x"), VbError);

    g.SetColWidthTwips(2, 1800);
    EXPECT_DOUBLE_EQ(g.ColWidthTwips(2), 1800);
    const int px = g.columnWidth(1);
    g.SetZoom(200);
    EXPECT_DOUBLE_EQ(g.ColWidthTwips(2), 1800);  // widths are kept at 100 %
    EXPECT_NEAR(g.columnWidth(1), 2 * px, 1);

    g.SetRows(5);
    g.SelectRange(2, 1, 4, 2);
    const auto sel = g.Selection();
    EXPECT_EQ(sel.top, 2);
    EXPECT_EQ(sel.left, 1);
    EXPECT_EQ(sel.bottom, 4);
    EXPECT_EQ(sel.right, 2);
    EXPECT_EQ(g.SelectedRows(), (std::vector<int>{2, 3, 4}));
    g.SetActiveCell(5, 3);
    EXPECT_EQ(g.ActiveRow(), 5);
    EXPECT_EQ(g.ActiveCol(), 3);

    g.DeleteRows(1, 1);
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.Text(1, 3), " last \xE9 ");
}

using test::EditCell;

TEST(Grid, EndOfEditCanRefuseTheEdit) {
    Grid g;
    g.SetCols(2);
    g.SetRows(1);
    g.SetText(1, 1, "1.5");
    g.SetText(1, 2, "old");
    std::vector<std::string> seen;
    g.onEndEdit = [&](int row, int col, const std::string& text) {
        seen.push_back(std::to_string(row) + "," + std::to_string(col) + ":" + text);
        if (col == 2) g.CancelEdit();
        return col == 1 && text != "abc";
    };
    EditCell(g, 1, 1, QStringLiteral("2.75"));
    EXPECT_EQ(g.Text(1, 1), "2.75");
    EditCell(g, 1, 1, QStringLiteral("abc"));
    EXPECT_EQ(g.Text(1, 1), "2.75");  // refused: the old text stays
    EditCell(g, 1, 2, QStringLiteral("new"));
    EXPECT_EQ(g.Text(1, 2), "old");
    EXPECT_EQ(seen, (std::vector<std::string>{"1,1:2.75", "1,1:abc", "1,2:new"}));

    g.SetText(1, 2, "by program");  // not an edit of the user
    EXPECT_EQ(seen.size(), 3u);
}

TEST(Grid, RefusedEditStaysInEditingWithTheTypedText) {
    Grid g;
    g.SetCols(1);
    g.SetRows(2);
    g.SetText(1, 1, "10");
    g.resize(300, 200);
    g.show();
    g.onEndEdit = [](int, int, const std::string& text) { return text != "bad"; };
    g.SetActiveCell(1, 1);
    EditCell(g, 1, 1, QStringLiteral("bad"));
    QApplication::processEvents();
    EXPECT_TRUE(g.IsEditing());
    auto* line = g.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("bad"));
    EXPECT_EQ(g.Text(1, 1), "10");
    g.CancelEdit();
    QApplication::processEvents();
    EXPECT_FALSE(g.IsEditing());
    EXPECT_EQ(g.Text(1, 1), "10");
}

TEST(Grid, SortsRowsByAColumn) {
    Grid g;
    g.SetCols(2);
    g.SetRows(5);
    const char* rows[][2] = {{"20240105", "10"},
                             {"20231231", "9"},
                             {"20240101", "-2.5"},
                             {"20231231", "100"},
                             {"", " 3"}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c) g.SetText(r + 1, c + 1, rows[r][c]);

    g.Sort(1);  // by text, stable
    std::vector<std::string> col2;
    for (int r = 1; r <= 5; ++r) col2.push_back(g.Text(r, 2));
    EXPECT_EQ(col2, (std::vector<std::string>{" 3", "9", "100", "-2.5", "10"}));

    g.Sort(2, true, Grid::SortAs::Number);
    col2.clear();
    for (int r = 1; r <= 5; ++r) col2.push_back(g.Text(r, 2));
    EXPECT_EQ(col2, (std::vector<std::string>{"-2.5", " 3", "9", "10", "100"}));
    EXPECT_EQ(g.Text(1, 1), "20240101");  // rows move whole

    g.Sort(2, false, Grid::SortAs::Number);
    EXPECT_EQ(g.Text(1, 2), "100");
    EXPECT_EQ(g.Text(5, 2), "-2.5");
}

// Columns narrower than their texts in the font shown are shown as wide as
// the texts, whatever font the grid, a cell or the headings take; the widths
// set or dragged stay the user's own.
TEST(Grid, ColumnsShowTheirHeadingsAndTextsWhole) {
    Grid g;
    g.setObjectName(QStringLiteral("grid"));
    g.resize(900, 300);
    g.SetCols(3);
    g.SetRows(2);
    g.SetGridFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    const char* const headings[] = {"Code", "Williams %R", "Momentum"};
    const char* const texts[] = {"DCRWL", "Cut OB UP", "OB"};
    for (int c = 1; c <= 3; ++c) {
        g.SetColWidthTwips(c, 300);
        g.SetText(0, c, headings[c - 1]);
        g.SetText(1, c, texts[c - 1]);
    }
    g.SetText(2, 1, "A");
    EXPECT_TRUE(test::TextsWhole(g));
    auto ownWidths = [&g] {
        return std::vector<double>{g.ColWidthTwips(1), g.ColWidthTwips(2), g.ColWidthTwips(3)};
    };
    EXPECT_EQ(ownWidths(), (std::vector<double>{300, 300, 300}));

    // A column's own width wider than its texts is shown as it is.
    g.SetColWidthTwips(3, 3000);
    QApplication::processEvents();
    EXPECT_EQ(g.columnWidth(2), TwipsToPixelsX(3000));

    int narrow = 0;  // the narrowest the header lets a drag make a column
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"a cell in a larger font of its own",
         [&] { g.item(0, 0)->setFont(QFont(QStringLiteral("DejaVu Sans"), 20)); }},
        {"headings in a larger font",
         [&] { g.horizontalHeader()->setFont(QFont(QStringLiteral("DejaVu Sans"), 16)); }},
        {"a column dragged narrower than its texts",
         [&] {
             narrow = g.horizontalHeader()->minimumSectionSize();
             g.horizontalHeader()->resizeSection(1, narrow);
         }},
        {"a larger display scale", [&] { g.SetZoom(150); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        EXPECT_TRUE(test::TextsWhole(g));
    }
    // The drag set the column's own width; the others kept theirs.
    EXPECT_EQ(ownWidths(), (std::vector<double>{300, PixelsToTwipsX(narrow), 3000}));

    // Without its widest text the column needs less.
    const int wide = g.columnWidth(0);
    g.DeleteRows(1, 1);
    EXPECT_TRUE(test::TextsWhole(g));
    EXPECT_LT(g.columnWidth(0), wide);

    // A heading that wraps needs only its widest word's width.
    g.WrapHeadings(2);
    EXPECT_TRUE(test::TextsWhole(g));
    QFont bold = g.horizontalHeader()->font();
    bold.setBold(true);
    EXPECT_LT(g.columnWidth(1), QFontMetrics(bold).horizontalAdvance(QStringLiteral("Williams %R")));
}

// The widths follow every kind of change of the texts as a grid measured
// afresh shows them: cells written wider or narrower, rows added, deleted and
// sorted, and the grid emptied.
TEST(Grid, ColumnWidthsFollowEachChangeOfTheTexts) {
    auto start = [](Grid& g, int rows) {
        g.SetCols(2);
        g.SetRows(rows);
        g.SetGridFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        g.SetDefaultColWidthTwips(150);
    };
    auto widths = [](const Grid& g) {
        QApplication::processEvents();
        return std::vector<int>{g.columnWidth(0), g.columnWidth(1)};
    };
    Grid g;
    start(g, 200);
    for (int r = 1; r <= 200; ++r) {
        g.SetText(r, 1, std::to_string(r));
        g.SetText(r, 2, std::string(static_cast<size_t>(1 + r % 7), 'W'));
    }
    // A grid of the same texts, all written at once.
    auto afresh = [&] {
        Grid h;
        start(h, g.Rows());
        for (int r = 1; r <= g.Rows(); ++r)
            for (int c = 1; c <= 2; ++c) h.SetText(r, c, g.Text(r, c));
        return widths(h);
    };
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"a cell written wider", [&] { g.SetText(150, 2, std::string(12, 'W')); }},
        {"rows added above the widest", [&] { g.insertRow(0); }},
        {"the widest, a row lower now, written narrower", [&] { g.SetText(151, 2, "W"); }},
        {"a cell of a new row written wider", [&] { g.SetText(1, 1, "123456789"); }},
        {"rows deleted below the widest", [&] { g.DeleteRows(100, 120); }},
        {"the widest row deleted", [&] { g.DeleteRows(1, 1); }},
        {"a cell written wider again", [&] { g.SetText(40, 1, "1234567"); }},
        {"sorted", [&] { g.Sort(1, true, Grid::SortAs::Number); }},
        {"the widest written narrower after the sort", [&] {
             for (int r = 1; r <= g.Rows(); ++r)
                 if (g.Text(r, 1) == "1234567") g.SetText(r, 1, "1");
         }},
        {"a range cleared", [&] { g.ClearRange(1, 2, g.Rows(), 2); }},
        {"emptied", [&] { g.SetRows(0); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        EXPECT_EQ(widths(g), afresh());
        EXPECT_TRUE(test::TextsWhole(g));
    }
}

}  // namespace
}  // namespace vorn
