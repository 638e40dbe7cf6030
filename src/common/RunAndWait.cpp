/*
 * Finds an outside program in a resolved folder, runs it there and waits for it to end. Each
 * failure becomes a message and a false return instead of a raised error.
 */
#include "common/RunAndWait.h"

#include <filesystem>
#include <optional>

#include "common/Context.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Text.h"

namespace vorn {

bool RunAndWait(Context& ctx, const std::string& folder, const std::string& program,
                const std::vector<std::string>& args) {
    std::optional<std::filesystem::path> found;
    std::filesystem::path hostFolder;
    try {
        hostFolder = ctx.fs().Resolve(Trim(folder));
        found = FindProgram(hostFolder, program);
    } catch (const VbError&) {
        found.reset();  // an unmapped or unreadable folder holds no program
    }
    if (!found) {
        // The message tells apart a folder that is not set from a set folder that lacks the
        // program, and it quotes the trimmed folder.
        std::string where = Trim(folder).empty() ? std::string(": no program folder is set")
                                                 : ": it was not found in " + Trim(folder);
        ctx.messages().MsgBox("Cannot start " + program + where, mb::OKOnly + mb::Exclamation);
        return false;
    }
    // The resolved folder is the working folder. Only whether the program started is checked, so
    // its exit status does not change the result.
    RunResult r = ctx.processes().RunAndWait(*found, args, hostFolder);
    if (!r.started) {
        ctx.messages().MsgBox("Cannot start " + program, mb::OKOnly + mb::Exclamation);
        return false;
    }
    return true;
}

}  // namespace vorn
