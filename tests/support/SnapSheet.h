#pragma once
// A snapshot sheet held in memory: rows of nine texts and the move cell's
// colour of each row.

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "details/Snapshot.h"

namespace vorn::test {

class SnapSheet : public ISnapSheet {
public:
    SnapSheet() = default;
    SnapSheet(std::initializer_list<SnapRow> rows) {
        for (const SnapRow& r : rows) {
            auto& row = cells.emplace_back();
            row[0] = r.code;
            row[1] = r.type;
        }
        colours.assign(cells.size(), 0);
    }
    int RowCount() const override { return static_cast<int>(cells.size()); }
    std::string Text(int row, int col) const override {
        return cells[size_t(row - 1)][size_t(col - 1)];
    }
    void SetText(int row, int col, const std::string& text) override {
        cells[size_t(row - 1)][size_t(col - 1)] = text;
    }
    void SetMoveColour(int row, Colour colour) override { colours[size_t(row - 1)] = colour; }

    std::vector<std::array<std::string, kSnapColumns>> cells;
    std::vector<Colour> colours;
};

}  // namespace vorn::test
