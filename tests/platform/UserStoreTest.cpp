/*
 * Runs the same checks against two IUserStore kinds, the in-memory MemoryUserStore and the
 * file-backed FileUserStore. Settings are saved, read with a default and deleted by application,
 * section and value name. CheckStore writes and checks, while CheckValues only reads, so
 * CheckValues on a reopened FileUserStore shows what was kept on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/UserStore.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

const char kApp[] = "VORN Investor Software";
const char kSection[] = "VORN Charting System";

// Values that a store must give back byte for byte.
const char* const kValues[] = {
    "1500,2000, 300 ,,",               // a comma list with blanks and empty fields
    "  Chart List A  ",                // blanks around
    "",                                // empty
    "back\\slash\ttab\r\nline = [x]",  // characters of the file format itself
};

void CheckStore(IUserStore& store) {
    int i = 0;
    for (const char* v : kValues)
        store.SaveSetting(kApp, kSection, "Value" + std::to_string(i++), v);
    std::string longValue(5000, 'x');
    store.SaveSetting(kApp, kSection, "Scan1_Other", longValue);
    store.SaveSetting(kApp, kSection, "DLWiz", "101010");
    // This differs from the line before only in case, so it replaces that value instead of adding
    // one.
    store.SaveSetting(kApp, kSection, "dlwiz", "010101");  // the same value name
    store.SaveSetting(kApp, "Other Section", "DLWiz", "111111");
    EXPECT_EQ(store.GetSetting(kApp, kSection, "DLWIZ", "000000"), "010101");
    EXPECT_EQ(store.GetSetting(kApp, "Other Section", "dlWiz", "000000"), "111111");
    EXPECT_EQ(store.GetSetting(kApp, kSection, "Scan1_Other", ""), longValue);
    EXPECT_EQ(store.GetSetting(kApp, kSection, "Missing", "Chart List K"), "Chart List K");
    store.DeleteSetting(kApp, kSection, "DLWIZ");
    // Deleting a name never saved must not raise.
    store.DeleteSetting(kApp, kSection, "Never saved");
    EXPECT_EQ(store.GetSetting(kApp, kSection, "DLWiz", "000000"), "000000");
}

void CheckValues(const IUserStore& store) {
    int i = 0;
    for (const char* v : kValues)
        EXPECT_EQ(store.GetSetting(kApp, kSection, "value" + std::to_string(i++), "?"), v);
}

TEST(UserStore, MemoryKeepsExactText) {
    MemoryUserStore store;
    CheckStore(store);
    CheckValues(store);
}

TEST(UserStore, FilePersistsAcrossInstances) {
    test::TestContext tc;
    std::filesystem::path file = tc.ctx.fs().mounts().ConfigFolder() / "store" / "userstore";
    {
        FileUserStore store(file);
        CheckStore(store);
    }
    FileUserStore again(file);
    CheckValues(again);
    EXPECT_EQ(again.GetSetting(kApp, kSection, "Scan1_Other", "").size(), 5000u);
    EXPECT_EQ(again.GetSetting(kApp, kSection, "DLWiz", "000000"), "000000");
    EXPECT_EQ(again.GetSetting(kApp, "Other Section", "DLWIZ", ""), "111111");
    // No temporary file is left beside the store.
    int files = 0;
    // Exactly one entry may remain in the folder: the store file itself.
    for (auto& e : std::filesystem::directory_iterator(file.parent_path())) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(UserStore, NamesHoldingANulByteStayWhole) {
    test::TestContext tc;
    std::filesystem::path file = tc.ctx.fs().mounts().ConfigFolder() / "userstore";
    // Built with an explicit length so the NUL stays part of the name; a plain C string would stop
    // at it.
    const std::string app("A\0B", 3), section("S\0T", 3);
    {
        FileUserStore store(file);
        store.SaveSetting(app, section, "Key", "1");
        store.SaveSetting("A", "B", "Key", "2");
    }
    FileUserStore again(file);
    EXPECT_EQ(again.GetSetting(app, section, "key", "none"), "1");
    EXPECT_EQ(again.GetSetting("A", "B", "key", "none"), "2");
    // A NUL inside a name must keep the three application and section pairs apart, so this pair
    // finds nothing.
    EXPECT_EQ(again.GetSetting("A", std::string("B\0S", 3), "key", "none"), "none");
}

}  // namespace
}  // namespace vorn
