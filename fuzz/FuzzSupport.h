#pragma once
// What every fuzz target shares: a scratch folder mapped as "C:\" for
// readers that take a file, and the rule that the program's own reported
// failures (VbError) are expected answers to bad input, not findings.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "support/TestContext.h"

namespace vorn::fuzz {

// One scratch folder per fuzzing process (under /dev/shm when there is one),
// mapped as "C:\" and removed at a normal exit.
class ScratchFolder {
public:
    static ScratchFolder& Get();

    const FileSystem& fs() const { return fs_; }
    // Writes the bytes to "C:\<name>" (replacing it) and returns that path.
    std::string Write(const std::string& name, std::string_view bytes) const;
    std::string Write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
        return Write(name, std::string_view(reinterpret_cast<const char*>(data), size));
    }
    // Removes "C:\<name>" when it exists.
    void Remove(const std::string& name) const;
    // The host path of "C:\<name>".
    std::string Host(const std::string& name) const;

    ~ScratchFolder();

private:
    ScratchFolder();
    std::string root_;
    FileSystem fs_;
};

// One Context for the whole run, for readers that need one: the tests'
// TestContext (its own root folder, the default folders under "C:\", test
// doubles as services). What its doubles recorded is cleared on every call,
// so that memory does not grow from input to input.
test::TestContext& FuzzContext();

// Runs a reader on fuzzed input. A VbError is the program's answer to a bad
// file and is ignored; any other exception escapes and is a finding, as are
// crashes and sanitizer reports.
template <class F>
void Expect(F&& reader) {
    try {
        reader();
    } catch (const VbError&) {
    }
}

}  // namespace vorn::fuzz
