#include "datafiles/MainFile.h"

#include "platform/Numbers.h"

namespace vorn {

namespace {
constexpr int kCodeOffset = 22;
constexpr int kVolumeCodeOffset = 56;
}  // namespace

void DecodeMainFileRecord(const char* p, MainFileRecord& r) {
    r.Code.assign(p + kCodeOffset, 6);
    r.VolumeCode.assign(p + kVolumeCodeOffset, 2);
}

std::int16_t VolumeCodeValue(std::string_view volumeCode) {
    return CInt(Val(volumeCode));
}

}  // namespace vorn
