/*
 * Gives every fuzz target one scratch folder per process, made by mkdtemp under /dev/shm or /tmp
 * and mounted as "C:\" through a FileSystem, plus one shared TestContext. Write puts bytes on the
 * host and returns the "C:\" path a reader takes; Host and Remove reach the same files, and the
 * destructor deletes the whole folder.
 */
#include "FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace vorn::fuzz {

namespace {

std::string MakeRoot() {
    std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string pattern = base + "/vorn-fuzz-XXXXXX";
    // mkdtemp fills in the XXXXXX inside the string's own buffer, so the string returned is the
    // real folder path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    return pattern;
}

MountTable TableFor(const std::string& root) {
    MountTable t;
    t.Add("C:\\", root);
    return t;
}

}  // namespace

// root_ is declared before fs_, so TableFor already sees the new path.
ScratchFolder::ScratchFolder() : root_(MakeRoot()), fs_(TableFor(root_)) {}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

ScratchFolder& ScratchFolder::Get() {
    static ScratchFolder folder;
    return folder;
}

std::string ScratchFolder::Write(const std::string& name, std::string_view bytes) const {
    std::ofstream out(std::filesystem::path(root_) / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after close, so a failed final flush also throws.
    if (!out) throw std::runtime_error("cannot write the scratch file " + name);
    return "C:\\" + name;
}

std::string ScratchFolder::Host(const std::string& name) const {
    return (std::filesystem::path(root_) / name).string();
}

test::TestContext& FuzzContext() {
    // Destroyed at the end of the run, which removes its folder.
    static test::TestContext context;
    // The lambda runs once, so the default folders are set up only on the first call; later calls
    // only clear the doubles.
    static test::TestContext* tc = [] {
        context.UseDefaultFolders();
        return &context;
    }();
    tc->messages.shown.clear();
    tc->messages.answers.clear();
    tc->messages.inputs.clear();
    tc->taskBox.values.clear();
    tc->notice.shows.clear();
    tc->ctx.shell.CancelRequested = false;
    return *tc;
}

void ScratchFolder::Remove(const std::string& name) const {
    std::error_code ec;
    // The error_code form reports nothing when the file is absent.
    std::filesystem::remove(std::filesystem::path(root_) / name, ec);
}

}  // namespace vorn::fuzz
