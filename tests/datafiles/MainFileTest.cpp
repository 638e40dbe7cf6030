// The one lookup rule of a code in the data service's main files.
#include <gtest/gtest.h>

#include <string>

#include "datafiles/MainFile.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

std::string Record(const std::string& code, const std::string& powers) {
    std::string r(kMainFileRecordLength, 'x');
    r.replace(22, 6, (code + "      ").substr(0, 6));
    r.replace(54, 4, powers);
    return r;
}

TEST(MainFile, LookupByWholeCodeOrItsFirstCharacters) {
    const std::string bytes = Record("apz", "-1 2") + Record("BHPX", " 3  ") + Record("BHP", "    ") +
                              Record("ZZZ", "1 1").substr(0, 60);  // a partial last record
    struct Case {
        const char* code;
        MainFileMatch how;
        const char* found;  // "" none
    };
    const Case cases[] = {
        {"BHP", MainFileMatch::WholeCode, "BHP"},   {" BHP ", MainFileMatch::WholeCode, "BHP"},
        {"APZ", MainFileMatch::WholeCode, "apz"},   // the record's code upper-cased
        {"BHPZ9", MainFileMatch::First3, "BHPX"},   {"APU8", MainFileMatch::First2, "apz"},
        {"BH", MainFileMatch::WholeCode, ""},       {"ZZZ", MainFileMatch::WholeCode, ""},
        // A code in lower case, as a name file may hold it, is found in any case.
        {"apz", MainFileMatch::WholeCode, "apz"},   {"bhp", MainFileMatch::WholeCode, "BHP"},
        {"bhpz9", MainFileMatch::First3, "BHPX"},   {"apu8", MainFileMatch::First2, "apz"},
    };
    for (const Case& c : cases) {
        const auto r = FindMainFileRecord(bytes, c.code, c.how);
        EXPECT_EQ(r ? std::string(r->Code.substr(0, r->Code.find(' '))) : "", c.found) << c.code;
    }
    const auto bhp = FindMainFileRecord(bytes, "BHP", MainFileMatch::WholeCode);
    EXPECT_EQ(PowerCodeValue(bhp->PriceCode), 0);  // blank reads 0
    EXPECT_EQ(PowerCodeValue(bhp->VolumeCode), 0);
    const auto apz = FindMainFileRecord(bytes, "APZ", MainFileMatch::WholeCode);
    EXPECT_EQ(PowerCodeValue(apz->PriceCode), -1);
    EXPECT_EQ(PowerCodeValue(apz->VolumeCode), 2);
}

TEST(MainFile, AMissingFileReadsEmptyAndIsNotCreated) {
    test::TestContext t;
    const std::string path = "C:\\derbo\\WMMAIN.OVS";
    EXPECT_FALSE(SearchMainFile(t.ctx.fs(), path, "BHP", MainFileMatch::WholeCode));
    EXPECT_EQ(ReadMainFile(t.ctx.fs(), path), "");
    EXPECT_FALSE(t.Exists(path));
    t.WriteFile("C:\\derbo\\WMMain.OVS", Record("BHP", " 1 2"));
    EXPECT_TRUE(SearchMainFile(t.ctx.fs(), path, "BHP", MainFileMatch::WholeCode));  // any case
}

}  // namespace
}  // namespace vorn
