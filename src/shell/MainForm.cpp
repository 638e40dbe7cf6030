/*
 * Main window load, resize and size memory, over IMainWindow and ctx.shell. MainFormLoad reads the
 * stored Height, Width and Maximised settings, cleans them through StoredMainSize and
 * RememberedMainSize, then sizes and centres the window. It also sets StartingUp, which
 * MainFormActivate clears. While StartingUp is set, MainFormResize does nothing and SizeForm stops
 * after taking the child area. After start-up, each resize fits the active work window and stores
 * a normal window's size both as settings and in the CHTForms section of the ini file.
 */
#include "shell/MainForm.h"

#include <algorithm>

#include "common/Context.h"
#include "common/MainWindow.h"
#include "common/MenuLocking.h"
#include "common/Utilities.h"
#include "common/WindowHelpers.h"
#include "common/WorkWindow.h"
#include "platform/Errors.h"
#include "platform/Host.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

// Whether the main window was last maximised ("True" or "False").
const char* const kMaximisedKey = "Maximised";

// Text that is not numeric or is out of range gives 0, which the callers' 3000 floor then
// replaces.
float StoredNumber(const std::string& text) {
    try {
        if (IsNumeric(text)) return static_cast<float>(CDbl(text));
    } catch (const VbError&) {
        // out of range: as no number
    }
    return 0;
}

}  // namespace

MainSize DefaultMainSize(double freeHeight, double freeWidth) {
    constexpr double kShare = 0.85;
    // Each side on its own: a free height of 10000 gives 8500, above 6645; a free height of 6000
    // gives 5100, so 6645 is used.
    return {static_cast<float>(std::max<double>(kDefaultMainHeight, kShare * freeHeight)),
            static_cast<float>(std::max<double>(kDefaultMainWidth, kShare * freeWidth))};
}

MainSize StoredMainSize(const std::string& height, const std::string& width, MainSize fallback) {
    MainSize size;
    size.height = StoredNumber(height);
    size.width = StoredNumber(width);
    // Any side below 3000, including a non-number read as 0, falls back; e.g. a stored height of
    // "2500" takes fallback.height.
    if (size.height < 3000) size.height = fallback.height;
    if (size.width < 3000) size.width = fallback.width;
    return size;
}

MainSize RememberedMainSize(float height, float width, double screenHeight, double screenWidth) {
    MainSize size{height, width};
    if (height < 3000) size.height = kDefaultMainHeight;
    if (width < 3000) size.width = kDefaultMainWidth;
    // A screen size of 0 or less caps nothing. The default is applied before the cap, so a height
    // of 2000 on a 5000-twip screen becomes 6645 and then 5000.
    if (screenHeight > 0 && size.height > screenHeight)
        size.height = static_cast<float>(screenHeight);
    if (screenWidth > 0 && size.width > screenWidth) size.width = static_cast<float>(screenWidth);
    return size;
}

void MainFormLoad(Context& ctx, IMainWindow& main) {
    auto& s = ctx.shell;
    s.HelpFile = s.System + "vgrhlp32.hlp";
    RestoreMainMenus(ctx);
    s.ActiveFormName = "Main";
    main.SetCaption(MainCaption(s.ChtData));
    s.HelpContext = std::to_string(kMainHelpTopic);

    // Nothing remembered: the default size, larger on a larger screen.
    const std::string height = GetSettingOr(ctx, "Height", "");
    const std::string width = GetSettingOr(ctx, "Width", "");
    // Only the exact text "True" restores the maximised state.
    const bool maximised = GetSettingOr(ctx, kMaximisedKey, "False") == "True";
    const MainSize stored = StoredMainSize(
        height, width,
        DefaultMainSize(ctx.host().WorkAreaHeightTwips(), ctx.host().WorkAreaWidthTwips()));
    const MainSize size = RememberedMainSize(
        stored.height, stored.width, ctx.host().ScreenHeightTwips(), ctx.host().ScreenWidthTwips());
    s.MainHeight = size.height;
    s.MainWidth = size.width;

    main.SetSize(s.MainHeight, s.MainWidth);
    // Set before the state changes, so the resizes they cause skip SizeForm and store nothing.
    s.StartingUp = true;
    main.SetState(WindowState::Normal);
    // Centred only if the window really is normal after the request.
    if (main.State() == WindowState::Normal) CentreForm(ctx, main);
    // Maximised after centring, so the normal size and place stay behind the maximised window.
    if (maximised) main.SetState(WindowState::Maximised);

    // Initial child area of 750 and 180 twips less than the outer size; TakeChildArea later
    // replaces it with the inner area.
    s.ChildAreaHeight = static_cast<float>(main.Height() - 750);
    s.ChildAreaWidth = static_cast<float>(main.Width() - 180);

    SetServiceMenus(ctx, main);

    CheckSecurityDetails(ctx);
    main.SetMenuVisible("mnuFundamtl", s.DownloadNew);
}

void MainFormActivate(Context& ctx) {
    ctx.shell.StartingUp = false;
}

void MainFormResize(Context& ctx) {
    if (!ctx.shell.StartingUp) SizeForm(ctx);
}

void TakeChildArea(Context& ctx) {
    auto& s = ctx.shell;
    IMainWindow* main = s.MainWindow;
    // A minimised window has no usable inner area, so the last values stay.
    if (!main || main->State() == WindowState::Minimised) return;
    s.ChildAreaHeight = static_cast<float>(main->InnerHeight());
    s.ChildAreaWidth = static_cast<float>(main->InnerWidth());
}

void SizeForm(Context& ctx) {
    auto& s = ctx.shell;
    IMainWindow* main = s.MainWindow;
    if (!main || main->State() == WindowState::Minimised) return;

    TakeChildArea(ctx);
    // During start-up only the child area is recorded; nothing is fitted or saved.
    if (s.StartingUp) return;

    // Only the work window named by the active form is fitted.
    if (IWorkWindow* w = main->WorkWindow(LoadedWindowName(s.ActiveFormName))) {
        try {
            w->Fit();
        } catch (const VbError&) {
            // a window that cannot be fitted keeps its size
        }
    }

    // From here on every step carries on after a failure: the size is a
    // convenience of the next start.
    // Remembered by the measure the load gives back (SetSize).
    MainSize size = RememberedMainSize(
        static_cast<float>(main->SizeHeight()), static_cast<float>(main->SizeWidth()),
        ctx.host().ScreenHeightTwips(), ctx.host().ScreenWidthTwips());
    s.MainHeight = size.height;
    s.MainWidth = size.width;
    // A maximised window is remembered as such, over the last normal size.
    const bool maximised = main->State() == WindowState::Maximised;
    TrySaveSetting(ctx, kMaximisedKey, maximised ? "True" : "False");
    // Only a normal window's size is saved, so a maximised or minimised size never replaces the
    // last normal one in storage.
    if (main->State() != WindowState::Normal) return;
    const std::string height = CStr(s.MainHeight);
    const std::string width = CStr(s.MainWidth);
    TrySaveSetting(ctx, "Height", height);
    TrySaveSetting(ctx, "Width", width);
    // The same values also go to the CHTForms section of the ini file.
    WriteIni(ctx, "CHTForms", "Height", height);
    WriteIni(ctx, "CHTForms", "Width", width);
}

}  // namespace vorn
