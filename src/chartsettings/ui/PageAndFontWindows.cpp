/*
 * Entry points that each build a dialog on the stack, parented to the host's frame, and show it
 * modally through host.ShowModal under the dialog's name. The two page set-ups first get a printer
 * from QtPrinter::ForSetup, where only the error number kPrinterError is treated as no printer.
 */
#include "chartsettings/ui/PageAndFontWindows.h"

#include <memory>

#include "chartsettings/ui/CHTPage.h"
#include "chartsettings/ui/ChtFonts.h"
#include "chartsettings/ui/ColNew.h"
#include "chartsettings/ui/Page.h"
#include "common/Context.h"
#include "common/ui/MenuHost.h"
#include "platform/Errors.h"
#include "platform/RaisedFlag.h"
#include "platform/qt/QtPrinter.h"

namespace vorn {

namespace {
constexpr int kPrinterError = 482;
}  // namespace

void ShowPageSetup(Context& ctx, IMenuHost& host, ChartPictures pictures) {
    // RecordingOff is raised before the printer is sought, so it stays raised even when no printer
    // is found.
    ctx.chartwin.RecordingOff = true;
    std::unique_ptr<QtPrinter> printer;
    try {
        printer = QtPrinter::ForSetup();
    } catch (const VbError& e) {
        // Any other error goes on to the caller; only kPrinterError becomes a message and an early
        // return.
        if (e.number() != kPrinterError) throw;
        ctx.messages().MsgBox("There is no default printer.", mb::OKOnly,
                              std::string("Printer Page"));
        return;
    }
    Page page(ctx, *printer, pictures, host.Frame());
    host.ShowModal("Page", page);
}

void ShowPrintMargins(Context& ctx, IMenuHost& host) {
    std::unique_ptr<QtPrinter> printer;
    try {
        printer = QtPrinter::ForSetup();
    } catch (const VbError& e) {
        // Here the printer error is swallowed, and CHTPage receives a null pointer.
        if (e.number() != kPrinterError) throw;  // the window tells of a missing printer
    }
    CHTPage page(ctx, printer.get(), host.Frame());
    host.ShowModal("CHTPage", page);
}

void ShowChartFonts(Context& ctx, IMenuHost& host) {
    // Lowered explicitly, since only ShowChartFontsFromMain raises it.
    ctx.chartsettings.FontsFromMain = false;
    ChtFonts fonts(ctx, host.Frame());
    host.ShowModal("ChtFonts", fonts);
}

void ShowChartFontsFromMain(Context& ctx, IMenuHost& host) {
    // fromMain holds the flag raised while the dialog is shown, until this function returns.
    const RaisedFlag fromMain(ctx.chartsettings.FontsFromMain);
    ChtFonts fonts(ctx, host.Frame());
    host.ShowModal("ChtFonts", fonts);
}

void ShowChartColours(Context& ctx, IMenuHost& host) {
    // The command code is set before the dialog is built.
    ctx.chartwin.ChartCmdCode = ChartCommand::Colours;
    ColNew colours(ctx, host.Frame());
    host.ShowModal("ColNew", colours);
}

}  // namespace vorn
