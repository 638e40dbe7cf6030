/*
 * Builds and runs the chart window, a Qt widget that turns user input into calls on a
 * ChartWindowCore and lets that core drive the widgets back through the nested Controls adapter.
 * Menus, toolbar buttons, the date-shift buttons, picture mouse events, keys and timer ticks all
 * go through Run. Run passes each call to RunGuarded under the "Chart Display" caption. Pane
 * geometry travels in window scale units: ReadPanes converts widget pixels to units, ApplyPanes
 * converts units back to pixels, and PxX/PxY and UnitsX/UnitsY scale against the client area's
 * current size. The window registers itself in ctx.chartwin.Window in Form_Load and clears that
 * pointer on close or destruction.
 */
#include "chartwin/ui/Chts.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "chartwin/ChartCommands.h"
#include "chartwin/ChartMouseTools.h"
#include "chartwin/ChartRepaint.h"
#include "chartwin/ui/Chart2.h"
#include "chartwin/ui/ChtsTools.h"
#include "chartwin/ui/SaveVorn.h"
#include "chartwin/ui/VornScroll.h"
#include "chartwin/ui/ZoomVorn.h"
#include "common/Context.h"
#include "common/Guarded.h"
#include "common/MainWindow.h"
#include "common/MenuLocking.h"
#include "common/WindowHelpers.h"
#include "common/ui/PrintVorn.h"
#include "common/ui/QtWindowFrame.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/Timer.h"

namespace vorn {

namespace {

const char* const kCaption = "Chart Display";

// The toolbar's button faces, by key.
const char* FaceOf(const std::string& key) {
    // Keyed by the toolbar table's keys. "&&" in an action's text shows one literal ampersand in
    // Qt, because a single "&" would mark a mnemonic.
    static const std::map<std::string, const char*> kFaces = {
        {"new", "New"},   {"auto", "Auto"},   {"ref", "Redraw"},    {"rev", "<"},
        {"fwd", ">"},     {"bar", "Bar"},     {"cstick", "Candle"}, {"lne", "Line"},
        {"pf", "P && F"}, {"dly", "D"},       {"wky", "W"},         {"mly", "M"},
        {"grid", "Grid"}, {"tline", "Trend"}, {"terase", "Erase"},  {"mo1", "MO 1"},
        {"mo2", "MO 2"},  {"fib", "Fib"},     {"cspace", "Space"},  {"sZoom", "Zoom"},
    };
    const auto it = kFaces.find(key);
    // A key missing from the map still gets a button, with "?" on its face.
    return it == kFaces.end() ? "?" : it->second;
}

// The date-shift buttons: a day, a week, a month forwards, then backwards.
constexpr const char* kShiftFaces[] = {"+D", "+W", "+M", "-D", "-W", "-M"};
// Same order as kShiftFaces. The index i of each pair is passed unchanged to core_.ShiftDateLimit.
constexpr const char* kShiftTips[] = {
    "Date limit one day later",   "Date limit one week later",   "Date limit one month later",
    "Date limit one day earlier", "Date limit one week earlier", "Date limit one month earlier",
};

// The reversal key strip's own size, in pixels.
constexpr int kKeyWidth = 114, kKeyHeight = 78;
// The status bar's fixed pixel height, used by PlaceFixedControls whatever the window's size.
constexpr int kStatusBarHeight = 22;

// Removes every '&' mnemonic marker from a menu caption so the "not available" notice shows plain
// text. For example, "&Grid" becomes "Grid".
std::string Plain(const char* caption) {
    std::string s = caption;
    s.erase(std::remove(s.begin(), s.end(), '&'), s.end());
    return s;
}

// Converts a pane box from scale units to pixels with the caller's x and y converters.
QRect Rect(const PaneBox& b, const std::function<int(double)>& x,
           const std::function<int(double)>& y) {
    const int left = x(b.Left), top = y(b.Top);
    // Width and height come from converting the far edge and subtracting the converted near edge,
    // so the rounding of each edge lines up with neighbouring panes. A box that rounds to nothing
    // still gets 1 pixel, for example when x(Left) and x(Left+Width) are both 10.
    return QRect(left, top, std::max(1, x(b.Left + b.Width) - left),
                 std::max(1, y(b.Top + b.Height) - top));
}

}  // namespace

// ---- the controls as the core sees them -------------------------------------

class Chts::Controls : public IChartWindowControls {
public:
    // Holds a reference to the window, so it must not outlive the Chts that owns it through
    // controls_.
    explicit Controls(Chts& w) : w_(w) {}

    IPicture& Picture1() override { return w_.Picture1->Picture(); }
    IPicture& Picture2() override { return w_.Picture2->Picture(); }
    IPicture& Picture4() override { return w_.Picture4->Picture(); }

    // Reports the current widget geometry to the core in scale units. It is the reverse of
    // ApplyPanes.
    void ReadPanes(ChartPanes& p) override {
        p.ScaleWidth = static_cast<float>(kChartWindowScaleWidth);
        p.ScaleHeight = static_cast<float>(kChartWindowScaleHeight);
        p.StatusBarHeight = static_cast<float>(w_.UnitsY(w_.StatusBar1->height()));
        p.ToolbarHeight = static_cast<float>(w_.UnitsY(w_.Toolbar1->height()));
        auto read = [&](QWidget* box, PaneBox& b) {
            b.Left = static_cast<float>(w_.UnitsX(box->x()));
            b.Top = static_cast<float>(w_.UnitsY(box->y()));
            b.Width = static_cast<float>(w_.UnitsX(box->width()));
            b.Height = static_cast<float>(w_.UnitsY(box->height()));
            b.Visible = !box->isHidden();
        };
        // Each read overwrites Left, Top, Width, Height and Visible of the pane.
        read(w_.Picture1, p.Picture1);
        read(w_.Picture2, p.Picture2);
        read(w_.Picture4, p.Picture4);
        // The price chart stands under the toolbar; the key strip keeps its size.
        p.Picture1.Top = p.ToolbarHeight;
        // The key strip's size is always reported as the fixed kKeyWidth by kKeyHeight pixels,
        // converted to units, whatever the widget's current size.
        p.Picture4.Width = static_cast<float>(w_.UnitsX(kKeyWidth));
        p.Picture4.Height = static_cast<float>(w_.UnitsY(kKeyHeight));
    }

    // Moves and sizes the pictures from the core's pane layout, then stacks the overlays above
    // them.
    void ApplyPanes(const ChartPanes& p) override {
        const auto x = [this](double u) { return w_.PxX(u); };
        const auto y = [this](double u) { return w_.PxY(u); };
        // The lowest picture reaches down to the status bar, as the price
        // chart alone does: the pane's margins below are not scaled up with
        // a tall window.
        const int bottom = y(static_cast<double>(p.ScaleHeight) - p.StatusBarHeight - 2);
        auto place = [&](PictureBox* box, const PaneBox& b, bool visible) {
            QRect r = Rect(b, x, y);
            // Only a visible oscillator panel whose top lies above that row is stretched or cut so
            // it ends at bottom - 1. QRect::setBottom keeps the top and changes the height.
            if (visible && box == w_.Picture2 && r.top() < bottom) r.setBottom(bottom - 1);
            box->setGeometry(r);
            box->setVisible(visible);
            // The picture takes its size now, also while the box is hidden.
            if (box->Picture().PixelWidth() != box->width() ||
                box->Picture().PixelHeight() != box->height())
                box->Picture().Resize(box->width(), box->height());
        };
        // Records the size this layout was made for. The deferred resize check in eventFilter
        // compares the client area's size with it and skips OnResized when they match.
        w_.laidOut_ = w_.client_->size();
        // The price chart is always shown, whatever p.Picture1.Visible says.
        place(w_.Picture1, p.Picture1, true);
        place(w_.Picture2, p.Picture2, p.Picture2.Visible);
        // The key strip keeps its size (its key is drawn before it is placed).
        w_.Picture4->move(w_.PxX(p.Picture4.Left), w_.PxY(p.Picture4.Top));
        w_.Picture4->setVisible(p.Picture4.Visible);
        // Stacking order, lowest first: key strip, date-limit frame, mode label. The label ends on
        // top.
        w_.Picture4->raise();
        w_.Frame1->raise();
        w_.Label1->raise();
    }

    void ShowDateLimitFrame(bool shown) override {
        // The six date-shift buttons are enabled and disabled together with the frame's
        // visibility.
        for (QToolButton* b : w_.Command31) b->setEnabled(shown);
        w_.Frame1->setVisible(shown);
        if (shown) w_.Frame1->raise();
    }

    void MoveDateLimitFrame(double top, double left) override {
        w_.Frame1->move(w_.PxX(left), w_.PxY(top));
    }

    void ShowStatusBar(const ChartStatusBar& bar) override {
        // Status panels are numbered from 1, while Panels is indexed from 0.
        for (int n = 1; n <= ChartStatusBar::kPanels; ++n) {
            QLabel* label = w_.Panels[static_cast<size_t>(n - 1)];
            const StatusPanel& panel = bar.Panel(n);
            label->setText(ToQString(panel.Text));
            label->setFrameStyle(panel.Inset ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
            QFont f = label->font();
            f.setBold(bar.Bold);
            label->setFont(f);
            const int min = w_.PxX(panel.MinWidth);
            // Every panel but the last gets a fixed width of at least MinWidth when it has a
            // positive Width. The last panel only gets a minimum width, and its stretch factor in
            // BuildStatusBar lets it take the remaining room.
            if (n < ChartStatusBar::kPanels && panel.Width > 0)
                label->setFixedWidth(std::max(min, w_.PxX(panel.Width)));
            else
                label->setMinimumWidth(min);
            label->setVisible(panel.Visible);
        }
    }

    // index is 1-based in toolbar-table order, and 0 shows no button pressed. The index is kept in
    // pressedButton_ so ButtonClicked can restore this state.
    void ShowToolbarPressed(int index) override {
        w_.pressedButton_ = index;
        const auto table = ChartToolbarTable();
        // Exactly the button at table position index - 1 ends checked; every other button is
        // unchecked. at() finds every key because BuildToolbar registered each table key.
        for (size_t i = 0; i < table.size(); ++i)
            w_.buttons_.at(table[i].key)->setChecked(static_cast<int>(i) + 1 == index);
    }

    void SetStepTimer(bool enabled, int intervalMs) override {
        w_.Timer1->SetInterval(intervalMs);
        w_.Timer1->SetEnabled(enabled);
    }

    void ShowModeLabel(const std::string& text, bool visible) override {
        w_.Label1->setText(ToQString(text));
        w_.Label1->adjustSize();
        w_.Label1->setVisible(visible);
        if (visible) {
            w_.Label1->raise();
            w_.Label1->repaint();
        }
    }

    void SetCaption(const std::string& caption) override { w_.setWindowTitle(ToQString(caption)); }

    // Makes the action checkable first, because a non-checkable QAction ignores setChecked.
    // Unknown item names are ignored.
    void SetMenuChecked(const std::string& item, bool checked) override {
        if (QAction* a = w_.Item(item)) {
            a->setCheckable(true);
            a->setChecked(checked);
        }
    }

    // Hiding an item also disables it. ShortcutItem then skips it, so its key stops working too.
    void SetMenuVisible(const std::string& item, bool visible) override {
        if (QAction* a = w_.Item(item)) {
            a->setVisible(visible);
            a->setEnabled(visible);
        }
    }

    void DefaultPointers() override {
        w_.Picture1->unsetCursor();
        w_.unsetCursor();
    }

    // Form_Load refreshes the dialog before runModal shows it. With the default runModal this call
    // blocks until the dialog closes.
    void ShowScrollDialog() override {
        w_.ScrollDialog->Form_Load();
        w_.runModal(*w_.ScrollDialog);
    }

    void CloseScrollDialog() override { w_.ScrollDialog->hide(); }

    // details_ is a QPointer, so a details window destroyed elsewhere reads as null here instead
    // of dangling.
    bool DetailsWindowShowing() const override {
        return w_.details_ && w_.details_->isVisible();
    }
    void CloseDetailsWindow() override {
        if (w_.details_) w_.details_->close();
    }

    void ShowOscSettingsBox() override {
        // With no settings box linked, a point-and-figure chart returns silently, while any other
        // chart type gets the "not available yet" notice.
        if (!w_.links_.OscSettings) {
            // Without the box a point-and-figure chart keeps the value offered.
            if (w_.ctx_.chartwin.ChartType != ChartKind::PointFigure)
                NotAvailableYet(w_.ctx_, "Oscillator Settings");
            return;
        }
        // The chart is redrawn only when the box's link returns true.
        if (w_.links_.OscSettings(&w_)) w_.core_.Redraw();
    }

    void ShowSecondChart() override { ShowSecondChartDialog(w_.ctx_, w_.window()); }

    // Creates the printer at most once. printerTried_ is set before the attempt, so a failed
    // constructor is not retried and later calls return null.
    IPrinter* Printer() override {
        if (!w_.printerTried_) {
            w_.printerTried_ = true;
            try {
                w_.printer_ = std::make_unique<QtPrinter>();
            } catch (const std::exception&) {
                // no printer: nothing is placed
            }
        }
        return w_.printer_.get();
    }

private:
    Chts& w_;
};

// ---- the window ---------------------------------------------------------------

Chts::Chts(Context& ctx, ChartWindowLinks links, QWidget* parent)
    : QWidget(parent),
      ctx_(ctx),
      links_(std::move(links)),
      controls_(std::make_unique<Controls>(*this)),
      core_(ctx, *controls_),
      commands_(ctx, core_, *this) {
    // The core, controls and commands already exist here: controls_ is declared before core_ in
    // the header, so it is built first and core_ can take a reference to it.
    setObjectName(QStringLiteral("Chts"));
    setWindowTitle(ToQString(ChartWindowCaption(ctx_.shell.ChtData)));
    setFocusPolicy(Qt::StrongFocus);

    // The menu bar sits in the layout's menu-bar slot. Every other control is a child of client_
    // and is placed by hand, not by a layout.
    MenuBar = new QMenuBar(this);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Client"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MenuBar);
    layout->addWidget(client_, 1);

    Picture1 = new PictureBox(client_);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture2 = new PictureBox(client_);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->hide();
    Picture4 = new PictureBox(client_);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    // Both the widget and its picture start at the key strip's fixed size, so the key can be drawn
    // before ApplyPanes places it.
    Picture4->resize(kKeyWidth, kKeyHeight);
    Picture4->Picture().Resize(kKeyWidth, kKeyHeight);
    Picture4->hide();
    Label1 = new QLabel(client_);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
    Label1->hide();
    Command1 = new QPushButton(QStringLiteral("Clip"), client_);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this,
            [this] { Run([this] { core_.ToggleZoomBox(); }); });

    // BuildDateLimitFrame must run before the installEventFilter call on Frame1 below, which
    // dereferences it.
    BuildMenus();
    BuildToolbar();
    BuildDateLimitFrame();
    BuildStatusBar();
    ConnectPicture(Picture1, ChartPane::Price);
    ConnectPicture(Picture2, ChartPane::Panel);

    Timer1 = new Timer(this);
    // Each tick of the step timer advances the core's auto-step. SetStepTimer turns the timer on
    // and off and sets its interval.
    Timer1->onTimer = [this] { Run([this] { core_.OnAutoStepTick(); }); };
    ScrollDialog = new VornScroll(ctx_, core_.Scroll, this);
    ScrollDialog->hide();
    // Blocking exec by default. Tests may replace runModal and showZoomWindow to answer the
    // dialogs.
    runModal = [](QDialog& dialog) { dialog.exec(); };
    showZoomWindow = [this] {
        // The zoom dialog lives on the stack, so it is destroyed as soon as runModal returns.
        ZoomVorn zoom(ctx_, this);
        zoom.Form_Load();
        runModal(zoom);
    };

    toolWindow_ = std::make_unique<ChtsToolWindow>(ctx_, *this);
    // The mouse tools talk to the chart through toolWindow_, and both are registered with the core
    // before WireChartTools connects them to this window.
    tools_ = std::make_unique<ChartMouseTools>(ctx_, core_, *toolWindow_);
    core_.AddTool(*tools_);
    WireChartTools(ctx_, *this, *tools_);

    // The filter on client_ catches resizes, and the filter on Frame1 catches the mouse presses
    // and releases used to drag the frame.
    client_->installEventFilter(this);
    Frame1->installEventFilter(this);
    SetHandler("cmChtScroll", [this] {
        // The scroll bar is set up for every chart type except point-and-figure; there this menu
        // item does nothing.
        if (ctx_.chartwin.ChartType != ChartKind::PointFigure) core_.SetScrollBar();
    });
    // Ends chart mode, clears the caller code, closes the "Anal" and "ChtSel" windows, restores
    // the main menus and then closes this window as a command, not as the user's close.
    SetHandler("cmExit", [this] {
        core_.EndChtMode();
        ctx_.shell.CallerCode = Caller::None;
        if (IMainWindow* main = ctx_.shell.MainWindow) {
            main->CloseWindow("Anal");
            main->CloseWindow("ChtSel");
        }
        RestoreMainMenus(ctx_);
        CloseByCommand();
    });
}

Chts::~Chts() {
    // Clears the shared pointer only if it still names this window, so a newer chart window's
    // registration is kept.
    if (ctx_.chartwin.Window == this) ctx_.chartwin.Window = nullptr;
}

// Builds the menu bar from ChartMenuTable. An entry's parent must appear earlier in the table,
// because menus.at(parent) throws for a parent not yet built.
void Chts::BuildMenus() {
    std::map<std::string, QMenu*> menus;
    const auto table = ChartMenuTable();
    auto hasItems = [&](const std::string& name) {
        return std::any_of(table.begin(), table.end(),
                           [&](const ChartMenuItem& i) { return name == i.parent; });
    };
    for (const ChartMenuItem& item : table) {
        const std::string name = item.name;
        QAction* action = nullptr;
        // An empty parent string marks a top-level menu.
        if (!*item.parent) {
            QMenu* menu = MenuBar->addMenu(ToQString(item.caption));
            menus[name] = menu;
            action = menu->menuAction();
        } else if (hasItems(name)) {
            QMenu* menu = menus.at(item.parent)->addMenu(ToQString(item.caption));
            menus[name] = menu;
            action = menu->menuAction();
        } else if (std::string(item.caption) == "-") {
            action = menus.at(item.parent)->addSeparator();
        } else {
            action = menus.at(item.parent)->addAction(ToQString(item.caption));
            if (*item.shortcut) {
                // The window takes its own keys (see ShortcutItem); the
                // menu only shows them.
                action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
                // WidgetShortcut on an action that is attached to no widget keeps Qt from firing
                // it. The key still reaches ItemTriggered through event and keyPressEvent.
                action->setShortcutContext(Qt::WidgetShortcut);
            }
            // Only plain items are connected. Menus, submenus and separators never call
            // ItemTriggered.
            connect(action, &QAction::triggered, this, [this, name] { ItemTriggered(name); });
        }
        action->setObjectName(ToQString(name));
        action->setVisible(!item.hidden);
        // Every table entry, separators and menus included, is recorded by name, so Item,
        // SetMenuVisible and ShortcutItem can find it.
        items_[name] = action;
    }
}

void Chts::BuildToolbar() {
    Toolbar1 = new QToolBar(client_);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Toolbar1->setStyleSheet(QStringLiteral("QToolButton { padding: 1px 2px; }"));
    for (const ChartToolbarButton& b : ChartToolbarTable()) {
        const std::string key = b.key;
        QAction* a = Toolbar1->addAction(QString::fromLatin1(FaceOf(key)));
        a->setObjectName(ToQString(key));
        a->setToolTip(ToQString(b.tooltip));
        // Every button is checkable. ShowToolbarPressed decides which one stays checked.
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, key] { ButtonClicked(key); });
        buttons_[key] = a;
    }
}

void Chts::BuildDateLimitFrame() {
    Frame1 = new QFrame(client_);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Raised);
    Frame1->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(Frame1);
    row->setContentsMargins(3, 3, 3, 3);
    row->setSpacing(2);
    // The loop index i is both the position in kShiftFaces and kShiftTips and the argument to
    // ShiftDateLimit.
    for (int i = 0; i < 6; ++i) {
        auto* b = new QToolButton(Frame1);
        b->setObjectName(QStringLiteral("Command31_%1").arg(i));
        b->setText(QString::fromLatin1(kShiftFaces[i]));
        b->setToolTip(QString::fromLatin1(kShiftTips[i]));
        b->setEnabled(false);
        connect(b, &QToolButton::clicked, this,
                [this, i] { Run([this, i] { core_.ShiftDateLimit(i); }); });
        row->addWidget(b);
        Command31[static_cast<size_t>(i)] = b;
    }
    Frame1->adjustSize();
    // Starts hidden, with all its buttons disabled, until ShowDateLimitFrame shows it.
    Frame1->hide();
}

void Chts::BuildStatusBar() {
    StatusBar1 = new QWidget(client_);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    auto* row = new QHBoxLayout(StatusBar1);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(2);
    for (size_t i = 0; i < Panels.size(); ++i) {
        auto* label = new QLabel(StatusBar1);
        label->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        label->setTextFormat(Qt::PlainText);
        // Only the last label gets stretch 1, so it takes the bar's spare width.
        row->addWidget(label, i + 1 == Panels.size() ? 1 : 0);
        Panels[i] = label;
    }
    row->addStretch(0);
}

// Click focus lets a picture take the keyboard after a click, so typed keys then reach
// keyPressEvent.
void Chts::ConnectPicture(PictureBox* box, ChartPane pane) {
    box->setFocusPolicy(Qt::ClickFocus);
    connect(box, &PictureBox::MouseDown, this, [this, pane](int b, int s, double x, double y) {
        // Capturing by reference is sound here because Run calls the function before the signal
        // handler returns.
        Run([&] { core_.MouseDown(pane, b, s, x, y); });
    });
    connect(box, &PictureBox::MouseMove, this, [this, pane](int b, int s, double x, double y) {
        Run([&] { core_.MouseMove(pane, b, s, x, y); });
    });
    connect(box, &PictureBox::MouseUp, this, [this, pane](int b, int s, double x, double y) {
        Run([&] { core_.MouseUp(pane, b, s, x, y); });
    });
}

// The toolbar along the top, the status bar along the bottom, the notice and
// the date-limit frame over the chart.
void Chts::PlaceFixedControls() {
    const int w = client_->width(), h = client_->height();
    const int toolbarHeight = Toolbar1->sizeHint().height();
    Toolbar1->setGeometry(0, 0, w, toolbarHeight);
    StatusBar1->setGeometry(0, h - kStatusBarHeight, w, kStatusBarHeight);
    Label1->move(PxX(200), toolbarHeight + 4);
    // Moves the frame to its default spot only while it still sits at the origin, so a position
    // set by MoveDateLimitFrame survives later resizes.
    if (Frame1->pos() == QPoint(0, 0)) Frame1->move(PxX(400), toolbarHeight + 4);
}

int Chts::PxX(double units) const {
    // Converts scale units to client pixels, rounding to the nearest pixel. For example, with a
    // client area 1000 pixels wide, half of kChartWindowScaleWidth in units gives 500.
    return static_cast<int>(std::lround(units * client_->width() / kChartWindowScaleWidth));
}

int Chts::PxY(double units) const {
    return static_cast<int>(std::lround(units * client_->height() / kChartWindowScaleHeight));
}

double Chts::UnitsX(int px) const {
    // The max(1, …) guard keeps a zero-width client area from causing a division by zero.
    return px * kChartWindowScaleWidth / std::max(1, client_->width());
}

double Chts::UnitsY(int px) const {
    return px * kChartWindowScaleHeight / std::max(1, client_->height());
}

QAction* Chts::Item(const std::string& name) const {
    const auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

QAction* Chts::Button(const std::string& key) const {
    const auto it = buttons_.find(key);
    return it == buttons_.end() ? nullptr : it->second;
}

void Chts::SetHandler(const std::string& item, std::function<void()> handler) {
    handlers_[item] = std::move(handler);
}

void Chts::SetButtonHandler(const std::string& key, std::function<void()> handler) {
    buttonHandlers_[key] = std::move(handler);
}

void Chts::Run(const std::function<void()>& fn) {
    RunGuarded(ctx_, kCaption, fn);
}

// Looks for a handler in a fixed order: a handler set with SetHandler, then the menu commands,
// then the "not available yet" notice with the item's plain caption. A name not in the table and
// with no handler does nothing.
void Chts::ItemTriggered(const std::string& name) {
    Run([&] {
        const auto it = handlers_.find(name);
        if (it != handlers_.end()) {
            it->second();
            return;
        }
        if (commands_.MenuItem(name)) {
            // The chart went to the printer or the page set-up: paint it again.
            if (name == "cmPrintChart" || name == "cmPageSetup") RepaintPictures();
            return;
        }
        for (const ChartMenuItem& item : ChartMenuTable())
            if (name == item.name) NotAvailableYet(ctx_, Plain(item.caption));
    });
}

// Qt has already flipped the clicked button's check mark. Restoring the last pressed state first
// undoes that flip; the command decides through ShowToolbarPressed what stays pressed.
void Chts::ButtonClicked(const std::string& key) {
    // A click toggles the button by itself; the command shows what is pressed.
    controls_->ShowToolbarPressed(pressedButton_);
    Run([&] {
        const auto it = buttonHandlers_.find(key);
        if (it != buttonHandlers_.end()) {
            it->second();
        } else if (!core_.ToolbarButtonClick(key)) {
            for (const ChartToolbarButton& b : ChartToolbarTable())
                if (key == b.key) NotAvailableYet(ctx_, b.tooltip);
        }
    });
}

// Scans items_ in name order and returns the first action whose non-empty shortcut equals the
// pressed key and which is visible and enabled.
QAction* Chts::ShortcutItem(const QKeyEvent& key) const {
    const QKeySequence pressed(key.keyCombination());
    for (const auto& [name, action] : items_) {
        if (action->shortcut().isEmpty() || action->shortcut() != pressed) continue;
        if (action->isVisible() && action->isEnabled()) return action;
    }
    return nullptr;
}

// ---- life cycle -----------------------------------------------------------------

void Chts::Form_Load() {
    const auto& s = ctx_.shell;
    // The window is fitted to the child area only when both of its sizes are known.
    // PlaceInChildArea takes the height before the width.
    if (s.ChildAreaWidth > 0 && s.ChildAreaHeight > 0)
        PlaceInChildArea(*this, s.ChildAreaHeight, s.ChildAreaWidth);
    show();
    // Runs after show, so client_ has its real size when the toolbar and status bar are placed.
    PlaceFixedControls();
    // Registered before the core's Open and OnActivated run.
    ctx_.chartwin.Window = this;
    Run([this] { core_.Open(); });
    Run([this] { core_.OnActivated(); });
    // Only a window inside an MDI area gets its later activations passed to the core. Activations
    // arriving after unload are ignored.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub->mdiArea()) {
        connect(sub->mdiArea(), &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow* w) {
            if (w == sub && !unloaded_) Run([this] { core_.OnActivated(); });
        });
    }
}

void Chts::CloseByCommand() {
    // The flag makes closeEvent count this close as not the user's.
    closingByCommand_ = true;
    close();
}

void Chts::closeEvent(QCloseEvent* e) {
    // unloaded_ makes the core's close steps run only once, even if several close events arrive.
    if (!unloaded_) {
        // The title bar's close box is the user's; a command or the main
        // window's orderly close is not.
        const bool byUser = !closingByCommand_ && !ctx_.shell.Closing;
        Run([&] { core_.BeforeClose(byUser); });
        Run([this] { core_.OnClosed(); });
        if (ctx_.chartwin.Window == this) ctx_.chartwin.Window = nullptr;
        Timer1->SetEnabled(false);
        unloaded_ = true;
    }
    // The close is always accepted; the core cannot refuse it from here.
    e->accept();
}

bool Chts::event(QEvent* e) {
    // The window's own keys come before the main window's, as the menu of an
    // active child window stood in for the main menu.
    if (e->type() == QEvent::ShortcutOverride && ShortcutItem(*static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    return QWidget::event(e);
}

void Chts::keyPressEvent(QKeyEvent* e) {
    // A key that belongs to a visible, enabled menu item triggers that item and goes no further.
    if (QAction* a = ShortcutItem(*e)) {
        a->trigger();
        return;
    }
    // Typed characters (Enter, Backspace and Escape among them) go to the tools.
    const QString text = e->text();
    if (!text.isEmpty()) {
        // Only the first character of the text is sent, as one byte passed through unsigned char.
        const std::string typed = FromQString(text.left(1));
        if (!typed.empty()) Run([&] { core_.KeyPress(static_cast<unsigned char>(typed[0])); });
    }
    // Every key not used as a menu shortcut is still passed on to QWidget.
    QWidget::keyPressEvent(e);
}

bool Chts::eventFilter(QObject* watched, QEvent* e) {
    // The date-limit frame is dragged with the mouse and dropped on the chart.
    if (watched == Frame1 && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        // Grabbing the mouse sends the matching release to Frame1 even when the pointer is over
        // the chart.
        frameDragged_ = true;
        Frame1->grabMouse(Qt::ClosedHandCursor);
        return true;
    }
    if (watched == Frame1 && e->type() == QEvent::MouseButtonRelease && frameDragged_) {
        frameDragged_ = false;
        Frame1->releaseMouse();
        const QPoint at =
            Picture1->mapFromGlobal(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
        // A drop outside the price chart does nothing. A drop inside it passes the point in
        // picture coordinates and the frame's size in scale units.
        if (Picture1->rect().contains(at)) {
            const QtPicture& pic = Picture1->Picture();
            const double x = pic.FromPixelX(at.x()), y = pic.FromPixelY(at.y());
            const double w = UnitsX(Frame1->width()), h = UnitsY(Frame1->height());
            Run([&] { core_.Picture1_DragDrop(x, y, w, h); });
        }
        // Both press and release are consumed, so the frame's own handlers never see them.
        return true;
    }
    if (watched == client_ && e->type() == QEvent::Resize) {
        PlaceFixedControls();
        // One redraw for a run of resizes.
        if (!resizePending_) {
            resizePending_ = true;
            QTimer::singleShot(0, this, [this] {
                resizePending_ = false;
                // A chart shown meanwhile was laid out for this size already.
                if (!unloaded_ && client_->size() != laidOut_) Run([this] { core_.OnResized(); });
            });
        }
    }
    return QWidget::eventFilter(watched, e);
}

void Chts::RepaintPictures() {
    Run([this] {
        RepaintPriceChart(ctx_, core_);
        // The oscillator panel is repainted only when the core has one.
        if (OscPanelShown()) RepaintPanel(ctx_, core_);
    });
}

// ---- IChartWindow ---------------------------------------------------------------

void Chts::Fit() {
    QtWindowFrame frame(*this);
    // Redraws only when FitChartWindow returns true.
    if (FitChartWindow(ctx_, frame)) core_.Redraw();
}

void Chts::Redraw() {
    core_.Redraw();
}

void Chts::ShowNext() {
    core_.ShowNext();
}

void Chts::SetStatusText(int panel, const std::string& text) {
    core_.SetStatusText(panel, text);
}

bool Chts::OscPanelShown() {
    return core_.OscPane() != nullptr;
}

void Chts::LayOutWithPanel() {
    core_.LayOutChartWithPanel();
}

void Chts::DrawPriceChart() {
    core_.DrawPriceChart();
}

void Chts::DrawPanel() {
    core_.DrawPanel();
}

// ---- the windows of the menus and toolbar -----------------------------------------

void Chts::Open(ChartDialog which) {
    // Maps a dialog to the link member that opens it, with the caption used for the "not available
    // yet" notice.
    struct Entry {
        ChartDialog which;
        ChartWindowLink ChartWindowLinks::*link;
        const char* caption;  // of the item, for a window not available yet
    };
    using L = ChartWindowLinks;
    static const Entry kEntries[] = {
        {ChartDialog::ChartDefaults, &L::ChartDefaults, "Chart Defaults"},
        {ChartDialog::Colours, &L::Colours, "Colours"},
        {ChartDialog::Fonts, &L::Fonts, "Fonts"},
        {ChartDialog::PageSetup, &L::PageSetup, "Page Setup"},
    };
    // Stock details is kept apart because its link returns the window it opens, which is kept in
    // details_.
    if (which == ChartDialog::StockDetails) {
        if (!links_.StockDetails) {
            NotAvailableYet(ctx_, "Show Stock Details");
            return;
        }
        details_ = links_.StockDetails(this);
        return;
    }
    for (const Entry& e : kEntries) {
        if (e.which != which) continue;
        const ChartWindowLink& link = links_.*e.link;
        if (!link) {
            NotAvailableYet(ctx_, e.caption);
        } else if (link(this)) {
            core_.Redraw();
        }
        return;
    }
}

std::string Chts::SaveFileDialog(const std::string& caption, const std::string& folder,
                                 const std::string& fileName) {
    return ShowSaveVorn(ctx_, this, caption, folder, fileName, runModal);
}

std::string Chts::OpenFileDialog(const std::string& title, const std::string& folder,
                                 const std::string& filter) {
    // A test-installed openFileDialog, when set, takes the place of the built-in dialog.
    if (openFileDialog) return openFileDialog(title, folder, filter);
    // "Saved charts (*.cht)|*.cht": the part after the bar is the pattern.
    const auto bar = filter.find('|');
    // A filter with no '|' is used whole as the pattern.
    const std::string pattern = bar == std::string::npos ? filter : filter.substr(bar + 1);
    return ShowOpenVorn(ctx_, this, title, folder, pattern, runModal);
}

void Chts::PrintDialog() {
    PrintVorn dialog(ctx_, this);
    runModal(dialog);
}

ChartPrinterFor Chts::Printers() {
    if (printers) return printers();
    // With no printers hook set, the system chooses a printer, or a PDF file named "Chart.pdf" by
    // default.
    return PrintersOrPdf(this, QStringLiteral("Chart.pdf"));
}

std::string Chts::Caption() const {
    return FromQString(windowTitle());
}

void Chts::SetCaption(const std::string& caption) {
    setWindowTitle(ToQString(caption));
    // Inside an MDI area the subwindow is repainted, so its frame shows the new title.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->repaint();
}

void Chts::SetMenuChecked(const std::string& item, bool checked) {
    // Shares the Controls path, so the item becomes checkable before it is checked.
    controls_->SetMenuChecked(item, checked);
}

}  // namespace vorn
