// The name file: every record decoded, a code looked up in its bytes and
// each stored code turned into a price file path.

#include "FuzzSupport.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string code = in.ConsumeBytesAsString(6);
    const auto recNo = in.ConsumeIntegral<std::int16_t>();
    const std::string bytes = in.ConsumeRemainingBytesAsString();

    auto& scratch = fuzz::ScratchFolder::Get();
    const std::string path = scratch.Write("Names.dat", bytes);
    fuzz::Expect([&] {
        NameRecordNumberOf(bytes, recNo, code);
        for (const NameRecord& r : ReadNameFile(scratch.fs(), path))
            fuzz::Expect([&] { PriceFilePath("C:\\", r.Code); });
    });
    return 0;
}
