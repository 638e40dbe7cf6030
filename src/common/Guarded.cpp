/*
 * Runs a handler and turns whatever it throws into a critical message box titled with the caption,
 * so control goes back to the event loop.
 */
#include "common/Guarded.h"

#include <exception>

#include "common/Context.h"
#include "common/ErrorMessages.h"
#include "common/MainWindow.h"
#include "platform/Errors.h"
#include "platform/Messages.h"

namespace vorn {

void RunGuarded(Context& ctx, const std::string& caption, const std::function<void()>& fn) {
    std::string text;
    try {
        fn();
        return;
    } catch (const EndProgram&) {
        IMainWindow* main = ctx.shell.MainWindow;
        // With no main window, EndProgram goes on to the caller and no message is shown.
        if (!main) throw;
        main->End();
        return;
    } catch (const FileError& e) {
        text = e.text();  // names the file that could not be changed
    } catch (const VbError& e) {
        text = UnexpectedErrorText(e.number());
    } catch (const std::exception& e) {
        text = std::string("There is an unexpected error - ") + e.what();
    } catch (...) {
        text = "There is an unexpected error";
    }
    // A handler that failed leaves no busy pointer behind.
    if (ctx.sys.busy) ctx.busy().SetBusy(false);
    ctx.messages().MsgBox(text, mb::Critical, caption);
}

}  // namespace vorn
