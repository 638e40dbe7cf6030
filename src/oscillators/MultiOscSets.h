#pragma once
// The two oscillator sets of the multi-oscillator window: their stored form
// (the user store's "Multi-Osc 1" and "Multi-Osc 2", display names joined by
// ","), the display names the window knows, and the set-up dialog's work.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

struct Context;

// The user store's value of set 1 or 2.
std::string MultiOscKey(int set);

// One display name of a set and what it draws: the oscillator code, and for
// the two stochastics whether it is the slow one.
struct MultiOscName {
    std::string_view Name;
    std::string_view Code;
    std::optional<bool> Slow;
};

// The display names in the order the set-up dialog lists them (after
// "None").
std::span<const MultiOscName> MultiOscNames();
// The entry of a name, matched exactly (case and all); null for any other.
const MultiOscName* FindMultiOscName(std::string_view name);

// The fields of a stored set, as typed (not trimmed): every "," starts the
// next field; at most the first 20 are kept. None for a value that is blank.
std::vector<std::string> MultiOscFields(std::string_view stored);

// The panels a stored set asks for: its first five fields, trimmed, less the
// empty ones and "None" (exact case).
std::vector<std::string> MultiOscPanels(std::string_view stored);

// The set-up dialog ("MultiOsc Setup"): five boxes per set and the list of
// names. A box is chosen by a click; a double click on the list puts the
// name into it. Closing saves both sets once a box was clicked or typed into.
class MultiOscSetup {
public:
    static constexpr int kBoxes = 5;
    // The list: "None" and the display names.
    static std::vector<std::string> ListEntries();

    // Fills the boxes from the stored sets ("None" for a missing field).
    void Open(const Context& ctx);
    // A click on box `row` (0 to 4) of set `column` (1 or 2).
    void BoxClicked(int column, int row);
    // Typing in a box: its text as it now stands.
    void BoxTyped(int column, int row, const std::string& text);
    // A double click on a list entry: the box chosen last takes it; false,
    // with nothing changed, before any box was chosen.
    bool ListDoubleClicked(const std::string& entry);
    // Closing: saves both sets when a box was clicked or typed into.
    void BeforeClose(Context& ctx);
    // Writes both sets as five fields each, the boxes' texts trimmed.
    void SaveMOSets(Context& ctx) const;

    // Text1 (set 1) and Text2 (set 2).
    std::array<std::array<std::string, kBoxes>, 2> Boxes;
    int EditColumn = 0;  // 0 until a box is clicked, then 1 or 2
    int EditRow = 0;
    bool SetsChanged = false;
};

}  // namespace vorn
