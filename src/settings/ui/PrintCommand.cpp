/*
 * Runs one print at a time for a window. Run builds the window's Qt dialogs and wraps them in a
 * host that uses the command's own ShowPrintDialog and ChooseFont functions when they are set. It
 * then picks the printers: MakePrinter if set, else PrintersOrPdf over the window and the PDF file
 * name. Finally it calls the caller's print with both while printing_ is set.
 */
#include "settings/ui/PrintCommand.h"

#include <QScopeGuard>
#include <utility>

#include "platform/qt/QtPrinter.h"
#include "settings/ui/PrintSetupHost.h"

namespace vorn {

namespace {

// The set-up dialogs of a command: the stand-ins where tests put them, else
// the window's own.
class CommandSetupHost : public IPrintSetupHost {
public:
    CommandSetupHost(const PrintCommand& command, QtPrintSetupHost& window)
        : command_(command), window_(window) {}

    void ShowPrintDialog() override {
        if (command_.ShowPrintDialog)
            command_.ShowPrintDialog();
        else
            window_.ShowPrintDialog();
    }
    // Routed through ChooseFont, so a ChooseFont function set on the command also serves the
    // printer font.
    std::optional<ChosenFont> ChoosePrinterFont(int minSize, int maxSize) override {
        FontChoice choice;
        choice.title = "Font";
        choice.minSize = minSize;
        choice.maxSize = maxSize;
        return ChooseFont(choice);
    }
    std::optional<ChosenFont> ChooseFont(const FontChoice& choice) override {
        return command_.ChooseFont ? command_.ChooseFont(choice) : window_.ChooseFont(choice);
    }

private:
    const PrintCommand& command_;
    QtPrintSetupHost& window_;
};

}  // namespace

PrintCommand::PrintCommand(Context& ctx, QWidget* window, QString pdfFile)
    : ctx_(ctx), window_(window), pdfFile_(std::move(pdfFile)) {}

void PrintCommand::Run(const std::function<void(IPrintSetupHost&, const PrinterForCopy&)>& print) {
    // A nested call during a print (events run between pages) returns at once and prints nothing.
    if (printing_) return;
    QtPrintSetupHost dialogs(ctx_, window_);
    CommandSetupHost host(*this, dialogs);
    // The printers are made once per Run and shared by every document that print sends.
    const PrinterForCopy printers = MakePrinter ? MakePrinter : PrintersOrPdf(window_, pdfFile_);
    printing_ = true;
    // The guard clears the mark however print leaves, an exception included, so later Runs are not
    // blocked.
    const auto done = qScopeGuard([this] { printing_ = false; });
    print(host, printers);
}

}  // namespace vorn
