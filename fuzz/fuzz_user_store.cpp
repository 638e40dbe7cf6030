// The user store file: loaded whole, then values looked up and one saved
// (which writes the whole store back).

#include "FuzzSupport.h"
#include "platform/UserStore.h"

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string key = in.ConsumeRandomLengthString(16);
    const std::string bytes = in.ConsumeRemainingBytesAsString();

    auto& scratch = fuzz::ScratchFolder::Get();
    scratch.Write("userstore.txt", bytes);
    fuzz::Expect([&] {
        FileUserStore store(scratch.Host("userstore.txt"));
        store.GetSetting("Vorn", "Settings", key, "");
        store.GetSetting("Vorn", "Settings", "Multi-Osc 1", "");
        store.SaveSetting("Vorn", "Settings", key, "value");
    });
    return 0;
}
