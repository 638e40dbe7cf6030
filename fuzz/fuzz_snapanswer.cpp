// The snapshot's answer file "Snap.Lst": the bytes are the file the
// communications program left, read and shown in a sheet of codes as the
// fetch does. The first bytes choose the sheet's codes.

#include "FuzzSupport.h"
#include "details/Snapshot.h"
#include "details/SnapshotFetch.h"
#include "support/SnapSheet.h"

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    test::SnapSheet sheet;
    const int rows = in.ConsumeIntegralInRange(1, 15);
    for (int r = 0; r < rows; ++r) {
        sheet.cells.emplace_back()[0] = in.ConsumeRandomLengthString(8);
        sheet.colours.push_back(0);
    }
    auto& scratch = fuzz::ScratchFolder::Get();
    const std::string path = scratch.Write(kSnapAnswerFile, in.ConsumeRemainingBytesAsString());
    fuzz::Expect([&] { ApplySnapAnswer(scratch.fs().ReadAll(path), sheet); });
    return 0;
}
