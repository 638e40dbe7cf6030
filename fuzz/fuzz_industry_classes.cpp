// The industry classes file: read whole, sorted as the editor sorts it, and
// a class looked up by a fuzzed Id.

#include "FuzzSupport.h"
#include "datafiles/IndustryClasses.h"

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string id = in.ConsumeRandomLengthString(8);
    const std::string bytes = in.ConsumeRemainingBytesAsString();

    auto& tc = fuzz::FuzzContext();
    Context& ctx = tc.ctx;
    tc.WriteFile(IndClassPath(ctx), bytes);
    fuzz::Expect([&] {
        std::vector<IndustryClass> rows = ReadIndustryClasses(ctx);
        for (const IndustryClass& r : rows) {
            FormatClassId(r.Id);
            IsGroupClass(r.Id);
        }
        SortIndustryClasses(rows);
        IndustryClassName(ctx.fs(), ctx.shell.System, id);
    });
    return 0;
}
