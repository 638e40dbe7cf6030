#pragma once
// The code selection's list of codes and the choices made in it. The name
// file is read once, when the selection opens; clicks and typed codes work
// on that copy.

#include <string>
#include <string_view>

namespace vorn {

struct Context;

class CodeSelection {
public:
    // Reads the name file of ChtData; a missing file gives no entries and is
    // not created. NameCount = the number of records.
    explicit CodeSelection(Context& ctx);

    int Count() const { return count_; }
    // Entry `index` (from 0): the code of name record index + 1 as stored,
    // six characters.
    std::string Code(int index) const;

    // What the window shows of the chosen security.
    struct Labels {
        std::string name;      // the 35-character name
        std::string fileName;  // the code without trailing blanks and ".WDT"
    };

    // Choosing entry `index`: CurCode = its trimmed code, DataFile = its price
    // file in ChtData, NameRec = its record; the entry is remembered.
    Labels Choose(int index);
    int Chosen() const { return chosen_; }

    // Enter in the code box: the typed code is looked up (FindCode's rules and
    // message). Found: its entry is chosen as by a click and `index` is it.
    // Not found: DataFile is "", nothing is chosen, index is -1 and there are
    // no labels.
    struct Typed {
        int index = -1;
        bool found = false;
        Labels labels;
    };
    Typed Enter(std::string_view typed);

private:
    Context& ctx_;
    std::string bytes_;
    int count_ = 0;
    int chosen_ = 0;
};

}  // namespace vorn
