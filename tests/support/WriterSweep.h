#pragma once
// A fault sweep over one writer: its command is run once uninterrupted to
// count the changes it makes to the disk; then, for every k, the k-th change
// fails (as on a full disk) and, separately, the process dies just before it
// (as in a power cut). After each the sweep checks that
//   (a) every file is whole: as it was before, as the run left it at some
//       point, or made of whole records (lines) that some version held;
//   (b) a failure was reported naming its file, and no success was shown;
//   (c) the same command run again, with nothing failing, leaves the folder
//       byte for byte as the uninterrupted run did (with work of another
//       command between, `between`: as the uninterrupted run did with that
//       work after it, or before it);
//   (d) what the writer says must always hold does (`always`).
// Failures are reported through gtest, naming the writer, k and the fault.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vorn::test {

struct SweptWriter {
    std::string name;
    // The folder compared; everything below it is the writer's world.
    std::filesystem::path root;
    // Resets what the test holds in memory for a fresh attempt (the files
    // are put back by the sweep); may be empty.
    std::function<void()> reset;
    // The command. It may throw (a failure the program's guarded entry
    // would report: its FileError text counts as reported).
    std::function<void()> run;
    // The same command again after a failure, the test's memory as the
    // failed attempt left it (the user clicks again); empty: reset, run.
    std::function<void()> again;
    // Work of another command between a fault and the run again (the next
    // day's update); may be empty.
    std::function<void()> between;
    // What the user was told since the last reset (message boxes, status
    // lines, notices).
    std::function<std::vector<std::string>()> told;
    // Texts (or their beginnings) that tell the user the work is done.
    std::vector<std::string> successes;
    // A file (relative to root) whose content is none of its versions, yet
    // whole (a list whose rows record a failure); may be empty.
    std::function<bool(const std::string& rel, const std::string& bytes)> wholeAnyway;
    // What must hold at every moment of the run, checked in the folder as a
    // failure leaves it, as a process killed before each change leaves it
    // and as the run again leaves it: a text naming what does not hold, ""
    // when all does; may be empty.
    std::function<std::string(const std::map<std::string, std::string>& folder)> always;
    // The changes this sweep takes: the slice `slice` (from 0) of `slices`
    // equal runs of k, so that a long sweep runs as several tests.
    int slice = 0;
    int slices = 1;
};

// Runs the sweep over the writer's slice of the changes; returns the number
// of changes of the uninterrupted run.
int SweepWriter(const SweptWriter& w);

// A folder for a sweep's files held in memory (/dev/shm) when there is one,
// else the system's temporary folder: the sweep flushes thousands of files.
std::filesystem::path SweepParentFolder();

}  // namespace vorn::test
