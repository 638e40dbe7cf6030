// What the user types in keyboard data entry: the typed date and numbers
// through the number and date readers, then the entry window's checks and
// save on a small data folder.

#include "FuzzSupport.h"
#include "datafiles/NameFile.h"
#include "platform/Numbers.h"
#include "platform/TypedDate.h"
#include "pricedata/DataEntry.h"
#include "support/RecordBytes.h"

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    // The record type 1..5 goes into the one name record written below.
    const int recType = in.ConsumeIntegralInRange<int>(1, 5);
    std::array<std::string, kEntryBoxes> boxes;
    for (std::string& b : boxes) b = in.ConsumeRandomLengthString(24);
    const std::string code = in.ConsumeRandomLengthString(8);

    // Each typed box first goes through each number and date reader alone, each call wrapped in
    // its own Expect.
    for (const std::string& b : boxes) {
        fuzz::Expect([&] { TypedDateYmd(b, 2024); });
        fuzz::Expect([&] { Val(b); });
        fuzz::Expect([&] { IsNumeric(b); });
        fuzz::Expect([&] { CSng(b); });
        fuzz::Expect([&] { CDbl(b); });
    }

    auto& tc = fuzz::FuzzContext();
    Context& ctx = tc.ctx;
    // Two days of prices, built once and rewritten with the name file for every input, so each
    // save starts from the same folder.
    static const std::string prices = test::PriceDay("20240102", 1, 1.5f, 0.5f, 1, 1000) +
                                      test::PriceDay("20240103", 1, 1.5f, 0.5f, 1.25f, 2000);
    NameRecord name;
    name.Code = "AAA   ";
    name.RecType = static_cast<std::int16_t>(recType);
    tc.WriteFile(NameFilePath(ctx.shell.ChtData), EncodeRecords(std::vector<NameRecord>{name}));
    tc.WriteFile(ctx.shell.ChtData + "AAA.WDT", prices);
    fuzz::Expect([&] {
        KeyboardEntry entry(ctx);
        entry.Open();
        entry.Box = boxes;
        entry.DateCheck();
        // EntryKey is sent for controls 1 up to kEntryBoxes − 1 in order; control 0 is not sent.
        for (int k = 1; k < kEntryBoxes; ++k) entry.EntryKey(static_cast<EntryControl>(k));
        entry.Save();
        // The fuzzed code is set only after Save, so the search runs over whatever the save left
        // in the data folder.
        entry.Code = code;
        entry.CodeSearch();
    });
    return 0;
}
