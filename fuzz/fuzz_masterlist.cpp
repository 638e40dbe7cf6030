// The master list's files from outside: bytes as "VornName.Mas", its index
// "VornName.idx" and substitution table "VornName.tab", and "Update.Lst",
// through the reading of the list, the lookup of every listed code, the
// codes list and the name grid's update from the list. A lookup must only
// ever give back what the record holds: fields of their widths.

#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "download/UpdateList.h"
#include "names/MasterList.h"
#include "names/MasterUpdate.h"
#include "names/MemoryNameGrid.h"
#include "platform/Text.h"
#include "support/MasterListFiles.h"

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static test::TestContext& t = fuzz::FuzzContext();
    static bool ready = [] {
        t.UseDefaultFolders();
        return true;
    }();
    (void)ready;
    FuzzedDataProvider in(data, size);
    const bool ownTable = in.ConsumeBool();
    // One input in eight goes the whole way through the files and the name
    // grid's update; the others through the in-memory readers only.
    const bool throughFiles = in.ConsumeIntegralInRange(0, 7) == 0;
    const std::string table =
        ownTable ? in.ConsumeRandomLengthString(80) : test::kTestNameTable + "\r\n";
    const std::string index = in.ConsumeRandomLengthString(200);
    const std::string updateList = in.ConsumeRandomLengthString(400);
    const std::string master = in.ConsumeRemainingBytesAsString();

    fuzz::Expect([&] {
        const MasterIndex idx = ParseMasterIndex(index.substr(0, index.find_first_of("\r\n")));
        const std::vector<UpdateListLine> lines = ParseUpdateList(updateList);
        if (const std::optional<NameCodeTables> tables = ParseNameCodeTables(table)) {
            MasterList list{master, *tables};
            const MasterCodes codes = MasterCodesOf(list);
            if (codes.codes.size() != static_cast<std::size_t>(list.Count())) std::abort();
            for (const UpdateListLine& l : lines) {
                std::string code = Left(l.Code, 6);
                MasterName m;
                const int start = StartRecordOf(idx, UCase(Trim(code)));
                if (start == 0) continue;
                if (LookupMasterName(list, code, m, start) == LookupResult::Found &&
                    (m.recType.size() != 1 || m.category.size() != 2 ||
                     m.industryClass.size() != 3 || m.name.size() > 35 || m.details.size() > 15))
                    std::abort();
            }
        }
        if (!throughFiles) return;
        const std::string system = t.ctx.shell.System;
        t.WriteFile(system + kMasterTableName, table);
        t.WriteFile(system + kMasterIndexName, index);
        t.WriteFile(system + kMasterListName, master);
        t.WriteFile(system + kUpdateListName, updateList);
        test::MemoryNameGrid grid;
        for (const UpdateListLine& l : ReadUpdateList(t.ctx.fs(), UpdateListPath(system))) {
            NameGridRow row;
            row.Cell(namecol::Code) = l.Code;
            row.Cell(namecol::Name) = l.Name;
            grid.rows.push_back(row);
        }
        MasterKeep keep;
        keep.keep[1] = ownTable;
        UpdateNamesFromMaster(t.ctx, grid, keep);
        t.messages.shown.clear();
    });
    return 0;
}
