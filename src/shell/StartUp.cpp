/*
 * Holds the start-up steps that need no window toolkit. RunStartUpStep runs a step guarded:
 * EndProgram passes through, and any other std::exception becomes a critical message whose number
 * depends on the error's type. BeginHandOver sets the flags that are needed as the splash window
 * gives way to the main window. OfferWaitingDownloads picks its message by data service, lists the
 * DLPath "*.d" files and asks the user only when some exist.
 */
#include "shell/StartUp.h"

#include <exception>
#include <new>

#include "common/Context.h"
#include "common/ErrorMessages.h"
#include "platform/Errors.h"
#include "platform/Text.h"

namespace vorn {

void ReportUnexpectedError(IMessages& messages, const std::exception& e) {
    int number = err::InternalError;
    // A VbError keeps its own number and std::bad_alloc maps to OutOfMemory; every other exception
    // is reported as InternalError.
    if (const auto* vb = dynamic_cast<const VbError*>(&e))
        number = vb->number();
    else if (dynamic_cast<const std::bad_alloc*>(&e))
        number = err::OutOfMemory;
    messages.MsgBox(UnexpectedErrorText(number), mb::Critical);
}

void RunStartUpStep(Context& ctx, const std::function<void()>& step) {
    try {
        step();
    } catch (const EndProgram&) {
        // This handler comes before the std::exception handler so that ending the program is never
        // reported as an error. Exceptions that derive from neither type are not caught here.
        throw;
    } catch (const std::exception& e) {
        ReportUnexpectedError(ctx.messages(), e);
    }
}

void BeginHandOver(Context& ctx) {
    auto& s = ctx.shell;
    // RemoveBlanks makes a folder value of spaces alone count as blank.
    if (RemoveBlanks(s.System).empty()) s.PathsMissing = 1;
    s.StartingUp = true;
}

std::string WaitingDownloadMessage(DataService service) {
    switch (service) {
        case DataService::OwnMainFiles:
        case DataService::WholeMarket:
            return " There are some VORN/Derbo files to update into VORN";
        case DataService::Bourse:
            return " There are some BOURSE files to update into VORN";
        case DataService::Internet:
            return " There are some Ex Internet data files to update into VORN";
        case DataService::Eis:
            return " There are some EIS downloaded files to update into VORN";
        default:
            return "";
    }
}

std::string WaitingDownloadErrorText(const std::string& description, int number) {
    return "Error while checking for VORNDerbo download files not updated into VORN \n"
           "Check download paths and/or Modify Download Details \n( " +
           description + "   Error " + std::to_string(number) + " )";
}

bool OfferWaitingDownloads(Context& ctx) {
    const auto& s = ctx.shell;
    const std::string message = WaitingDownloadMessage(s.Service());
    // A service without a message returns false before the folder is touched at all.
    if (message.empty()) return false;
    try {
        if (ctx.fs().ListFiles(s.DLPath + "*.d").empty()) return false;
    } catch (const VbError& e) {
        const int n = e.number();
        // A missing folder or missing files mean there is nothing waiting, so the check ends with
        // false and no message.
        if (n == err::FileNotFound || n == err::PathFileAccessError || n == err::PathNotFound)
            return false;
        ctx.messages().MsgBox(WaitingDownloadErrorText(e.description(), n), mb::Critical, "SYSTEM");
        return false;
    }
    return ctx.messages().MsgBox(message, mb::OKCancel, "Downloaded Data") == mb::OK;
}

}  // namespace vorn
