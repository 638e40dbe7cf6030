#pragma once
// The rules of the update list window (INUpList, "Download Update List"):
// the lines it saves to "Update.Lst", the download options it stores under
// "UpdateAll " and "NoWarrants", and its cell and menu checks.

#include <optional>
#include <string>
#include <vector>

namespace vorn {

struct Context;
struct MasterCodes;
struct MasterIndex;

// One grid row as typed.
struct UpdateListRow {
    std::string code, category, name;
};

// The list's lines, each ended by CR LF: "CODE,cat,name" with the code
// trimmed and upper-cased, the category trimmed ("0" when its numeric value
// is below 0 or above 99, empty when empty) and the name trimmed; rows with
// an empty code are left out; nothing is sorted and duplicates stay.
std::string UpdateListText(const std::vector<UpdateListRow>& rows);

// True when any row has a code that is not blank.
bool ListHoldsStocks(const std::vector<UpdateListRow>& rows);

enum class UpdateListSave {
    Written,  // "Update.Lst" holds the rows; the previous list is "Update.Bak"
    NoCodes,  // no code listed: no "Update.Lst"; the previous list is "Update.Bak"
    Failed    // the new list could not be written: reported; "Update.Lst" as it was
};

// Saves the rows: the new list goes to a flushed work file first; only once
// it is whole is the old "Update.Bak" deleted, the current list kept as
// "Update.Bak" and the work file renamed over "Update.Lst". With no code
// listed the current list becomes "Update.Bak" and nothing is written.
UpdateListSave SaveUpdateListFile(Context& ctx, const std::vector<UpdateListRow>& rows);

// The three download options.
enum class UpdateOption { All = 0, Listed = 1, AllButWarrants = 2 };
// The option the settings stand for: UpdateAll off gives Listed; else
// NoWarrants on gives AllButWarrants; else All.
UpdateOption OptionOfSettings(bool updateAll, bool noWarrants);
// Sets UpdateAll and NoWarrants for an option.
void ApplyUpdateOption(Context& ctx, UpdateOption option);
// Writes "UpdateAll " then "NoWarrants" ("True" or "False") for an option.
void WriteUpdateOption(Context& ctx, UpdateOption option);

inline const char* const kNoStocksListedMessage =
    "You have selected the option to update only stocks the stocks listed, but THERE ARE NO "
    "STOCKS LISTED. Your option will be reset to update All Stocks.";
// The notice on choosing "Update ONLY the stocks listed below".
std::string OnlyListedNotice();

// A category cell's text accepted: its leading number from 0 to 99.
bool CategoryAccepted(const std::string& text);
// A category as loaded from the list: a number without leading zeros, other
// text as it is.
std::string LoadedCategory(const std::string& field);
// A master-list category for the CAT. cell: its number without leading
// zeros, empty when empty.
std::string CategoryCell(const std::string& masterCategory);

// "Add Row/s": the number of rows to add for an answer, 1 to 200; nothing
// for anything else.
std::optional<int> RowsToAdd(const std::string& answer);
// The "Cols" box: nothing for a text that is not numeric; its value when it
// is 1 to 9; 1 for any other number.
std::optional<int> ListColumnsOf(const std::string& text);
// The delete question for rows first..last.
std::string UpdateListDeleteQuestion(int first, int last);

// The start record for a code chosen in the codes list: the record of the
// first code with its initial letter, record 1 for a code that does not
// start with a letter.
int ChosenStartRecord(const MasterCodes& codes, const std::string& code);

}  // namespace vorn
