#pragma once
// A master list for tests: records enciphered through the tests' own
// substitution table, written with their index and table file.

#include <string>
#include <string_view>
#include <vector>

#include "names/MasterList.h"
#include "platform/Text.h"
#include "support/TestContext.h"

namespace vorn::test {

// The tests' substitution: stored character i of "0-9A-Za-z" stands for
// character i of this line (the alphabet turned by 17 places).
inline const std::string kTestNameTable =
    std::string(kNameCodeAlphabet.substr(17)) + std::string(kNameCodeAlphabet.substr(0, 17));

// One 62-character record, characters 7 to 62 enciphered.
inline std::string MasterRecord(std::string_view code, std::string_view type,
                                std::string_view category, std::string_view industryClass,
                                std::string_view name, std::string_view details = "") {
    std::string plain = PadField(code, 6) + PadField(type, 1) + PadField(category, 2) +
                        PadField(industryClass, 3) + PadField(name, 35) + PadField(details, 15);
    for (std::size_t i = 6; i < plain.size(); ++i) {
        const std::size_t at = kTestNameTable.find(plain[i]);
        if (at != std::string::npos) plain[i] = kNameCodeAlphabet[at];
    }
    return plain;
}

// Writes "VornName.Mas", "VornName.idx" (when an index line is given) and
// "VornName.tab" into the program folder.
inline void WriteMasterList(TestContext& t, const std::vector<std::string>& records,
                            const std::string& indexLine, bool withIndex = true) {
    std::string bytes;
    for (const auto& r : records) bytes += r;
    t.WriteFile(t.ctx.shell.System + kMasterListName, bytes);
    if (withIndex) t.WriteFile(t.ctx.shell.System + kMasterIndexName, indexLine + "\r\n");
    t.WriteFile(t.ctx.shell.System + kMasterTableName, kTestNameTable + "\r\n");
}

}  // namespace vorn::test
