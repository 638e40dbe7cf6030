#pragma once
// The screen and the event loop for procedures, and the help window.
//
// Help pages: topic N of a help file "C:\vornwin\vgrhlp32.hlp" is the page
// "C:\vornwin\help\N.html" (the folder "help" beside the help file, names
// matched regardless of case). When the page exists it opens in the help
// window; otherwise a message names the help file and the topic.

#include <QPointer>
#include <QTextBrowser>
#include <filesystem>
#include <functional>

#include "platform/Host.h"
#include "platform/Messages.h"

namespace vorn {

class FileSystem;

class QtHost : public IHost {
public:
    // `toHost` maps a Windows-form path to the host path (FileSystem::Resolve);
    // it may throw for an unmapped path.
    using PathMapper = std::function<std::filesystem::path(const std::string&)>;
    QtHost(IMessages& messages, PathMapper toHost);
    // Pages found through the program's file system.
    QtHost(IMessages& messages, const FileSystem& fs);
    ~QtHost() override;

    double ScreenWidthTwips() const override;
    double ScreenHeightTwips() const override;
    double WorkAreaWidthTwips() const override;
    double WorkAreaHeightTwips() const override;
    void DoEvents() override;
    void ShowHelp(const std::string& helpFile, int topic) override;

    // The Windows-form path of a topic's page ("C:\vornwin\help\99.html").
    static std::string HelpPagePath(const std::string& helpFile, int topic);
    // The help window while it is open (tests).
    QTextBrowser* HelpWindow() const { return help_; }

private:
    IMessages& messages_;
    PathMapper toHost_;
    QPointer<QTextBrowser> help_;
};

}  // namespace vorn
