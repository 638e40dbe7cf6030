/*
 * Gives procedures the primary screen's size and work area in twips, runs pending events, and
 * shows help pages. ShowHelp turns a help file and topic into a Windows-form page path with
 * HelpPagePath, maps it to a host path through the PathMapper, and then either shows the page in
 * one reused QTextBrowser or reports through IMessages that the topic is not available.
 */
#include "platform/qt/QtHost.h"

#include <QApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

#include "platform/FileSystem.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

QtHost::QtHost(IMessages& messages, PathMapper toHost)
    : messages_(messages), toHost_(std::move(toHost)) {}

// The lambda keeps a reference to fs, so the file system must outlive the host.
QtHost::QtHost(IMessages& messages, const FileSystem& fs)
    : QtHost(messages, [&fs](const std::string& winPath) { return fs.Resolve(winPath); }) {}

QtHost::~QtHost() {
    // The window deletes itself on close, which nulls the QPointer; deleting its data then deletes
    // nothing.
    delete help_.data();
}

double QtHost::ScreenWidthTwips() const {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? PixelsToTwipsX(s->geometry().width()) : 9600.0;
}

double QtHost::ScreenHeightTwips() const {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? PixelsToTwipsY(s->geometry().height()) : 7200.0;
}

double QtHost::WorkAreaWidthTwips() const {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? PixelsToTwipsX(s->availableGeometry().width()) : ScreenWidthTwips();
}

double QtHost::WorkAreaHeightTwips() const {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? PixelsToTwipsY(s->availableGeometry().height()) : ScreenHeightTwips();
}

void QtHost::DoEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::string QtHost::HelpPagePath(const std::string& helpFile, int topic) {
    // "C:\vornwin\vgrhlp32.hlp" with topic 99 keeps "C:\vornwin\" and gives
    // "C:\vornwin\help\99.html"; a name without any slash gives "help\99.html".
    const size_t slash = helpFile.find_last_of("\\/");
    const std::string folder =
        slash == std::string::npos ? std::string() : helpFile.substr(0, slash + 1);
    return folder + "help\\" + std::to_string(topic) + ".html";
}

void QtHost::ShowHelp(const std::string& helpFile, int topic) {
    std::filesystem::path page;
    try {
        page = toHost_(HelpPagePath(helpFile, topic));
    } catch (...) {
        page.clear();  // an unmapped path has no pages
    }
    std::error_code ec;
    // The error_code overload reports a missing or unreadable page as false instead of throwing.
    if (page.empty() || !std::filesystem::is_regular_file(page, ec)) {
        messages_.MsgBox("Help topic " + std::to_string(topic) + " of the help file " + helpFile +
                             " is not available.",
                         mb::OKOnly + mb::Information);
        return;
    }
    // A window the user closed has been deleted, so the next topic builds a new one.
    if (!help_) {
        help_ = new QTextBrowser;
        help_->setAttribute(Qt::WA_DeleteOnClose);
        help_->setOpenExternalLinks(true);
        help_->setWindowTitle(QStringLiteral("VORN Charting Help"));
        help_->resize(TwipsToPixelsX(9000), TwipsToPixelsY(7500));
    }
    help_->setSource(QUrl::fromLocalFile(QString::fromStdString(page.string())));
    help_->show();
    help_->raise();
    help_->activateWindow();
}

}  // namespace vorn
