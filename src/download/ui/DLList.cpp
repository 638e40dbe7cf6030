/*
 * The update window lists the downloaded day files of the data folder and merges them, one chosen
 * entry or every entry in order, through the `run` function, which defaults to the whole-market
 * run for the current year. The window itself is the status display the run writes into: the run
 * is given `*this`, and its texts and progress go to the labels and bar, repainted at a measured
 * pace because the run never returns to the event loop. `List1_Click` sets `chosenFile_`, which
 * `UpdateChosen` turns into the request, so a row must be selected before a run. `running_`,
 * `updatingAll_` and `cancel_` are shared with the close box and the Cancel button, which stop an
 * "Update All" pass between files. Closing hides the window and may point to the adjustment list,
 * while unloading closes it for good.
 */
#include "download/ui/DLList.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <vector>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/MenuLocking.h"
#include "common/Utilities.h"
#include "download/DownloadedFileNames.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/Uncover.h"
#include "settings/WMPaths.h"

namespace vorn {

namespace {

const char* const kCaption = "Update with Downloaded Data ";
const char* const kSelectedCaption = "Update AS SELECTED with Downloaded Data";
// The least time between two repaints while the run works.
constexpr int kRepaintMs = 100;

// Reads the first four characters of today's date text as the year number handed to the listing
// and to the run.
int ThisYear() {
    return std::stoi(TodayYmd().substr(0, 4));
}

// Makes the program folder current when it can. A failure is of no account:
// the program reaches every file by its full name.
void ProgramFolderCurrent(Context& ctx) {
    try {
        ChDir(ctx, WithoutFinalSlash(ctx.shell.System));
    } catch (const VbError&) {
        // the current folder stays as it was
    }
}

// The messages of a run, which does not return to the event loop: once a box
// is answered (the Replace or Insert question among them), what it covered,
// this window and the program's other windows alike, is repainted before the
// run goes on.
class RepaintingMessages : public IMessages {
public:
    // Wraps the context's messages so that each box, once answered, has what it covered repainted.
    RepaintingMessages(IMessages& inner, QWidget& window) : inner_(inner), window_(window) {}
    int MsgBox(const std::string& text, int style,
               const std::optional<std::string>& title) override {
        ClosedWindowWatch watch;
        const int answer = inner_.MsgBox(text, style, title);
        Repaint(watch);
        return answer;
    }
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override {
        ClosedWindowWatch watch;
        std::string answer = inner_.InputBox(prompt, title, defaultText);
        Repaint(watch);
        return answer;
    }
    void Beep() override { inner_.Beep(); }

private:
    // `Uncover` gives the windows it repainted; this window is repainted only when it is not among
    // them, so it is never painted twice for one box.
    void Repaint(ClosedWindowWatch& watch) {
        const std::vector<QWidget*> repainted = watch.Uncover();
        if (std::find(repainted.begin(), repainted.end(), &window_) == repainted.end())
            window_.repaint();
    }

    IMessages& inner_;
    QWidget& window_;
};

// Puts `messages` in the context's place for as long as it lives.
class MessagesDuring {
public:
    // Saves the context's messages and puts `messages` in their place; the destructor puts them
    // back, so this object must die before `messages` does.
    MessagesDuring(Context& ctx, IMessages& messages) : ctx_(ctx), saved_(ctx.sys.messages) {
        ctx_.sys.messages = &messages;
    }
    ~MessagesDuring() { ctx_.sys.messages = saved_; }
    // Copying is refused, since each copy would restore the saved pointer again on its own
    // destruction.
    MessagesDuring(const MessagesDuring&) = delete;
    MessagesDuring& operator=(const MessagesDuring&) = delete;

private:
    Context& ctx_;
    IMessages* saved_;
};

// The detail lines wrap at the folder separators, so that a whole path shows.
QString Breakable(const std::string& text) {
    // A zero-width space after each backslash lets word wrap break there. For example, a path with
    // three folder separators gets three places where the label may wrap.
    QString q = ToQString(text);
    q.replace(QLatin1Char('\\'), QStringLiteral("\\\u200B"));
    return q;
}

}  // namespace

DLList::DLList(Context& ctx, UpdateLinks links, QWidget* parent)
    : QWidget(parent), ctx_(ctx), links_(std::move(links)) {
    setObjectName(QStringLiteral("DLList"));
    setWindowTitle(QString::fromLatin1(kCaption));
    // Held as a member so another run function can be put in its place; the year is read again at
    // each run, not once when the window is built.
    run = [](Context& c, IUpdateStatus& s, const UpdateRequest& r, UpdateTally& t) {
        return UpdateWholeMarket(c, s, r, t, ThisYear());
    };

    auto label = [this](const char* name, const char* text = "") {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto button = [this](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    QLabel* label6 = label("Label6", "Downloaded Files");
    Label4 = label("Label4");
    QLabel* label7 = label("Label7", "VORN Data Files");
    Label5 = label("Label5");
    Label2 = label("Label2", "Updating");
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setAutoFillBackground(true);
    QFont bold = Label2->font();
    bold.setBold(true);
    // The two headings and the stage line share one bold font taken from the stage label.
    for (QLabel* l : {label6, label7, Label2}) l->setFont(bold);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setVisible(false);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumSize(TwipsToPixelsX(1700), TwipsToPixelsY(2200));
    QLabel* label1 = label("Label1", "Update");
    Label3 = label("Label3");
    Command3 = button("Command3", "Update All");
    Command4 = button("Command4", "Remove Date");
    Command4->setToolTip(QStringLiteral("Deletes an unwanted date from list"));
    Command1 = button("Command1", "Update 1 Day");
    Command2 = button("Command2", "Close");
    CancelButton = button("CancelButton", "Cancel");
    CancelButton->setToolTip(QStringLiteral("Stops Update All after the file being merged"));
    CancelButton->setEnabled(false);
    // Both detail lines wrap, so a long path or message grows downward, not wider than the least
    // width set here.
    for (int i = 0; i < 2; ++i) {
        Label8[i] = new QLabel(this);
        Label8[i]->setObjectName(QStringLiteral("Label8_%1").arg(i));
        Label8[i]->setMinimumWidth(TwipsToPixelsX(4200));
        Label8[i]->setWordWrap(true);
    }
    // The run's final line names the file and what the details import left
    // in place: it takes as many lines as it needs.
    Label8[1]->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The two folders across the top, in a box.
    auto* folders = new QFrame(this);
    folders->setFrameShape(QFrame::Box);
    auto* top = new QGridLayout(folders);
    top->addWidget(label6, 0, 0);
    top->addWidget(Label4, 1, 0);
    top->addWidget(label7, 0, 1);
    top->addWidget(Label5, 1, 1);
    top->setColumnStretch(0, 1);
    top->setColumnStretch(1, 1);

    auto* chosen = new QHBoxLayout;
    chosen->addWidget(label1);
    chosen->addWidget(Label3, 1);
    auto* buttons = new QGridLayout;
    buttons->addWidget(Command3, 0, 0);
    buttons->addWidget(Command4, 0, 1);
    buttons->addWidget(Command1, 1, 0);
    buttons->addWidget(Command2, 1, 1);
    buttons->addWidget(CancelButton, 2, 0);
    auto* right = new QVBoxLayout;
    right->addLayout(chosen);
    right->addLayout(buttons);
    right->addWidget(Label8[0]);
    right->addWidget(Label8[1]);
    right->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(List1);
    middle->addLayout(right, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folders);
    layout->addWidget(Label2);
    layout->addWidget(ProgressBar1);
    layout->addLayout(middle, 1);

    connect(List1, &QListWidget::currentRowChanged, this,
            Guarded(ctx_, kCaption, [this] { List1_Click(); }));
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command1_Click(); }));
    connect(Command2, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command2_Click(); }));
    connect(Command3, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command3_Click(); }));
    connect(Command4, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command4_Click(); }));
    // Cancel only raises the flag, outside `Guarded`; `Command3_Click` reads it before the next
    // file, so the file being merged is finished first.
    connect(CancelButton, &QPushButton::clicked, this, [this] { cancel_ = true; });

    // Starts the timer that `Repaint` measures; without this, the first elapsed time would not be
    // measured from a started timer.
    painted_.start();
    RunGuarded(ctx_, kCaption, [this] { Form_Load(); });
}

DLList::~DLList() {
    // On the way out the program folder is made current again, whatever folder the run left
    // current.
    ProgramFolderCurrent(ctx_);
    ctx_.shell.HelpContext = "99";
}

// Puts the display back as it was at rest, then lists the folder again, for a window reused after
// it was hidden.
void DLList::LoadAgain() {
    Label2->setText(QStringLiteral("Updating"));
    Label2->setPalette(palette());  // the window's background, as at rest
    for (QLabel* l : {Label3, Label8[0], Label8[1]}) l->clear();
    ProgressBar1->setVisible(false);
    closedOnLoad_ = false;
    RunGuarded(ctx_, kCaption, [this] { Form_Load(); });
}

void DLList::Form_Load() {
    auto& s = ctx_.shell;
    // The busy state is set only around the move to the corner.
    ctx_.busy().SetBusy(true);
    move(0, 0);
    ctx_.busy().SetBusy(false);
    s.HelpContext = "323";
    Label5->setText(ToQString(Trim(s.ChtData)));
    Label4->setText(ToQString(Trim(s.DLPath)));
    // When the service allows keeping to the update list and "Update All" is not set, the caption
    // says that the entries run as selected.
    if (MayKeepToUpdateList(s.Service()) && !s.UpdateAll)
        setWindowTitle(QString::fromLatin1(kSelectedCaption));
    const DownloadListing listing = CheckDLFileNames(ctx_, ThisYear());
    List1->clear();
    for (const auto& e : listing.entries) List1->addItem(ToQString(e));
    // The first entry is chosen at once, so "Update 1 Day" is ready without a click.
    if (List1->count() > 0) {
        List1->setCurrentRow(0);
        List1_Click();
    }
    SetButtons(true);
    // An empty listing closes the window at once, unless files of a wrong form were found;
    // `closedOnLoad_` records that it did.
    if (listing.entries.empty() && !listing.wrongForm) {
        Command2_Click();
        closedOnLoad_ = true;
    }
    ctx_.download.AdjustItemsAdded = false;
}

void DLList::List1_Click() {
    QListWidgetItem* item = List1->currentItem();
    if (!item) return;
    const std::string entry = FromQString(item->text());
    Label3->setText(ToQString(entry));
    // The full name is the trimmed download folder followed by the trimmed entry; the folder text
    // is expected to end in its separator.
    chosenFile_ = Trim(ctx_.shell.DLPath) + Trim(entry);
    // During a run, choosing a row must not enable the buttons again.
    SetButtons(!running_);
}

void DLList::SetButtons(bool enabled) {
    for (QPushButton* b : {Command2, Command3, Command4}) b->setEnabled(enabled);
    // "Update 1 Day" wants a chosen entry.
    Command1->setEnabled(enabled && List1->currentItem() != nullptr);
}

// Red while a file merges and grey at rest; repainted at once, since no paint event is handled
// until the run ends.
void DLList::SetStageColour(bool working) {
    QPalette p = Label2->palette();
    p.setColor(QPalette::Window, working ? QColor(255, 0, 0) : QColor(192, 192, 192));
    Label2->setPalette(p);
    Label2->repaint();
}

UpdateRunResult DLList::UpdateChosen(const std::string& entry, bool moreFilesFollow) {
    // The entry's date comes from its name, with today's date given as well; `chosenFile_` must
    // already name the same entry.
    const UpdateRequest request{chosenFile_, DownloadDateOf(entry, TodayYmd()), moreFilesFollow};
    SetStageColour(true);
    ProgressBar1->setVisible(true);
    SetButtons(false);
    running_ = true;
    ctx_.busy().SetBusy(true);
    UpdateRunResult r;
    try {
        // Declared before `during`, so the context's pointer is put back before the wrapper it
        // points to is destroyed.
        RepaintingMessages messages(ctx_.messages(), *window());
        const MessagesDuring during(ctx_, messages);
        r = run(ctx_, *this, request, tally_);
    } catch (...) {
        running_ = false;
        ctx_.busy().SetBusy(false);
        SetStageColour(false);
        SetButtons(true);
        throw;
    }
    running_ = false;
    ctx_.busy().SetBusy(false);
    AfterRun(r);
    return r;
}

void DLList::AfterRun(const UpdateRunResult& r) {
    SetStageColour(false);
    // Only a finished run that asks for it removes the entry. Signals are blocked so that the
    // removal and the cleared selection do not run `List1_Click`, which would name another entry
    // as chosen.
    if (!r.ended && r.finished && r.removeEntry) {
        const int row = List1->currentRow();
        List1->blockSignals(true);
        delete List1->takeItem(row);
        List1->setCurrentRow(-1);
        List1->blockSignals(false);
    }
    SetButtons(true);
    // A day not finished keeps the window open on its message.
    if (!r.ended && r.finished && !r.unfinished &&
        (List1->count() <= 1 || List1->currentRow() == List1->count() - 1))
        Command2_Click();
}

void DLList::Command1_Click() {
    if (!List1->currentItem()) return;
    // Each "Update 1 Day" starts a fresh tally, so the final status line counts only its own run.
    tally_ = {};
    UpdateChosen(FromQString(Label3->text()), false);
}

void DLList::Command3_Click() {
    const int n = List1->count();
    if (n == 0) return;
    tally_ = {};
    cancel_ = false;
    // Marks the pass as running and enables Cancel for its lifetime; the destructor undoes both,
    // on an exception as well.
    struct Pass {
        DLList& w;
        explicit Pass(DLList& list) : w(list) {
            w.updatingAll_ = true;
            w.CancelButton->setEnabled(true);
        }
        ~Pass() {
            w.updatingAll_ = false;
            w.CancelButton->setEnabled(false);
        }
    };
    std::optional<Pass> pass(std::in_place, *this);
    std::vector<int> merged;  // rows merged before the last
    bool stopped = false;
    // `n` is read once. Rows are not removed during the loop, since a run asks for removal only
    // when no more files follow, that is, for the last row.
    for (int i = 0; i < n; ++i) {
        if (cancel_) {
            stopped = true;
            break;
        }
        List1->setCurrentRow(i);
        List1_Click();
        // More files follow while the row is not the last, so only the last run of the pass shows
        // "FINISHED".
        const UpdateRunResult r =
            UpdateChosen(FromQString(List1->item(i)->text()), i < List1->count() - 1);
        // A later day is not merged over one left unfinished.
        if (r.ended || r.unfinished) {
            stopped = true;
            break;
        }
        // Rows merged but not finished are kept for removal should the pass stop; a file with the
        // Abandoned mode keeps its row.
        if (!r.finished && r.lastMode != MergeMode::Abandoned) merged.push_back(i);
        ctx_.host().DoEvents();
    }
    // The pass ends here, before any unloading, because `closeEvent` refuses to close while
    // `updatingAll_` is set.
    pass.reset();
    if (stopped) {
        // Stopped between files: the files merged so far leave the list.
        for (auto it = merged.rbegin(); it != merged.rend(); ++it) delete List1->takeItem(*it);
        List1->setCurrentRow(List1->count() > 0 ? 0 : -1);
        if (cancel_) Label2->setText(QStringLiteral("Update All cancelled"));
        SetButtons(true);
        return;
    }
    RestoreMainMenus(ctx_);
    ProgramFolderCurrent(ctx_);
    ctx_.host().DoEvents();
    // `Unload` sets `unloading_`, so the close event does not run Close again.
    Unload();
}

void DLList::Command4_Click() {
    QListWidgetItem* item = List1->currentItem();
    const std::string f = item ? FromQString(item->text()) : std::string();
    // The question is asked even with no entry chosen; a Yes then only selects the first row
    // again.
    if (ctx_.messages().MsgBox("Remove " + f, mb::YesNo, "Remove Date") != mb::Yes) return;
    if (item) {
        // A file that cannot be removed is named and keeps its entry.
        const std::string file = Trim(ctx_.shell.DLPath) + Trim(f);
        // The entry leaves the list only after its file is gone or was already absent.
        if (!RemoveIfPresent(ctx_.fs(), file)) {
            ctx_.messages().MsgBox(file + " could not be removed.", mb::OKOnly + mb::Exclamation,
                                   "Remove Date");
            return;
        }
        delete List1->takeItem(List1->row(item));
    }
    if (List1->count() > 0) {
        List1->setCurrentRow(0);
        List1_Click();
    } else {
        SetButtons(true);
    }
}

void DLList::Command2_Click() {
    auto& s = ctx_.shell;
    RestoreMainMenus(ctx_);
    ProgramFolderCurrent(ctx_);
    // Close only hides the window; the object stays alive for `LoadAgain`.
    HideWindow();
    if (ctx_.download.AdjustItemsAdded) {
        std::string folder;
        // Which folder holds the adjustment list depends on the service. For the whole-market
        // service it is the first line of its paths, also stored as the equities path.
        if (s.Service() == DataService::OwnMainFiles) {
            folder = s.ChtData;
        } else if (s.Service() == DataService::WholeMarket) {
            folder = ReadWMPaths(ctx_).lines[0];
            s.WMEquitiesPath = folder;
        }
        // With no folder found, the list is looked for in the system folder.
        if (ctx_.fs().FileExists(Trim(folder) + "Adjust.Lst") ||
            (folder.empty() && ctx_.fs().FileExists(s.System + "Adjust.Lst"))) {
            ctx_.messages().MsgBox("There have been maintenance items added to the Adjustment List",
                                   mb::OKOnly, "Adjustment List");
            if (links_.ShowAdjList) links_.ShowAdjList();
        }
    }
    // Cleared whatever was found, so one set of added items is reported at most once.
    ctx_.download.AdjustItemsAdded = false;
}

void DLList::HideWindow() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->hide();
    else
        hide();
}

void DLList::Unload() {
    unloading_ = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void DLList::closeEvent(QCloseEvent* e) {
    // Closing during a run or a pass is refused and turned into a cancel, since the run's widgets
    // must outlive it.
    if (running_ || updatingAll_) {
        // The frame's close box during an update asks "Update All" to stop instead.
        cancel_ = true;
        e->ignore();
        return;
    }
    // The close box acts as Close before the window unloads.
    if (!unloading_ && isVisible()) RunGuarded(ctx_, kCaption, [this] { Command2_Click(); });
    e->accept();
}

// ---- the status display --------------------------------------------------

void DLList::Show(StatusLine line, const std::string& text) {
    QLabel* l = nullptr;
    // Each status line has a fixed label; Folder overwrites the data-folder label set on load.
    switch (line) {
        case StatusLine::Stage:
            l = Label2;
            break;
        case StatusLine::Folder:
            l = Label5;
            break;
        case StatusLine::File:
            l = Label8[0];
            break;
        case StatusLine::Step:
            l = Label8[1];
            break;
        case StatusLine::Chosen:
            l = Label3;
            break;
    }
    l->setText(line == StatusLine::File || line == StatusLine::Step ? Breakable(text)
                                                                    : ToQString(text));
    Repaint();
}

void DLList::SetProgressRange(int minimum, int maximum) {
    // The maximum is raised to the minimum, so a range such as 1 to 0 becomes 1 to 1 and never
    // inverts.
    ProgressBar1->setRange(minimum, std::max(minimum, maximum));
}

void DLList::SetProgress(int value) {
    ProgressBar1->setValue(value);
    Repaint();
}

void DLList::ShowProgress(bool visible) {
    ProgressBar1->setVisible(visible);
}

void DLList::Repaint() {
    // The run does not return to the event loop: the window is painted now
    // and then; the last texts are painted when the run ends.
    if (painted_.elapsed() < kRepaintMs) return;
    painted_.restart();
    repaint();
}

}  // namespace vorn
