/*
 * Implements the main window as a QMainWindow around an MDI child area and serves the IMainWindow
 * calls the shell's procedures make. BuildMenus creates the menu bar from MainMenuItems and stores
 * actions and menus by item name in items_ and menus_. Triggering an item calls RunCommand, which
 * checks that the item and every parent are enabled and visible. It then runs the item's handler
 * from handlers_ under RunGuarded, or reports the item as not yet available. Windows opened by
 * name are kept in windows_, so a second request brings the open copy forward. Load, activate,
 * resize and unload events go to the MainForm procedures, and sizes cross the interface in twips.
 */
#include "shell/ui/Main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/WindowHelpers.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/qt/QtConvert.h"
#include "shell/MainForm.h"
#include "shell/MainMenu.h"
#include "shell/ui/AbtVorn.h"

namespace vorn {

namespace {

// The program's icon: a candle chart on the workspace grey, drawn at the
// sizes title bars and task bars ask for.
QIcon ProgramIcon() {
    QIcon icon;
    // Three sizes are drawn and added to one QIcon, which picks the nearest size for each use.
    for (int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(QColor(0, 0, 128));
        QPainter p(&pixmap);
        // u scales the 16-pixel design. At size 32, u is 2, so the first candle's wick runs from y
        // 18 to 28 at x 6.
        const double u = size / 16.0;
        const struct {
            double x, top, bottom, open, close;
        } candles[] = {{3, 9, 14, 10, 13}, {7, 6, 12, 11, 7}, {11, 2, 8, 7, 3}};
        for (const auto& c : candles) {
            p.fillRect(QRectF(c.x * u, c.top * u, std::max(1.0, u), (c.bottom - c.top) * u),
                       Qt::white);
            // The body is three units wide around the wick and starts at the higher of open and
            // close on screen. Since y grows downward, close < open means a rise, which is drawn
            // green.
            p.fillRect(QRectF((c.x - 1) * u, std::min(c.open, c.close) * u, 3 * u,
                              std::abs(c.open - c.close) * u),
                       c.close < c.open ? QColor(0, 255, 0) : QColor(255, 0, 0));
        }
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

Main::Main(Context& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("Main"));
    // Every window, the main window's children among them, shows the program's icon.
    if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(ProgramIcon());
    setWindowIcon(QApplication::windowIcon());
    setWindowTitle(QString::fromLatin1(kAppTitle));
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MdiArea"));
    mdiArea_->setBackground(QColor(128, 128, 128));  // the old application workspace grey
    setCentralWidget(mdiArea_);
    // The child area follows the inner area whenever it changes.
    mdiArea_->installEventFilter(this);
    BuildMenus();

    // The shell's own commands; the areas wire theirs by WireMainMenu.
    SetHandler(MenuId::mnPrSU, [] {});  // "Printer Setup" has no command
    SetHandler(MenuId::mnuAboutVorn, [this] { AboutVorn(); });
    SetHandler(MenuId::mnuExit, [this] { close(); });

    // Main is registered as "Main" in its own registry; ShowForm, WorkWindow and CloseWindow skip
    // it when a lookup returns this.
    windows_.Register(this, "Main");
    ctx_.shell.MainWindow = this;
}

Main::~Main() {
    // The pointer is cleared only when it still points at this window, so a newer main window
    // keeps its own.
    if (ctx_.shell.MainWindow == this) ctx_.shell.MainWindow = nullptr;
}

void Main::BuildMenus() {
    // open[l] holds the last menu created at level l, and an item at level l is added to
    // open[l-1]. Three levels are possible.
    QMenu* open[3] = {nullptr, nullptr, nullptr};
    for (const MenuItem& item : MainMenuItems()) {
        QMenu* parent = item.level > 0 ? open[item.level - 1] : nullptr;
        if (item.caption == "-") {
            // A separator at the top level has no menu to go into and is dropped.
            if (parent) parent->addSeparator();
            continue;
        }
        const QString caption = ToQString(item.caption);
        QAction* action = nullptr;
        if (IsMenu(item.name)) {
            QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
            menu->setObjectName(QString::fromStdString(item.name));
            // Each menu is watched so that F1 on its highlighted item can be caught in
            // eventFilter.
            menu->installEventFilter(this);
            open[item.level] = menu;
            menus_[item.name] = menu;
            action = menu->menuAction();
        } else {
            action = parent->addAction(caption);
            if (!item.shortcut.empty())
                action->setShortcut(QKeySequence(QString::fromStdString(item.shortcut)));
            const std::string name = item.name;
            // The name is captured by value because the lambda runs long after this loop ends.
            connect(action, &QAction::triggered, this, [this, name] { RunCommand(name); });
        }
        action->setObjectName(QString::fromStdString(item.name));
        action->setVisible(item.visible);
        action->setEnabled(item.enabled);
        items_[item.name] = action;
    }
}

// ---- events ---------------------------------------------------------------

void Main::Show() {
    // Form_Load runs only on the first Show; later calls just show and raise the window.
    const bool load = !loaded_;
    if (load) {
        loaded_ = true;
        loading_ = true;
        Form_Load();
    }
    show();
    if (load) {
        // The load centred the window before it had a frame: where the
        // window system has framed it already, it is centred by its frame.
        if (frameGeometry().size() != geometry().size())
            CentreForm(ctx_, static_cast<IMainWindow&>(*this));
        // loading_ stays true through the first show, so the resize and state events it causes do
        // not reach Form_Resize.
        loading_ = false;
    }
    raise();
    activateWindow();
}

void Main::Form_Load() {
    MainFormLoad(ctx_, *this);
}

void Main::Form_Activate() {
    MainFormActivate(ctx_);
}

void Main::Form_Resize() {
    MainFormResize(ctx_);
}

bool Main::ULForms() {
    return windows_.UnloadAll(this);
}

bool Main::Form_Unload() {
    // After a successful unload, a further close is accepted at once without unloading again.
    if (closed_) return true;
    // Closing is true while the other windows unload, and it is reset when one of them stays open.
    ctx_.shell.Closing = true;
    if (!ULForms()) {
        // A window kept itself open (its user cancelled): the program goes on.
        ctx_.shell.Closing = false;
        return false;
    }
    closed_ = true;
    End();
    return true;
}

void Main::End() {
    // A set onEnd replaces the quit, so a host can end the program its own way.
    if (onEnd)
        onEnd();
    else
        QCoreApplication::exit(0);
}

void Main::closeEvent(QCloseEvent* e) {
    if (Form_Unload())
        e->accept();
    else
        e->ignore();
}

void Main::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Only a change that leaves this window active counts as an activation.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
    if (e->type() == QEvent::WindowStateChange && loaded_ && !loading_) Form_Resize();
}

void Main::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (loaded_ && !loading_) Form_Resize();
}

bool Main::eventFilter(QObject* watched, QEvent* e) {
    // Every resize of the child area refits the work windows through TakeChildArea.
    if (watched == mdiArea_ && e->type() == QEvent::Resize) TakeChildArea(ctx_);
    // F1 on a highlighted item of an open menu opens that item's help topic.
    if (auto* menu = qobject_cast<QMenu*>(watched)) {
        // Accepting the ShortcutOverride keeps F1 from any application shortcut. The help then
        // opens only on the KeyPress, so it opens once.
        if (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(e);
            if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
                e->accept();
                if (e->type() == QEvent::KeyPress) MenuHelp(menu);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void Main::MenuHelp(QMenu* menu) {
    // An item whose helpTopic is 0, or no highlighted item at all, falls back to kMainHelpTopic.
    int topic = kMainHelpTopic;  // an item without a topic of its own: the window's
    if (QAction* a = menu->activeAction()) {
        const MenuItem* item = FindMenuItem(a->objectName().toStdString());
        if (item && item->helpTopic != 0) topic = item->helpTopic;
    }
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    ctx_.host().ShowHelp(ctx_.shell.HelpFile, topic);
}

// ---- commands -------------------------------------------------------------

QAction* Main::Item(const std::string& name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

QMenu* Main::Menu(const std::string& name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

void Main::SetHandler(MenuId item, std::function<void()> handler) {
    handlers_[std::string(MenuName(item))] = std::move(handler);
}

bool Main::HasHandler(const std::string& name) const {
    return handlers_.count(name) != 0;
}

bool Main::CanRun(const std::string& name) const {
    if (!FindMenuItem(name) || IsMenu(name)) return false;
    // The walk climbs through MenuParent until it reaches an empty name. An item in the File menu
    // is checked first and then "mnuFile", so a hidden or disabled parent blocks every item below
    // it.
    for (std::string n = name; !n.empty(); n = MenuParent(n)) {
        QAction* a = Item(n);
        if (!a || !a->isEnabled() || !a->isVisible()) return false;
    }
    return true;
}

void Main::RunCommand(const std::string& name) {
    if (!CanRun(name)) return;
    // An item with no handler shows the not-available message, while a handler that is set but
    // empty does nothing.
    RunGuarded(ctx_, kAppTitle, [&] {
        auto it = handlers_.find(name);
        if (it == handlers_.end())
            NotAvailable(name);
        else if (it->second)
            it->second();
    });
}

void Main::NotAvailable(const std::string& name) {
    const MenuItem* item = FindMenuItem(name);
    NotAvailableYet(ctx_, item ? CaptionText(item->caption) : std::string(kAppTitle));
}

void Main::AboutVorn() {
    ShowForm("AbtVorn", [this] { return new AbtVorn(ctx_, this); });
}

// ---- windows --------------------------------------------------------------

QWidget* Main::ShowForm(const std::string& name, const std::function<QWidget*()>& make,
                        Place place) {
    // A window already registered under the name is brought forward, and make is not called.
    if (QWidget* w = windows_.Find(name); w && w != this) {
        // A child window sits inside a QMdiSubWindow, so the frame is shown and made the active
        // child.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
            sub->show();
            mdiArea_->setActiveSubWindow(sub);
        } else {
            w->show();
            w->raise();
            w->activateWindow();
        }
        return w;
    }
    QWidget* w = make();
    // When make returns null, nothing is registered or shown.
    if (!w) return nullptr;
    w->setAttribute(Qt::WA_DeleteOnClose);
    windows_.Register(w, name);
    if (place == Place::Child) {
        QMdiSubWindow* sub = mdiArea_->addSubWindow(w);
        sub->setWindowIcon(windowIcon());
        // The frame goes with its window.
        connect(w, &QObject::destroyed, sub, &QObject::deleteLater);
        sub->show();
        // No larger than the child area, once now and once the window's
        // own opening (which follows this) has sized it.
        KeepInChildArea(*w);
        // The zero-delay timer runs after the current event has been handled. It is tied to w, so
        // it does not run if w is destroyed first.
        QTimer::singleShot(0, w, [w] { KeepInChildArea(*w); });
    } else {
        w->show();
        w->raise();
        w->activateWindow();
    }
    return w;
}

int Main::ShowModal(const std::string& name, QDialog& dialog) {
    // The dialog is registered only for the time exec runs and is taken out again whatever it
    // returns.
    windows_.Register(&dialog, name);
    const int result = dialog.exec();
    windows_.Unregister(&dialog);
    return result;
}

// ---- IMainWindow ----------------------------------------------------------

bool Main::MenuEnabled(const std::string& name) const {
    QAction* a = Item(name);
    return a && a->isEnabled();
}

void Main::SetMenuEnabled(const std::string& name, bool enabled) {
    if (QAction* a = Item(name)) a->setEnabled(enabled);
}

bool Main::MenuVisible(const std::string& name) const {
    QAction* a = Item(name);
    return a && a->isVisible();
}

void Main::SetMenuVisible(const std::string& name, bool visible) {
    if (QAction* a = Item(name)) a->setVisible(visible);
}

std::string Main::Caption() const {
    return FromQString(windowTitle());
}

void Main::SetCaption(const std::string& caption) {
    setWindowTitle(ToQString(caption));
}

void Main::ShowWindow() {
    // During the load the window is shown right after it (Show).
    if (!loading_ && !isVisible()) show();
}

WindowState Main::State() const {
    if (isMinimized()) return WindowState::Minimised;
    if (isMaximized()) return WindowState::Maximised;
    return WindowState::Normal;
}

void Main::SetState(WindowState state) {
    // The minimised, maximised and full-screen flags are cleared and the other flags are kept, so
    // Normal simply sets none of them.
    Qt::WindowStates s =
        windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    if (state == WindowState::Minimised) s |= Qt::WindowMinimized;
    if (state == WindowState::Maximised) s |= Qt::WindowMaximized;
    setWindowState(s);
}

void Main::SetSize(double height, double width) {
    // The size is held to at least one pixel, so zero or negative twips never give an empty
    // window.
    resize(std::max(1, TwipsToPixelsX(width)), std::max(1, TwipsToPixelsY(height)));
}

// This is the client height; Height below reads the frame's height.
double Main::SizeHeight() const {
    return PixelsToTwipsY(height());
}

double Main::SizeWidth() const {
    return PixelsToTwipsX(width());
}

double Main::InnerHeight() const {
    return PixelsToTwipsY(mdiArea_->height());
}

double Main::InnerWidth() const {
    return PixelsToTwipsX(mdiArea_->width());
}

IWorkWindow* Main::WorkWindow(const std::string& name) {
    QWidget* w = windows_.Find(name);
    if (!w || w == this) return nullptr;
    // A registered window that does not implement IWorkWindow reads as null.
    return dynamic_cast<IWorkWindow*>(w);
}

void Main::CloseWindow(const std::string& name) {
    if (QWidget* w = windows_.Find(name); w && w != this) w->close();
}

double Main::Width() const {
    return PixelsToTwipsX(frameGeometry().width());
}

double Main::Height() const {
    return PixelsToTwipsY(frameGeometry().height());
}

void Main::Move(double left, double top) {
    // PlaceFrame places the frame's top-left corner at the given point.
    PlaceFrame(*this, QPoint(TwipsToPixelsX(left), TwipsToPixelsY(top)));
}

}  // namespace vorn
