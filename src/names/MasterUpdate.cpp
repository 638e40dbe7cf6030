/*
 * Fills a name grid's cells from the master list. UpdateNamesFromMaster reads the index and the
 * list once, then for each row reads its trimmed cells, finds the code's start record, looks the
 * code up, and lets WriteRow apply the keep rules item by item. The busy pointer is cleared on
 * every exit, and failures other than EndProgram end in one message.
 */
#include "names/MasterUpdate.h"

#include <cstdio>
#include <exception>

#include "common/Context.h"
#include "names/MasterList.h"
#include "names/NameGrid.h"
#include "names/NameRows.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

namespace {

double NumberOf(const std::string& text) {
    try {
        return Val(text);
    } catch (const std::exception&) {
        return 0;  // beyond any number counts as no number
    }
}

// "#0": the whole number without leading zeros; a text that is no number as it is.
std::string CategoryText(const std::string& master) {
    const std::string t = Trim(master);
    if (!IsNumeric(t)) return t;
    char buf[32];
    // For example, '07' gives '7', and '2.5' gives 2, since rounding is half to even.
    std::snprintf(buf, sizeof buf, "%.0f", RoundHalfEven(NumberOf(t)));
    return buf;
}

// "000": at least three digits.
std::string ClassText(const std::string& master) {
    const std::string t = Trim(master);
    if (!IsNumeric(t)) return t;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%03.0f", RoundHalfEven(NumberOf(t)));
    return buf;
}

struct RowCells {
    std::string code, type, category, industryClass, name, details;
};

RowCells ReadCells(const INameGrid& grid, int r) {
    RowCells c;
    c.code = UCase(Trim(grid.Text(r, namecol::Code)));
    c.type = Trim(grid.Text(r, namecol::Type));
    c.category = Trim(grid.Text(r, namecol::Cat));
    c.industryClass = Trim(grid.Text(r, namecol::Class));
    c.name = Trim(grid.Text(r, namecol::Name));
    c.details = Trim(grid.Text(r, namecol::Details));
    return c;
}

void WriteRow(INameGrid& grid, int r, const RowCells& cell, const MasterName& m,
              const MasterKeep& k) {
    // An item is written only when the master has a value and the item is either not kept or its
    // cell is empty. Type and class count only as numbers above 0, so a master class of '000' is
    // never written. After a failed lookup every value is empty, so the row stays as it was.
    const bool typeGiven = NumberOf(m.recType) > 0;
    if (typeGiven && (!k.keep[0] || NumberOf(cell.type) == 0))
        grid.SetText(r, namecol::Type, Trim(m.recType));
    if (!Trim(m.category).empty() && (!k.keep[1] || cell.category.empty()))
        grid.SetText(r, namecol::Cat, CategoryText(m.category));
    if (NumberOf(m.industryClass) > 0 && (!k.keep[2] || cell.industryClass.empty()))
        grid.SetText(r, namecol::Class, ClassText(m.industryClass));
    if (!m.name.empty() && (!k.keep[3] || cell.name.empty()))
        grid.SetText(r, namecol::Name, m.name);
    if (!m.details.empty() && (!k.keep[4] || cell.details.empty()))
        grid.SetText(r, namecol::Details, m.details);
}

}  // namespace

std::string MasterKeep::KeepMask() const {
    std::string mask;
    for (bool b : keep) mask += b ? '1' : '0';
    return mask;
}

std::string NoMasterListText(const Context& ctx, const std::string& missingFile) {
    return "There is no master list (" + missingFile + ") in " + ctx.shell.System + "folder " +
           "Either download a current file from the VORN web page or ring VORN ";
}

MasterUpdateEnd UpdateNamesFromMaster(Context& ctx, INameGrid& grid, const MasterKeep& keep) {
    struct BusyPointer {
        Context& ctx;
        explicit BusyPointer(Context& c) : ctx(c) {}
        // Clears the busy pointer on every way out once it has been set, exceptions included.
        ~BusyPointer() { ctx.busy().SetBusy(false); }
    };
    auto problem = [&] {
        grid.HideProgress();
        ctx.busy().SetBusy(false);
        ctx.messages().MsgBox("There is a problem with the Master list", mb::OKOnly,
                              std::string("Master List"));
        return MasterUpdateEnd::Problem;
    };

    const MasterIndex index = ReadMasterIndex(ctx);
    // The index is read before anything is shown busy; more than 26 parts ends the run as a
    // problem.
    if (index.extraParts) return problem();

    ctx.busy().SetBusy(true);
    BusyPointer pointer(ctx);
    MasterListMissing why = MasterListMissing::None;
    const std::optional<MasterList> list = ReadMasterList(ctx, &why);
    if (!list) {
        // The pointer is freed before the message box, so it is not busy while the user reads.
        ctx.busy().SetBusy(false);
        ctx.messages().MsgBox(NoMasterListText(ctx, MissingFileName(why)), mb::OKOnly,
                              std::string("VORN Master List"));
        return MasterUpdateEnd::NoMasterList;
    }

    const int rows = grid.RowCount();
    if (rows < 1) return MasterUpdateEnd::Done;
    try {
        grid.ShowProgress(1, rows);
        for (int r = 1; r <= rows; ++r) {
            grid.SetProgress(r);
            const RowCells cell = ReadCells(grid, r);
            if (cell.code.empty()) continue;
            // With every item kept and every cell filled, the lookup is skipped.
            if (keep.All() && !cell.type.empty() && !cell.category.empty() &&
                !cell.industryClass.empty() && !cell.name.empty() && !cell.details.empty())
                continue;
            const int start = StartRecordOf(index, cell.code);
            // A letter without an index start skips the row; without an index file, every code
            // beginning with a letter is skipped.
            if (start == 0) continue;
            std::string code = cell.code;
            MasterName m;
            // The result goes unread: m stays empty unless a match is found, and the copy of the
            // code takes the lookup's rewrite.
            LookupMasterName(*list, code, m, start);
            WriteRow(grid, r, cell, m, keep);
        }
        grid.HideProgress();
    } catch (const EndProgram&) {
        // EndProgram passes on unchanged. Any other exception hides the progress bar and reports
        // the problem, leaving the cells written so far.
        throw;
    } catch (const std::exception&) {
        return problem();
    }
    return MasterUpdateEnd::Done;
}

}  // namespace vorn
