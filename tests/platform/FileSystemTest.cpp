/*
 * Exercises the layer that maps Windows-style paths onto host folders. MountTable turns drive
 * prefixes into host paths and back, and FileSystem finds names regardless of case and looks at
 * the disk afresh on each call. It lists and opens only regular files and folders, reports
 * failures with the old error numbers, and rewrites files through a hidden temporary that is
 * renamed over the old one, flushed alone or in a RewriteBatch run. RecordFile, the text readers
 * and writers and the little-endian field helpers are checked on top of it. Fault helpers count,
 * fail or kill at single disk changes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "support/Errors.h"
#include "support/FileChangeFaults.h"
#include "support/Faults.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

// Under root "/r", C: maps to /r/c but C:\WINDOWS to /r/windows; the longer prefix wins and case
// is ignored, so "c:\windows\Vorn.ini" lands in /r/windows rather than /r/c/windows.
TEST(MountTable, MapsPrefixesLongestFirstAndBack) {
    MountTable t = MountTable::UnderRoot("/r");
    EXPECT_EQ(*t.ToHost("C:\\vornwin\\data\\"), fs::path("/r/c/vornwin/data"));
    EXPECT_EQ(*t.ToHost("c:\\windows\\Vorn.ini"), fs::path("/r/windows/Vorn.ini"));
    EXPECT_EQ(*t.ToHost("C:\\WINDOWS"), fs::path("/r/windows"));
    EXPECT_EQ(*t.ToHost("D:"), fs::path("/r/d"));
    // Two ".." steps from C:\a climb past the drive root and stop there, leaving /r/c/b.
    EXPECT_EQ(*t.ToHost("C:\\a\\..\\..\\b"), fs::path("/r/c/b"));  // stays inside the drive
    // A path with no drive has no host form, and the result is empty rather than a guess.
    EXPECT_FALSE(t.ToHost("vornwin\\data").has_value());
    EXPECT_EQ(t.ToWindows("/r/c/vornwin/data"), "C:\\vornwin\\data");
    EXPECT_EQ(t.ToWindows("/r/windows/Vorn.ini"), "C:\\WINDOWS\\Vorn.ini");
    // A host path under no mount comes back under Z:, with every slash turned into a backslash.
    EXPECT_EQ(t.ToWindows("/usr/share"), "Z:\\usr\\share");
    EXPECT_EQ(t.ConfigFolder(), fs::path("/r/windows"));
    // Every spelling of one file is that file: the path is normalised, never
    // above the drive's root, before a prefix is chosen.
    for (const char* ini : {"C:\\vornwin\\..\\WINDOWS\\Vorn.ini", "C:\\\\WINDOWS\\Vorn.ini",
                            "C:\\.\\windows\\.\\Vorn.ini", "C:\\..\\WINDOWS\\\\Vorn.ini"})
        EXPECT_EQ(*t.ToHost(ini), fs::path("/r/windows/Vorn.ini")) << ini;
    // The ".." is applied before the prefix is chosen, so this path leaves the WINDOWS mount for
    // the drive root; WINDOWSX only shares letters with WINDOWS, not a whole folder name, so it
    // stays under /r/c.
    EXPECT_EQ(*t.ToHost("C:\\WINDOWS\\..\\Vorn.ini"), fs::path("/r/c/Vorn.ini"));
    EXPECT_EQ(*t.ToHost("C:\\WINDOWSX\\Vorn.ini"), fs::path("/r/c/WINDOWSX/Vorn.ini"));
    // A drive letter followed by a name with no backslash gets no host path either.
    EXPECT_FALSE(t.ToHost("C:vornwin").has_value());
}

TEST(FileSystem, NamesMatchRegardlessOfCase) {
    test::TestContext tc;
    tc.WriteFile("C:\\vornwin\\data\\Names.dat", "abc");
    const FileSystem& f = tc.ctx.fs();
    for (const char* name : {"C:\\vornwin\\data\\Names.dat", "C:\\VORNWIN\\Data\\names.DAT",
                             "c:\\vornwin\\data\\NAMES.DAT"}) {
        EXPECT_TRUE(f.FileExists(name)) << name;
        EXPECT_EQ(f.ReadAll(name), "abc") << name;
    }
    // Creating "names.dat" reuses the file spelt "Names.dat".
    f.WriteAllAtomic("C:\\vornwin\\data\\names.dat", "xyz");
    auto files = f.ListFiles("C:\\vornwin\\data\\*.*");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], "Names.dat");
    EXPECT_EQ(tc.ReadFile("C:\\vornwin\\data\\Names.dat"), "xyz");
}

TEST(FileSystem, ExistenceAndPatterns) {
    test::TestContext tc;
    tc.WriteFile("C:\\dl\\12MAR24.D", "");
    tc.WriteFile("C:\\dl\\.hidden", "");
    fs::create_directories(tc.Host("C:\\dl\\sub"));
    const FileSystem& f = tc.ctx.fs();
    // A wildcard pattern counts as existing when any regular file matches it, case-insensitively:
    // "*.d" finds "12MAR24.D".
    EXPECT_TRUE(f.FileExists("C:\\dl\\*.d"));
    EXPECT_FALSE(f.FileExists("C:\\dl\\*.wdt"));
    EXPECT_FALSE(f.FileExists("C:\\dl\\sub"));      // a folder is not a file
    EXPECT_FALSE(f.FileExists("C:\\dl\\.hidden"));  // hidden files do not count
    EXPECT_FALSE(f.FileExists(""));
    EXPECT_FALSE(f.FileExists("relative.txt"));
    EXPECT_TRUE(f.FolderExists("C:\\DL\\Sub\\"));
    EXPECT_EQ(f.ListFolders("C:\\dl\\"), std::vector<std::string>{"sub"});
    EXPECT_TRUE(MatchPattern("*.wdt", "BHP.WDT"));
    EXPECT_TRUE(MatchPattern("SubList?.Dat", "SUBLISTA.DAT"));
    // The pattern must cover the whole name; "x.dat" has "at" after the ".d".
    EXPECT_FALSE(MatchPattern("*.d", "x.dat"));
    // A "*" in a name is matched by the pattern's wildcards, not taken as one.
    EXPECT_TRUE(MatchPattern("*?", "*x"));
    EXPECT_TRUE(MatchPattern("*x", "*ax"));
    EXPECT_FALSE(MatchPattern("*x", "*a"));
}

TEST(FileSystem, ListedNamesThatCannotBePathsAreLeftOut) {
    // Names another system allows: "\" is an ordinary character here, and a
    // name may have no Windows-1252 form.
    test::TestContext tc;
    tc.WriteFile("C:\\b\\BHP.WDT", "b");
    // Both names are legal on the host, but neither turns into a usable Windows path: the first
    // contains backslashes and ".." steps, and the second has bytes with no Windows-1252 form.
    for (const char* name : {"x\\..\\..\\profile.sh", "\xE6\x97\xA5.WDT"})
        std::ofstream(tc.Host("C:\\b\\") / name) << "x";
    fs::create_directories(tc.Host("C:\\b\\") / "d\\..\\e");
    const FileSystem& f = tc.ctx.fs();
    std::vector<std::string> unusable;
    // Unusable names are handed back apart from the good ones, in sorted order, with "?" in place
    // of what cannot be converted.
    EXPECT_EQ(f.ListFiles("C:\\b\\*.*", &unusable), std::vector<std::string>{"BHP.WDT"});
    EXPECT_EQ(unusable, (std::vector<std::string>{"?.WDT", "x\\..\\..\\profile.sh"}));
    // The folder whose name contains backslashes is left out of the folder listing as well.
    EXPECT_TRUE(f.ListFolders("C:\\b\\").empty());
}

// Each change to a folder, made by the program or by someone else, shows at
// the next look-up in any case: nothing of an earlier look-up is kept.
TEST(FileSystem, LookUpsSeeEachChangeMadeBetweenThem) {
    test::TestContext tc;
    const FileSystem& f = tc.ctx.fs();
    fs::create_directories(tc.Host("C:\\Data"));
    const fs::path host = tc.Host("C:\\Data");
    const struct {
        const char* change;
        std::function<void()> make;
        const char* lookUp;  // spelt otherwise than on disk
        bool there;          // after the change; before it, the opposite
        std::vector<std::string> listed;
    } steps[] = {
        {"created by the program", [&] { f.WriteAllAtomic("C:\\data\\Bhp.wdt", "1"); },
         "c:\\DATA\\BHP.WDT", true, {"Bhp.wdt"}},
        {"created by someone else", [&] { std::ofstream(host / "anz.WDT") << "2"; },
         "C:\\data\\ANZ.wdt", true, {"anz.WDT", "Bhp.wdt"}},
        {"renamed by the program", [&] { f.Rename("C:\\DATA\\bhp.WDT", "C:\\data\\Cba.wdt"); },
         "c:\\data\\CBA.WDT", true, {"anz.WDT", "Cba.wdt"}},
        {"renamed away by the program", [&] { f.Rename("C:\\data\\CBA.wdt", "C:\\data\\Wbc.wdt"); },
         "c:\\data\\cba.wdt", false, {"anz.WDT", "Wbc.wdt"}},
        {"renamed by someone else", [&] { fs::rename(host / "anz.WDT", host / "Nab.wdt"); },
         "C:\\DATA\\ANZ.WDT", false, {"Nab.wdt", "Wbc.wdt"}},
        {"removed by the program", [&] { f.Remove("c:\\data\\WBC.WDT"); }, "C:\\data\\wbc.wdt",
         false, {"Nab.wdt"}},
        {"removed by someone else", [&] { fs::remove(host / "Nab.wdt"); }, "c:\\Data\\nab.WDT",
         false, {}},
        {"made again in another case by someone else",
         [&] { std::ofstream(host / "NAB.WDT") << "3"; }, "c:\\Data\\nab.wdt", true, {"NAB.WDT"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        // Each look-up is made once before the change and must give the opposite answer, so an
        // answer cached from before the change would fail the check after it.
        EXPECT_EQ(f.FileExists(step.lookUp), !step.there);
        step.make();
        EXPECT_EQ(f.FileExists(step.lookUp), step.there);
        EXPECT_EQ(f.ListFiles("C:\\DATA\\*.wdt"), step.listed);
        if (step.there) {
            // Read, and written through the record layer, as the file on disk.
            EXPECT_EQ(f.FileLength(step.lookUp), 1);
            // With records one byte long, record 2 is the byte at offset 1, so the file grows to
            // two bytes; the unchanged listing shows that RecordFile opened the file spelt on disk
            // instead of creating a second one.
            RecordFile(f, step.lookUp, 1, RecordFile::Mode::ReadWriteCreate).Write(2, "x");
            EXPECT_EQ(f.ReadAll(step.lookUp).substr(1), "x");
            EXPECT_EQ(f.ListFiles("C:\\DATA\\*.wdt"), step.listed);
            // Writing back the first byte alone restores the one-byte length that the next step's
            // FileLength check expects.
            f.WriteAllAtomic(step.lookUp, std::string(1, f.ReadAll(step.lookUp)[0]));
        } else {
            // The folder exists, so an absent file gives err::FileNotFound, not a path error.
            EXPECT_EQ(test::ErrorOf([&] { f.ReadAll(step.lookUp); }), err::FileNotFound);
        }
    }
    // The same for a folder on the way to the file.
    fs::rename(host, tc.Host("C:\\Other"));
    EXPECT_FALSE(f.FileExists("c:\\Data\\nab.wdt"));
    EXPECT_TRUE(f.FileExists("C:\\OTHER\\nab.wdt"));
}

// A listing takes a link for what it points at: a link to a file is a file,
// a link to a folder a folder, a link to nothing neither.
TEST(FileSystem, ListingsTakeLinksForWhatTheyPointAt) {
    test::TestContext tc;
    tc.WriteFile("C:\\d\\file.dat", "x");
    const fs::path d = tc.Host("C:\\d");
    fs::create_directories(d / "dir");
    // A link to a file, a link to a folder, a link to nothing and a FIFO sit beside the plain file
    // and folder.
    fs::create_symlink(d / "file.dat", d / "tofile.dat");
    fs::create_directory_symlink(d / "dir", d / "todir");
    fs::create_symlink(d / "missing.dat", d / "dangling.dat");
    ASSERT_EQ(::mkfifo((d / "fifo.dat").c_str(), 0644), 0);
    const FileSystem& f = tc.ctx.fs();
    // The FIFO and the dangling link appear in neither listing.
    EXPECT_EQ(f.ListFiles("C:\\d\\*.*"), (std::vector<std::string>{"file.dat", "tofile.dat"}));
    EXPECT_EQ(f.ListFolders("C:\\d\\"), (std::vector<std::string>{"dir", "todir"}));
    EXPECT_TRUE(f.FileExists("C:\\d\\*.dat"));
    EXPECT_FALSE(f.FileExists("C:\\d\\dangling.dat"));
    // Only the listed order changes when a caller does not need it sorted.
    auto asListed = f.ListFiles("C:\\d\\*.*", nullptr, FileSystem::ListOrder::AsListed);
    std::sort(asListed.begin(), asListed.end());
    EXPECT_EQ(asListed, (std::vector<std::string>{"file.dat", "tofile.dat"}));
}

TEST(FileSystem, OnlyNormalFilesOpen) {
    // A FIFO or a device is refused at once (75), never waited for.
    test::TestContext tc;
    fs::create_directories(tc.Host("C:\\d"));
    ASSERT_EQ(::mkfifo(tc.Host("C:\\d\\Names.dat").c_str(), 0644), 0);
    const FileSystem& f = tc.ctx.fs();
    // "Z:\dev\null" reaches the host's null device through the Z: drive, so a device is refused
    // along with the FIFO.
    for (const char* path : {"C:\\d\\Names.dat", "Z:\\dev\\null"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(test::ErrorOf([&] { f.ReadAll(path); }), err::PathFileAccessError);
        EXPECT_EQ(test::ErrorOf([&] { f.ReadRange(path, 0, 96); }), err::PathFileAccessError);
        for (auto mode : {RecordFile::Mode::ReadOnly, RecordFile::Mode::ReadWriteCreate})
            EXPECT_EQ(test::ErrorOf([&] { RecordFile(f, path, 96, mode); }),
                      err::PathFileAccessError);
        EXPECT_EQ(test::ErrorOf([&] { TextWriter(f, path, TextWriter::Mode::Append); }),
                  err::PathFileAccessError);
    }
    // The atomic rewrite is refused too instead of putting a regular file in the FIFO's place, as
    // the last check confirms.
    EXPECT_EQ(test::ErrorOf([&] { f.WriteAllAtomic("C:\\d\\Names.dat", "x"); }),
              err::PathFileAccessError);
    EXPECT_FALSE(fs::is_regular_file(tc.Host("C:\\d\\Names.dat")));
}

TEST(FileSystem, ReadOnlyFilesAreKept) {
    // Refused by the file's mode (70), for root as well; reading goes on.
    test::TestContext tc;
    tc.WriteFile("C:\\d\\Names.dat", "old");
    tc.WriteFile("C:\\d\\src.dat", "new");
    // Only read bits are set; nobody has write permission.
    fs::permissions(tc.Host("C:\\d\\Names.dat"), fs::perms::owner_read | fs::perms::group_read);
    const FileSystem& f = tc.ctx.fs();
    // Lower case, so the refusal is also checked through the case-blind look-up.
    const char* path = "C:\\d\\names.dat";
    EXPECT_EQ(test::ErrorOf([&] { f.WriteAllAtomic(path, "new"); }), err::PermissionDenied);
    EXPECT_EQ(test::ErrorOf([&] { f.Copy("C:\\d\\src.dat", path); }), err::PermissionDenied);
    EXPECT_EQ(test::ErrorOf([&] { RecordFile(f, path, 1, RecordFile::Mode::ReadWrite); }),
              err::PermissionDenied);
    for (auto mode : {TextWriter::Mode::Create, TextWriter::Mode::Append})
        EXPECT_EQ(test::ErrorOf([&] { TextWriter(f, path, mode); }), err::PermissionDenied);
    EXPECT_EQ(f.ReadAll(path), "old");
    // A read-only open still works; "old" is three one-byte records.
    EXPECT_EQ(RecordFile(f, path, 1, RecordFile::Mode::ReadOnly).Count(), 3);
    // The refused rewrite leaves no hidden temporary in the folder.
    EXPECT_EQ(f.ListFiles("C:\\d\\*.*").size(), 2u);  // no temporary left behind
}

TEST(FileSystem, RewriteOfALinkReplacesTheFileItPointsAt) {
    test::TestContext tc;
    tc.WriteFile("C:\\shared\\Names.dat", "old");
    fs::create_directories(tc.Host("C:\\d"));
    // The link target is relative, resolved from C:\d to C:\shared.
    fs::create_symlink("../shared/Names.dat", tc.Host("C:\\d\\") / "Names.dat");
    tc.ctx.fs().WriteAllAtomic("C:\\d\\Names.dat", "new");
    // The link itself survives and its target takes the new content; the shared folder ends with
    // just the one file.
    EXPECT_TRUE(fs::is_symlink(tc.Host("C:\\d\\") / "Names.dat"));
    EXPECT_EQ(tc.ReadFile("C:\\shared\\Names.dat"), "new");
    EXPECT_EQ(tc.ctx.fs().ListFiles("C:\\shared\\*.*").size(), 1u);
}

TEST(FileSystem, RewritesOfARunAreFlushedTogether) {
    test::TestContext tc;
    tc.WriteFile("C:\\d\\A.WDT", "a");
    const FileSystem& f = tc.ctx.fs();
    test::FlushCounter flushes;
    {
        RewriteBatch run(f);
        f.WriteAllAtomic("C:\\d\\A.WDT", "aa");
        {
            // A nested batch joins the outer run, so its Commit flushes nothing; the count is
            // still 0 below.
            RewriteBatch inner(f);  // joins the run
            f.WriteAllAtomic("C:\\d\\B.WDT", "bb");
            inner.Commit();
        }
        EXPECT_EQ(tc.ReadFile("C:\\d\\A.WDT"), "aa");  // in place at once
        EXPECT_EQ(flushes.count(), 0);  // nothing waits for the disk before the commit
        // Once B is removed, only A and the folder are left to flush at the run's Commit: two
        // flushes.
        f.Remove("C:\\d\\B.WDT");
        run.Commit();
        // The file still there (B is gone) and the folder, once each.
        EXPECT_EQ(flushes.count(), 2);
    }
    EXPECT_EQ(flushes.count(), 2);  // the batch's end flushes nothing twice
    EXPECT_EQ(f.ListFiles("C:\\d\\*.*"), std::vector<std::string>{"A.WDT"});
    f.WriteAllAtomic("C:\\d\\A.WDT", "aaa");  // after the run: flushed one by one
    EXPECT_EQ(tc.ReadFile("C:\\d\\A.WDT"), "aaa");
    // Outside a batch, each rewrite flushes its file and then its folder, two more, for 4 in all.
    EXPECT_EQ(flushes.count(), 4);  // the file and its folder
}

TEST(FileSystem, FlushTakesAFileOrAFolderToTheDisk) {
    test::TestContext tc;
    tc.WriteFile("C:\\d\\A.WDT", "a");
    const FileSystem& f = tc.ctx.fs();
    test::FlushCounter flushes;
    f.Flush("C:\\d\\a.wdt");  // regardless of case
    // A trailing backslash names the folder, which is flushed as well as files.
    f.Flush("C:\\d\\");
    EXPECT_EQ(flushes.count(), 2);
    EXPECT_EQ(test::ErrorOf([&] { f.Flush("C:\\d\\B.WDT"); }), err::FileNotFound);
}

TEST(FileSystem, LongFileRefusedBeforeItIsRead) {
    test::TestContext tc;
    tc.WriteFile("C:\\d\\Names.dat", std::string(97, 'n'));
    std::string out = "kept";
    // 97 bytes against a limit of 96 are refused; the same file with a limit of 97 is read whole,
    // so a file exactly at the limit passes.
    EXPECT_EQ(test::ErrorOf([&] { tc.ctx.fs().ReadAllInto("C:\\d\\Names.dat", out, 96); }),
              err::Overflow);
    tc.ctx.fs().ReadAllInto("C:\\d\\Names.dat", out, 97);
    EXPECT_EQ(out.size(), 97u);
}

TEST(FileSystem, ErrorsCarryTheOldNumbers) {
    test::TestContext tc;
    const FileSystem& f = tc.ctx.fs();
    fs::create_directories(tc.Host("C:\\x"));
    // A missing file in an existing folder gives FileNotFound, a missing folder PathNotFound for
    // both reads and writes, and making a folder that already exists gives PathFileAccessError.
    EXPECT_EQ(test::ErrorOf([&] { f.ReadAll("C:\\x\\missing.txt"); }), err::FileNotFound);
    EXPECT_EQ(test::ErrorOf([&] { f.ReadAll("C:\\nofolder\\missing.txt"); }), err::PathNotFound);
    EXPECT_EQ(test::ErrorOf([&] { f.WriteAllAtomic("C:\\nofolder\\a.txt", "a"); }), err::PathNotFound);
    EXPECT_EQ(test::ErrorOf([&] { f.Remove("C:\\x\\missing.txt"); }), err::FileNotFound);
    EXPECT_EQ(test::ErrorOf([&] { f.MakeFolder("C:\\x\\"); }), err::PathFileAccessError);
}

TEST(FileSystem, FailedRewriteLeavesTheOldFile) {
    test::TestContext tc;
    tc.WriteFile("C:\\ro\\Names.dat", "old");
    {
        test::RefusingFolder refuse(tc.Host("C:\\ro"));
        // RefusingFolder may be unable to make the folder refuse writes here, and the test is
        // skipped when it cannot.
        if (!refuse.active()) GTEST_SKIP() << "this folder cannot be made to refuse writes";
        EXPECT_THROW(tc.ctx.fs().WriteAllAtomic("C:\\ro\\Names.dat", "new"), VbError);
    }
    // Once the refusal is lifted, the old content is still there and no temporary is left.
    EXPECT_EQ(tc.ReadFile("C:\\ro\\Names.dat"), "old");
    EXPECT_EQ(tc.ctx.fs().ListFiles("C:\\ro\\*.*").size(), 1u);  // no temporary left behind
}

TEST(FileSystem, FailedWriteLeavesTheOldFile) {
    // A write that fails part way, as on a full disk.
    test::TestContext tc;
    tc.WriteFile("C:\\d\\Names.dat", "old");
    int number = 0;
    {
        // The size limit makes the write fail part way, which is reported as err::DiskFull.
        test::FileSizeLimit limit(16);
        try {
            tc.ctx.fs().WriteAllAtomic("C:\\d\\Names.dat", std::string(4096, 'n'));
        } catch (const VbError& e) {
            number = e.number();
        }
    }
    EXPECT_EQ(number, err::DiskFull);
    EXPECT_EQ(tc.ReadFile("C:\\d\\Names.dat"), "old");
    EXPECT_EQ(tc.ctx.fs().ListFiles("C:\\d\\*.*").size(), 1u);
}

TEST(FileSystem, RenameReplacesAndCopyKeepsSource) {
    test::TestContext tc;
    tc.WriteFile("C:\\d\\SubList.tmp", "new");
    tc.WriteFile("C:\\d\\SubListA.Dat", "old");
    const FileSystem& f = tc.ctx.fs();
    // Renaming over an existing file replaces its content, and the target keeps its on-disk
    // spelling SubListA.Dat.
    f.Rename("C:\\d\\SUBLIST.TMP", "C:\\d\\sublista.dat");
    EXPECT_EQ(tc.ReadFile("C:\\d\\SubListA.Dat"), "new");
    EXPECT_FALSE(f.FileExists("C:\\d\\SubList.tmp"));
    f.Copy("C:\\d\\SubListA.Dat", "C:\\d\\copy.dat");
    EXPECT_EQ(tc.ReadFile("C:\\d\\copy.dat"), "new");
    EXPECT_TRUE(f.FileExists("C:\\d\\SubListA.Dat"));
}

TEST(FileSystem, RemoveIfPresentAndTryRenameSayWhetherItHappened) {
    test::TestContext tc;
    const FileSystem& f = tc.ctx.fs();
    const std::string a = "C:\\d\\a.tmp", b = "C:\\d\\b.tmp";
    const struct {
        const char* what;
        bool aThere, refuse;
        bool removed, renamed;
    } cases[] = {
        {"missing", false, false, true, false},
        {"present", true, false, true, true},
        {"refused", true, true, false, false},
    };
    for (const auto& c : cases) {
        for (const bool rename : {false, true}) {
            // Each round rebuilds C:\d from scratch so that one round's result cannot leak into
            // the next.
            std::filesystem::remove_all(tc.Host("C:\\d\\"));
            tc.WriteFile("C:\\d\\keep", "");
            if (c.aThere) tc.WriteFile(a, "x");
            std::optional<test::RefusingFolder> refuse;
            if (c.refuse) {
                refuse.emplace(tc.Host("C:\\d"));
                // The refused case is skipped where the folder cannot be made to refuse changes.
                if (!refuse->active()) continue;  // no way to refuse changes here
            }
            if (rename) {
                EXPECT_EQ(TryRename(f, a, b), c.renamed) << c.what;
                EXPECT_EQ(f.FileExists(b), c.renamed) << c.what;
            } else {
                EXPECT_EQ(RemoveIfPresent(f, a), c.removed) << c.what;
            }
            // The source is gone exactly when it was present and the chosen call reported success.
            EXPECT_EQ(f.FileExists(a), c.aThere && !(rename ? c.renamed : c.removed)) << c.what;
        }
    }
}

TEST(RecordFile, CountsWholeRecordsAndWritesAtOffsets) {
    test::TestContext tc;
    // 160 bytes at 50 a record make 3 whole records; Count ignores the 10 bytes left over.
    tc.WriteFile("C:\\d\\P.WDT", std::string(160, 'x'));  // 3 records and 10 bytes over
    RecordFile f(tc.ctx.fs(), "C:\\d\\p.wdt", 50, RecordFile::Mode::ReadWrite);
    EXPECT_EQ(f.Count(), 3);
    // Reading all records returns only the whole ones: 150 bytes.
    EXPECT_EQ(f.ReadAllRecords().size(), 150u);
    std::string rec(50, 'y');
    // Record 4 starts at offset 150 and overwrites the 10 spare bytes, so the length becomes
    // exactly 200.
    f.Write(f.Count() + 1, rec);
    EXPECT_EQ(f.Length(), 200);
    EXPECT_EQ(f.Read(4), rec);
    // Record 5 would start at offset 200, the end of the file, so 50 zero bytes come back.
    EXPECT_EQ(f.Read(5), std::string(50, '\0'));  // past the end reads empty
    EXPECT_EQ(f.ReadRange(3, 5).size(), 100u);
    f.Truncate(1);
    EXPECT_EQ(f.Count(), 1);
}

// The writing modes open a file spelt otherwise on disk (never a second
// one beside it) and create a missing one in the folder as spelt on disk; only
// the creation is a change of the disk.
TEST(RecordFile, WritingModesFindTheFileRegardlessOfCase) {
    test::TestContext tc;
    tc.WriteFile("C:\\Data\\P.WDT", std::string(100, 'x'));
    const FileSystem& f = tc.ctx.fs();
    const struct {
        RecordFile::Mode mode;
        const char* path;
    } opens[] = {{RecordFile::Mode::ReadWrite, "c:\\DATA\\p.wdt"},
                 {RecordFile::Mode::ReadWriteCreate, "C:\\Data\\p.wdt"},
                 {RecordFile::Mode::ReadWriteCreate, "C:\\Data\\P.WDT"},
                 {RecordFile::Mode::ReadOnly, "C:\\DATA\\P.WDT"}};
    // P.WDT starts at 100 bytes, two records of 50; each writing open appends one, so the opens
    // see 2, 3 and 4 records and the read-only one sees 5, which makes the 250 bytes checked
    // below.
    std::int32_t count = 2;
    for (const auto& o : opens) {
        SCOPED_TRACE(o.path);
        std::optional<RecordFile> file;
        {
            // The helper would fail the first change of the disk; a count of 0 proves that opening
            // an existing file changes nothing.
            test::FailingFileChange noChange(1);
            file.emplace(f, o.path, 50, o.mode);
            EXPECT_EQ(noChange.count(), 0);
        }
        EXPECT_EQ(file->OpenedCount(), count);
        EXPECT_EQ(file->Count(), count);
        if (o.mode != RecordFile::Mode::ReadOnly) file->Write(++count, std::string(50, 'y'));
    }
    EXPECT_EQ(f.ListFiles("C:\\data\\*.*"), std::vector<std::string>{"P.WDT"});
    EXPECT_EQ(tc.ReadFile("C:\\Data\\P.WDT").size(), 250u);

    {
        test::FailingFileChange refused(1);
        // Creating a missing file is a change of the disk; when it fails, the error is DiskFull,
        // the failed kind is Create, and no file is left behind.
        EXPECT_EQ(test::ErrorOf([&] {
                      RecordFile(f, "C:\\DATA\\new.wdt", 50, RecordFile::Mode::ReadWriteCreate);
                  }),
                  err::DiskFull);
        EXPECT_EQ(refused.failedKind(), FileChange::Create);
    }
    EXPECT_EQ(f.ListFiles("C:\\data\\*.*"), std::vector<std::string>{"P.WDT"});
    RecordFile created(f, "C:\\DATA\\new.wdt", 50, RecordFile::Mode::ReadWriteCreate);
    // The file starts with no records and is made in "Data", the folder as spelt on disk, not in
    // "DATA".
    EXPECT_EQ(created.OpenedCount(), 0);
    EXPECT_TRUE(fs::is_regular_file(tc.Host("C:\\Data") / "new.wdt"));
}

TEST(RecordFile, ReadOnlyNeverCreates) {
    test::TestContext tc;
    fs::create_directories(tc.Host("C:\\d"));
    // A read-only open of a missing file throws and creates nothing.
    EXPECT_THROW(RecordFile(tc.ctx.fs(), "C:\\d\\Names.dat", 96, RecordFile::Mode::ReadOnly),
                 VbError);
    EXPECT_FALSE(tc.Exists("C:\\d\\Names.dat"));
    RecordFile created(tc.ctx.fs(), "C:\\d\\Names.dat", 96, RecordFile::Mode::ReadWriteCreate);
    EXPECT_EQ(created.Count(), 0);
}

TEST(RecordFile, FieldHelpersAreLittleEndian) {
    char buf[12];
    // -2 in 16 bits, low byte first, is FE FF.
    rec::PutI16(buf, 0, -2);
    // 0x01020304 written at offset 2 puts its low byte 04 at buf[2] and its high byte 01 at
    // buf[5].
    rec::PutI32(buf, 2, 0x01020304);
    // 1.0f occupies bytes 6 to 9, and its most significant byte, 3F, lands last at buf[9].
    rec::PutF32(buf, 6, 1.0f);
    EXPECT_EQ(static_cast<unsigned char>(buf[0]), 0xFE);
    EXPECT_EQ(static_cast<unsigned char>(buf[1]), 0xFF);
    EXPECT_EQ(buf[2], 4);
    EXPECT_EQ(buf[5], 1);
    EXPECT_EQ(static_cast<unsigned char>(buf[9]), 0x3F);  // 1.0f = 3F800000
    EXPECT_EQ(rec::GetI16(buf, 0), -2);
    EXPECT_EQ(rec::GetI32(buf, 2), 0x01020304);
    EXPECT_EQ(rec::GetF32(buf, 6), 1.0f);
    char text[6];
    // Text is padded with spaces to the field's width, and longer text is cut at the width.
    rec::PutText(text, 0, 6, "BHP");
    EXPECT_EQ(std::string(text, 6), "BHP   ");
    rec::PutText(text, 0, 6, "TOOLONGCODE");
    EXPECT_EQ(std::string(text, 6), "TOOLON");
}

TEST(TextFile, LineEndsAndWriters) {
    // CRLF and a bare LF both end a line.
    EXPECT_EQ(SplitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
    // A line end at the very end adds no empty line, but an empty line between two line ends is
    // kept.
    EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(SplitLines("").empty());

    test::TestContext tc;
    fs::create_directories(tc.Host("C:\\d"));
    WriteTextLines(tc.ctx.fs(), "C:\\d\\l.txt", {"one", "two"});
    // WriteTextLines ends every line with CRLF, the last one included.
    EXPECT_EQ(tc.ReadFile("C:\\d\\l.txt"), "one\r\ntwo\r\n");
    {
        // Append finds l.txt though it is spelt L.TXT and adds to it.
        TextWriter w(tc.ctx.fs(), "C:\\d\\L.TXT", TextWriter::Mode::Append);
        w.WriteLine("three");
    }
    LineReader r = LineReader::FromFile(tc.ctx.fs(), "C:\\d\\l.txt");
    EXPECT_EQ(r.Next(), "one");
    EXPECT_EQ(r.Next(), "two");
    EXPECT_EQ(r.Next(), "three");
    EXPECT_TRUE(r.AtEnd());
    // Reading past the end throws instead of returning an empty line.
    EXPECT_THROW(r.Next(), VbError);
}

TEST(TextFile, InputFields) {
    using F = std::vector<std::string>;
    EXPECT_EQ(InputFields("010,Banks"), (F{"010", "Banks"}));
    EXPECT_EQ(InputFields("  010 ,\t Banks  "), (F{"010", "Banks"}));
    // A quoted field keeps its spaces and comma; text after the closing quote, up to the next
    // comma, is dropped.
    EXPECT_EQ(InputFields("\"020\" , \" Mining, Oil \" x,y"), (F{"020", " Mining, Oil ", "y"}));
    EXPECT_EQ(InputFields("030,"), (F{"030", ""}));
    // An empty line still yields one empty field.
    EXPECT_EQ(InputFields(""), (F{""}));
    // An unclosed quote takes the rest of the line.
    EXPECT_EQ(InputFields("\"open"), (F{"open"}));
}

TEST(Codes, OnlySafeCodesBecomeFileNames) {
    // Spaces around a code are allowed; an empty or blank code, dot names, path separators, a
    // drive colon, control characters and wildcards are refused.
    for (const char* ok : {"BHP", "BHPWOA", " NAB  ", "1AUX"}) EXPECT_TRUE(IsSafeCode(ok)) << ok;
    for (const char* bad : {"", "   ", ".", "..", "../X", "A\\B", "C:X", "A\x01", "B*", "?X"})
        EXPECT_FALSE(IsSafeCode(bad)) << bad;
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {

// A rewrite that fails at any one of its changes of the disk, or is killed
// just before it, leaves the old file or the new one, whole, and the only
// thing a kill leaves beside it is a temporary that the next start removes;
// the same for the rewrite that does not wait for the disk.
TEST(FileSystem, RewriteFailedOrKilledAtEachChangeLeavesAWholeFile) {
    using Rewrite = void (FileSystem::*)(const std::string&, std::string_view) const;
    const struct {
        Rewrite rewrite;
        int changes;  // create, write, flush, rename, flush the folder
    } cases[] = {{&FileSystem::WriteAllAtomic, 5}, {&FileSystem::WriteAllAtomicUnflushed, 3}};
    for (const auto& c : cases) {
        test::TestContext tc;
        const std::string file = "C:\\d\\Names.dat";
        tc.WriteFile(file, "old");
        const FileSystem& f = tc.ctx.fs();
        const auto rewrite = [&] { (f.*c.rewrite)(file, "new"); };
        int changes = 0;
        {
            // Set up with no failure point, the helper only counts the changes one rewrite makes.
            test::FailingFileChange count;
            rewrite();
            changes = count.count();
        }
        // The loop below fails or kills at each change that was counted.
        ASSERT_GE(changes, c.changes);
        for (int k = 1; k <= changes; ++k) {
            tc.WriteFile(file, "old");
            {
                // Fails the k-th change of the disk; the file must then hold the whole old text or
                // the whole new text.
                test::FailingFileChange fail(k);
                EXPECT_THROW(rewrite(), VbError) << k;
                EXPECT_TRUE(fail.failed());
            }
            const std::string after = tc.ReadFile(file);
            EXPECT_TRUE(after == "old" || after == "new") << k;
            // A failed rewrite also removes its temporary, leaving the one file.
            EXPECT_EQ(test::FolderContents(tc.Host("C:\\d")).size(), 1u) << k;

            tc.WriteFile(file, "old");
            // The run is killed just before change k, which is reported as true because the kill
            // point was reached.
            EXPECT_TRUE(test::RunKilledAtChange(k, rewrite)) << k;
            const std::string killed = tc.ReadFile(file);
            EXPECT_TRUE(killed == "old" || killed == "new") << k;
            // A kill can leave a temporary behind; sweeping the folder, as the next start does,
            // takes it away.
            RemoveStaleTemporaries(f, "C:\\d\\");
            EXPECT_EQ(test::FolderContents(tc.Host("C:\\d")).size(), 1u) << k;
        }
        // One past the last counted change is never reached, which confirms that the count covered
        // every change.
        EXPECT_FALSE(test::RunKilledAtChange(changes + 1, rewrite));
    }
}

TEST(FileSystem, OnlyTheProgramsOwnTemporariesAreSweptAway) {
    // A temporary is ours only when it is hidden, holds a file name, then ".vorntmp-", then a
    // suffix like the six letters and digits shown; a shorter suffix, a "!" in it or a missing
    // leading dot each rule it out.
    for (auto [name, ours] : std::initializer_list<std::pair<const char*, bool>>{
             {".Names.dat.vorntmp-a1B2c3", true},
             {".x.vorntmp-ZZZZZZ", true},
             {".Names.dat.a1B2c3", false},  // a user's own hidden file
             {".vorntmp-a1B2c3", false},
             {".x.vorntmp-a1B2c", false},
             {".x.vorntmp-a1B2c!", false},
             {"Names.dat.vorntmp-a1B2c3", false}})
        EXPECT_EQ(IsRewriteTemporaryName(name), ours) << name;
    test::TestContext tc;
    tc.WriteFile("C:\\d\\.Names.dat.vorntmp-a1B2c3", "half");
    tc.WriteFile("C:\\d\\.profile.a1B2c3", "mine");
    tc.WriteFile("C:\\d\\Names.dat", "whole");
    // Only the rewrite temporary is removed and counted; the user's hidden file and the real file
    // stay.
    EXPECT_EQ(RemoveStaleTemporaries(tc.ctx.fs(), "C:\\d\\"), 1);
    EXPECT_EQ(test::FolderContents(tc.Host("C:\\d")).size(), 2u);
    // A missing folder gives a count of 0 instead of an error.
    EXPECT_EQ(RemoveStaleTemporaries(tc.ctx.fs(), "C:\\missing\\"), 0);
}

}  // namespace
}  // namespace vorn
