#pragma once
// The status display of the downloaded-data update: the update window's
// stage line, folder, the two detail lines, the chosen file and the progress
// bar. The update run, the bulletin step and the details import write into
// it; the window repaints at a measured pace and always shows the last text.

#include <string>

namespace vorn {

enum class StatusLine {
    Stage,   // "Updating ", "FINISHED", ...
    Folder,  // the folder being updated
    File,    // first detail line: the file, line or security at work
    Step,    // second detail line: the step
    Chosen,  // the chosen entry beside "Update"
};

class IUpdateStatus {
public:
    virtual ~IUpdateStatus() = default;
    virtual void Show(StatusLine line, const std::string& text) = 0;
    virtual void SetProgressRange(int minimum, int maximum) = 0;
    virtual void SetProgress(int value) = 0;
    virtual void ShowProgress(bool visible) = 0;
};

// A status display that shows nothing (headless runs without a window).
class NoUpdateStatus : public IUpdateStatus {
public:
    void Show(StatusLine, const std::string&) override {}
    void SetProgressRange(int, int) override {}
    void SetProgress(int) override {}
    void ShowProgress(bool) override {}
};

}  // namespace vorn
