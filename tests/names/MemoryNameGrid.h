/*
 * Implements INameGrid over a vector of rows so the name procedures can be tested without a
 * window. Data rows count from 1, with row 0 the heading row; columns count from 1 as well, and
 * SelectCell only records the last cell chosen.
 */
#pragma once
// The name grid as rows in memory, for the procedures' tests.

#include <algorithm>
#include <vector>

#include "names/NameRows.h"

namespace vorn::test {

struct MemoryNameGrid : INameGrid {
    std::vector<NameGridRow> rows;
    int selRow = 0, selCol = 0;

    int RowCount() const override { return int(rows.size()); }
    std::string Text(int row, int col) const override {
        if (row == 0) return kNameHeadings[size_t(col - 1)];
        return rows[size_t(row - 1)].Cell(col);
    }
    void SetText(int row, int col, const std::string& text) override {
        rows[size_t(row - 1)].Cell(col) = text;
    }
    void ReadRow(int row, NameGridRow& out) const override { out = rows[size_t(row - 1)]; }
    void DeleteRows(int first, int last) override {
        // Erases rows first to last inclusive, clamping last to the row count; first 2 and last 4
        // remove rows[1] to rows[3].
        rows.erase(rows.begin() + (first - 1), rows.begin() + std::min<int>(last, RowCount()));
    }
    void Refill(const std::vector<NameGridRow>& r) override { rows = r; }
    void SelectCell(int row, int col) override {
        selRow = row;
        selCol = col;
    }

    // Codes of the rows, in order.
    std::vector<std::string> Codes() const {
        std::vector<std::string> out;
        for (const NameGridRow& r : rows) out.push_back(r.Cell(namecol::Code));
        return out;
    }
};

}  // namespace vorn::test
