/*
 * Holds the multi-oscillator window's name table, splits the stored set strings into fields and
 * panel names, and carries the set-up dialog's state. Open fills both sets' five boxes from the
 * settings and clears the chosen box and the changed flag. Clicks and typing then mark the sets
 * changed, so that BeforeClose writes them back through SaveMOSets.
 */
#include "oscillators/MultiOscSets.h"

#include <algorithm>

#include "platform/Text.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

// "None" marks an empty box: the list offers it first, Open shows it for a blank field, and
// MultiOscPanels skips it.
constexpr std::string_view kNone = "None";
constexpr std::size_t kMaxFields = 20;

// The dialog lists these in this order after "None"; the two stochastics share the code STO and
// differ only by Slow, which the others leave unset.
constexpr MultiOscName kNames[] = {
    {"Directional Movement", "DM", {}},
    {"Coppock", "COP", {}},
    {"Elder Ray", "ERY", {}},
    {"FX", "FX", {}},
    {"Jones Holy Grail", "JHG", {}},
    {"OBV", "OBV", {}},
    {"MACD", "MACD", {}},
    {"Momentum", "MOM", {}},
    {"ROC", "ROC", {}},
    {"ROC and FX", "R/F", {}},
    {"RMX", "RMX", {}},
    {"RSI", "RSI", {}},
    {"Stochastic (Fast)", "STO", false},
    {"Stochastic (Slow)", "STO", true},
    {"Volatility", "VTY", {}},
    {"Williams %R", "WMS", {}},
};

}  // namespace

std::string MultiOscKey(int set) {
    return "Multi-Osc " + std::to_string(set);
}

std::span<const MultiOscName> MultiOscNames() {
    return kNames;
}

const MultiOscName* FindMultiOscName(std::string_view name) {
    const auto it = std::find_if(std::begin(kNames), std::end(kNames),
                                 [&](const MultiOscName& n) { return n.Name == name; });
    return it == std::end(kNames) ? nullptr : &*it;
}

std::vector<std::string> MultiOscFields(std::string_view stored) {
    if (Trim(stored).empty()) return {};
    std::vector<std::string> fields = Split(stored, ',');
    // Fields past the 20th are dropped; the panels and the boxes read only the first five.
    if (fields.size() > kMaxFields) fields.resize(kMaxFields);
    return fields;
}

std::vector<std::string> MultiOscPanels(std::string_view stored) {
    std::vector<std::string> names;
    const std::vector<std::string> fields = MultiOscFields(stored);
    for (std::size_t i = 0; i < fields.size() && i < MultiOscSetup::kBoxes; ++i) {
        std::string name = Trim(fields[i]);
        if (!name.empty() && name != kNone) names.push_back(std::move(name));
    }
    return names;
}

std::vector<std::string> MultiOscSetup::ListEntries() {
    std::vector<std::string> entries{std::string(kNone)};
    for (const MultiOscName& n : kNames) entries.emplace_back(n.Name);
    return entries;
}

void MultiOscSetup::Open(const Context& ctx) {
    for (int set = 1; set <= 2; ++set) {
        const std::vector<std::string> fields =
            MultiOscFields(GetSetting(ctx, MultiOscKey(set), ""));
        auto& boxes = Boxes[static_cast<std::size_t>(set - 1)];
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            const std::string field = k < fields.size() ? Trim(fields[k]) : std::string();
            // A missing or blank field shows as "None": stored "RSI,,MACD" fills the boxes with
            // RSI, None, MACD, None, None.
            boxes[k] = field.empty() ? std::string(kNone) : field;
        }
    }
    EditColumn = 0;
    EditRow = 0;
    SetsChanged = false;
}

void MultiOscSetup::BoxClicked(int column, int row) {
    EditColumn = column;
    EditRow = row;
    // A click alone counts as a change, so closing after it saves even when no name was put in.
    SetsChanged = true;
}

void MultiOscSetup::BoxTyped(int column, int row, const std::string& text) {
    Boxes.at(static_cast<std::size_t>(column - 1)).at(static_cast<std::size_t>(row)) = text;
    SetsChanged = true;
}

bool MultiOscSetup::ListDoubleClicked(const std::string& entry) {
    // EditColumn stays 0 until a box is clicked, so a double click before then changes nothing.
    if (EditColumn != 1 && EditColumn != 2) return false;
    Boxes[static_cast<std::size_t>(EditColumn - 1)].at(static_cast<std::size_t>(EditRow)) = entry;
    return true;
}

void MultiOscSetup::BeforeClose(Context& ctx) {
    if (!SetsChanged) return;
    SaveMOSets(ctx);
    SetsChanged = false;
}

void MultiOscSetup::SaveMOSets(Context& ctx) const {
    for (int set = 1; set <= 2; ++set) {
        const auto& boxes = Boxes[static_cast<std::size_t>(set - 1)];
        std::string text = Trim(boxes[0]);
        // Each set is stored as five comma-joined fields, "None" boxes included: RSI, None, MACD,
        // None, None become "RSI,None,MACD,None,None".
        for (std::size_t k = 1; k < boxes.size(); ++k) text += "," + Trim(boxes[k]);
        SaveSetting(ctx, MultiOscKey(set), Trim(text));
    }
}

}  // namespace vorn
