#include "download/PackageSettings.h"

#include <exception>
#include <vector>

#include "common/Context.h"
#include "common/FileProblems.h"
#include "common/Utilities.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "settings/Settings.h"
#include "settings/WMPaths.h"

namespace vorn {

const std::array<const char*, kPackageCount> kPackageTexts = {
    "All ASX stocks, warrants", "Top 500, Top 150", "Indices (Aust)", "Overseas indices etc.",
    "SFE Futures",              "Put / Call Options"};

void SetPackageTick(PackageTicks& ticks, int box, bool ticked) {
    if (box < 0 || box >= kPackageCount) return;
    ticks[static_cast<std::size_t>(box)] = ticked;
    if (!ticked) return;
    if (box == 0) {
        ticks[2] = true;
        ticks[1] = false;
    } else if (box == 1) {
        ticks[2] = ticks[3] = ticks[4] = true;
        ticks[0] = ticks[5] = false;
    }
}

PackageTicks TicksFromDLWiz(const std::string& flags) {
    PackageTicks ticks{};
    if (flags.size() != kPackageCount) return ticks;
    // The rules apply as each character is read, so a later '0' can undo an earlier tick: "110000"
    // ends as "010000", since box 1 clears box 0 and box 2's '0' clears the tick that box 1 gave
    // it.
    for (int i = 0; i < kPackageCount; ++i)
        SetPackageTick(ticks, i, flags[static_cast<std::size_t>(i)] == '1');
    return ticks;
}

std::string DLWizOf(const PackageTicks& ticks) {
    std::string s;
    for (bool t : ticks) s += t ? '1' : '0';
    return s;
}

std::string LoadPackageFolders(Context& ctx) {
    auto& s = ctx.shell;
    std::vector<std::string> lines;
    try {
        // A missing or unreadable file returns before any folder value is touched.
        if (!FileExists(ctx, WMPathsFile(ctx))) return {};
        lines = ReadTextLines(ctx.fs(), WMPathsFile(ctx));
    } catch (const std::exception&) {
        return {};
    }
    // The pointers follow the file's line order; the null at index 5 routes that line into line6
    // instead of a folder value.
    std::string* targets[] = {&s.WMEquitiesPath, &s.WMIndicesPath, &s.WMFuturesPath,
                              &s.WMOverseasPath, &s.WMOptionsPath, nullptr,
                              &s.WMASXPath};
    std::string line6;
    // Only the first seven lines count; a shorter file leaves the later values as they were.
    for (std::size_t i = 0; i < lines.size() && i < 7; ++i) {
        if (targets[i])
            *targets[i] = lines[i];
        else
            line6 = lines[i];
    }
    return line6;
}

std::array<std::string, kPackageFolderCount> PackageFolderBoxes(const Context& ctx) {
    const auto& s = ctx.shell;
    return {Trim(s.WMEquitiesPath), Trim(s.WMIndicesPath), Trim(s.WMOverseasPath),
            Trim(s.WMFuturesPath), Trim(s.WMOptionsPath)};
}

bool SavePackageSettings(Context& ctx, const PackageTicks& ticks,
                         const std::array<std::string, kPackageFolderCount>& boxes,
                         const std::string& line6) {
    auto& s = ctx.shell;
    struct BusyPointer {
        Context& ctx;
        explicit BusyPointer(Context& c) : ctx(c) { ctx.busy().SetBusy(true); }
        ~BusyPointer() { ctx.busy().SetBusy(false); }
    } pointer(ctx);

    SaveSetting(ctx, "DLWiz", DLWizOf(ticks));

    // Boxes in the order the folders are taken: 0, 1, 3, 2, 4.
    struct Take {
        int box;
        std::string* global;
    };
    // Boxes are taken one by one into the folder values, so a refusal at box 3 comes after boxes 0
    // and 1 are already taken and after "DLWiz" is already stored.
    const Take order[] = {{0, &s.WMEquitiesPath},
                          {1, &s.WMIndicesPath},
                          {3, &s.WMFuturesPath},
                          {2, &s.WMOverseasPath},
                          {4, &s.WMOptionsPath}};
    for (const Take& t : order) {
        const std::string folder = Trim(boxes[static_cast<std::size_t>(t.box)]);
        if (folder.empty()) {
            ctx.busy().SetBusy(false);
            ctx.messages().MsgBox("Paths must be entered for all sections", mb::OKOnly,
                                  std::string("Download Package Paths"));
            return false;
        }
        *t.global = folder;
    }
    // The ASX folder repeats the equities box, taken before its backslash is added.
    s.WMASXPath = Trim(boxes[0]);
    std::string* lines[] = {&s.WMEquitiesPath, &s.WMIndicesPath, &s.WMFuturesPath,
                            &s.WMOverseasPath, &s.WMOptionsPath};
    // Each folder is non-empty here, because the loop above returned on any empty box, so back()
    // has a character to read.
    for (std::string* f : lines)
        if (f->back() != '\\') *f += "\\";
    if (s.WMASXPath.back() != '\\') s.WMASXPath += "\\";

    // After one prompt is answered Yes, every later missing folder is made without asking; a No
    // means the next missing folder asks again.
    bool createAll = false;
    for (std::string* f : lines) {
        const std::string bare = WithoutFinalSlash(*f);
        if (ctx.fs().FolderExists(bare) || FileExists(ctx, bare)) continue;
        if (!createAll) {
            ctx.busy().SetBusy(false);
            if (ctx.messages().MsgBox("Directory " + *f + " does not exist. Create folder?",
                                      mb::YesNo, std::string("Create Directory")) != mb::Yes)
                continue;
            createAll = true;
        }
        try {
            ctx.fs().MakeFolder(bare);
        } catch (const VbError&) {
            // only the last level is made: a missing parent leaves it missing
            ctx.messages().MsgBox("Unable to create folder " + *f, mb::OKOnly,
                                  std::string("Create Directory"));
        }
    }

    WMPathsList list;
    for (int i = 0; i < kPackageFolderCount; ++i)
        list.lines[static_cast<std::size_t>(i)] = *lines[i];
    list.lines[5] = line6;
    list.lines[6] = s.WMASXPath;
    try {
        WriteWMPaths(ctx, list);
    } catch (const VbError& e) {
        ctx.busy().SetBusy(false);
        ctx.messages().MsgBox(FileProblemMessage(e.number(), e.what()), mb::OKOnly,
                              std::string("Error"));
        return false;
    }
    return true;
}

}  // namespace vorn
