#pragma once
// The working parts of the chart selection's small dialogs: the finish date
// ("Chart Finish Date"), the name search ("Search Result") and the list
// chooser ("Viewing Options"). Their windows show these values and hand
// them every click.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

struct Context;

// ---- finish date ------------------------------------------------------------

// A finish date in either of its forms ("d/m/yy" or "dd/mm/yyyy") shown as
// "d/m/yy"; text that is not a date comes back trimmed.
std::string FinishDateText(std::string_view finishDate);

// The date the finish date dialog offers: FinishDate ("d/m/yy"), today's
// date when none was chosen yet (FinishDate then becomes it).
std::string OfferFinishDate(Context& ctx);

// OK of the finish date dialog with the typed text. False while the dialog
// stays up: the text is blank, or it is not a date typed day first (the
// message says how to type one). True: FinishDate ("d/m/yy") and
// FinishDateYMD are set and `shown` holds the date for the selection's box.
bool TakeFinishDate(Context& ctx, std::string_view typed, std::string& shown);

// Close of the finish date dialog: no finish date applies (FinishDate keeps
// its text, offered again next time). The selection's box shows "LATEST".
void DropFinishDate(Context& ctx);

// ---- name search ------------------------------------------------------------

inline const char* const kNoMoreMatches = "No more matches";

// The search of the name file for names that hold the text of the
// selection's name box (regardless of case), one match at a time, from the
// first record. It reads the name file's bytes the selection holds.
class NameSearch {
public:
    // The text sought is the name box trimmed and upper-cased.
    NameSearch(Context& ctx, std::string_view nameFileBytes, std::string_view nameBox);

    std::string CodeBox;  // Text1(0): the trimmed code of the match
    std::string NameBox;  // Text1(1): its trimmed name, or "No more matches"
    std::int16_t LastMatch = 0;

    // The first activation searches from record 1.
    void OnActivated();
    // Searches from StartRec: every record examined is the current one
    // (NameRec, ListPos); a match also sets DataFile.
    void FindNext();
    // "Find Next": on from the record after the match; after the last record
    // the search wraps to the first.
    void FindAfterMatch();
    // A match is shown.
    bool Found() const { return found_; }

private:
    Context& ctx_;
    std::string_view bytes_;
    std::string searchText_;
    std::int32_t startRec_ = 1;
    std::int32_t recTotal_ = 0;
    bool firstActivation_ = true;
    bool found_ = false;
};

// ---- list chooser -----------------------------------------------------------

struct ListChoice {
    std::string Text;         // title, " (Empty)" added for a list without entries
    std::int16_t ListNo = 1;  // 1 the name file, 2 to 11 lists A to K, 12 list Z
};

// The chooser's entries as it loads: the full list, the titles of lists A
// to K (the user's, from the user store) and the scan results; a list whose
// file is missing or 2 bytes long or shorter is marked " (Empty)".
std::vector<ListChoice> ListChoices(const Context& ctx);

// OK of the chooser: ListNo and ListTitle from the choice (the full list for
// a list number out of range), ListChosen set and ListPos 0; the selection
// loads the list when it is active again.
void ChooseList(Context& ctx, const ListChoice& choice, const ListChoice& first);

}  // namespace vorn
