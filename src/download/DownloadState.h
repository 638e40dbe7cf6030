#pragma once
// Process-wide values of the download and data update.

namespace vorn {

struct DownloadState {};

}  // namespace vorn
