/*
 * The "Path Details" window: three editable folder boxes, two folder buttons and two read-only
 * portfolio labels, which Form_Load fills from the shell settings. Any edit sets changed_, which
 * Close uses to offer a save; SAVE hands the five texts to SaveFolderFields and closes the window.
 * The folder buttons open a Locate picker through ShowModal and write its folder into Text2 or
 * Text4, and the event filter completes a box's folder when focus leaves it for another control.
 * Form_Unload runs once, restoring the help context and the main menus.
 */
#include "settings/ui/CPath.h"

#include <QCloseEvent>
#include <QDialog>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/MenuLocking.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/Errors.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"
#include "settings/FolderDialogs.h"
#include "settings/Paths.h"
#include "settings/ui/Locate.h"
#include "settings/ui/WMPath.h"

namespace vorn {

namespace {

// Colours 15 (white) and 1 (blue) of the basic palette.
const QColor kWhite(255, 255, 255);
// kWhite and kBlue colour a box's text and background once it has been left (see Text_LostFocus).
const QColor kBlue(0, 0, 128);

}  // namespace

CPath::CPath(Context& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    setObjectName(QStringLiteral("CPath"));
    setWindowTitle(QStringLiteral("Path Details"));

    // Every box sets changed_ on any text change, including the setText calls of Form_Load and the
    // pickers, so Form_Load resets changed_ after filling the boxes.
    auto box = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMinimumWidth(TwipsToPixelsX(4200));
        // The window filters each box's focus events and turns them into Text_GotFocus and
        // Text_LostFocus.
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, [this] { changed_ = true; });
        return e;
    };
    Text1 = box("Text1");
    Text2 = box("Text2");
    Text4 = box("Text4");
    for (int i = 0; i < 2; ++i) {
        Picture1[i] = new QToolButton(this);
        Picture1[i]->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        Picture1[i]->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        // Clicking a folder button takes no focus, so the box being edited keeps it.
        Picture1[i]->setFocusPolicy(Qt::NoFocus);
        connect(Picture1[i], &QToolButton::clicked, this,
                Guarded(ctx_, "Path Details", [this, i] { Picture1_Click(i); }));
        Label10[i] = new QLabel(this);
        Label10[i]->setObjectName(QStringLiteral("Label10_%1").arg(i));
        Label10[i]->setFrameShape(QFrame::Panel);
        Label10[i]->setFrameShadow(QFrame::Sunken);
    }
    Command1 = new QPushButton(QStringLiteral("SAVE"), this);
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command3 = new QPushButton(QStringLiteral("W/M Data Paths"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    // Hidden until Form_Load knows the data service.
    Command3->hide();
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, "Path Details", [this] { Command1_Click(); }));
    connect(Command2, &QPushButton::clicked, this,
            Guarded(ctx_, "Path Details", [this] { Command2_Click(); }));
    connect(Command3, &QPushButton::clicked, this,
            Guarded(ctx_, "Path Details", [this] { Command3_Click(); }));

    auto* grid = new QGridLayout;
    auto bold = [this](const char* text) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    grid->addWidget(bold("File Type"), 0, 0);
    grid->addWidget(bold("Disk and Directory Path"), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("VORN SYSTEM"), this), 1, 0);
    grid->addWidget(Text1, 1, 1);
    grid->addWidget(bold("CHARTING"), 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("Data Files"), this), 3, 0);
    grid->addWidget(Text2, 3, 1);
    grid->addWidget(Picture1[0], 3, 2);
    grid->addWidget(new QLabel(QStringLiteral("Data BACKUP"), this), 4, 0);
    grid->addWidget(Text4, 4, 1);
    grid->addWidget(Picture1[1], 4, 2);
    grid->addWidget(bold("PORTFOLIO"), 5, 0);
    grid->addWidget(new QLabel(QStringLiteral("Data Files"), this), 6, 0);
    grid->addWidget(Label10[0], 6, 1);
    grid->addWidget(new QLabel(QStringLiteral("Data BACKUP"), this), 7, 0);
    grid->addWidget(Label10[1], 7, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    ShowModal = [](QDialog& dialog) { dialog.exec(); };
    Form_Load();
}

void CPath::Form_Load() {
    auto& s = ctx_.shell;
    s.HelpContext = std::to_string(kCPathHelpTopic);
    QtWindowPlacement(*this).Move(0, 0);
    auto showFolders = [&] {
        Text1->setText(ToQString(s.System));
        Text2->setText(ToQString(s.ChtData));
        Label10[0]->setText(ToQString(s.PFMData));
        Text4->setText(ToQString(s.ChtBackUp));
        Label10[1]->setText(ToQString(s.PFMBackUp));
    };
    // On a first run the default folders, once chosen, are shown and count
    // as a change: SAVE (or Close and Yes) takes them into use.
    bool defaultsChosen = false;
    // With a program folder setting the main menus are locked while the window is open and the
    // folders are reloaded from the settings before being shown.
    if (s.PathsMissing != 1) {
        LockMainMenus(ctx_);
        LoadPaths(ctx_);
        showFolders();
    } else if (AskFirstRunPaths(ctx_)) {
        showFolders();
        defaultsChosen = true;
    }
    // Command3 shows only for the Bourse and WholeMarket services.
    Command3->setVisible(s.Service() == DataService::Bourse ||
                         s.Service() == DataService::WholeMarket);
    // Set last, because showFolders' setText calls have already set changed_ through textChanged.
    changed_ = defaultsChosen;
}

void CPath::Form_Unload() {
    // Runs at most once per window, however many times it is closed.
    if (unloaded_) return;
    unloaded_ = true;
    ctx_.shell.HelpContext = "99";
    RestoreMainMenus(ctx_);
}

void CPath::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

void CPath::Command1_Click() {
    // Field order: program, chart data, chart backup, portfolio data, portfolio backup.
    const FolderFields fields{FromQString(Text1->text()), FromQString(Text2->text()),
                              FromQString(Text4->text()), FromQString(Label10[0]->text()),
                              FromQString(Label10[1]->text())};
    try {
        // A false result returns without closing; the callback lets SaveFolderFields close the
        // window itself.
        if (!SaveFolderFields(ctx_, fields, [this] { close(); })) return;
    } catch (const EndProgram&) {
        close();
        throw;
    }
    close();
}

void CPath::Command2_Click() {
    // Without a change, or on No, the window just closes; Yes runs SAVE, which closes it.
    if (changed_ && ctx_.messages().MsgBox("Paths have changed. SAVE Changes ?", mb::YesNo,
                                           std::string("Save Changes")) == mb::Yes) {
        Command1_Click();
        return;
    }
    close();
}

void CPath::Command3_Click() {
    // Set before WMPath is built; the callback puts the folder chosen there into the chart data
    // box.
    ctx_.shell.WMPathFullMode = true;
    WMPath dialog(
        ctx_, [this](const std::string& folder) { Text2->setText(ToQString(folder)); }, this);
    // With no ShowModal set, the dialog is built and destroyed without being shown.
    if (ShowModal) ShowModal(dialog);
}

void CPath::Picture1_Click(int index) {
    auto& s = ctx_.shell;
    // Busy, LocateBoxIndex and ActiveFormName are set while the picker exists; the inner scope
    // destroys the picker before they are cleared.
    ctx_.busy().SetBusy(true);
    s.LocateBoxIndex = static_cast<std::int16_t>(index);
    s.ActiveFormName = "CPath";
    {
        Locate picker(ctx_, CPathFolderTarget(ctx_, index), this);
        if (ShowModal) ShowModal(picker);
        // Folder() is empty after Close, leaving the box unchanged.
        if (picker.Folder()) SetPickedFolder(index, *picker.Folder());
    }
    ctx_.busy().SetBusy(false);
    s.ActiveFormName = "";
}

void CPath::SetPickedFolder(int box, const std::string& folder) {
    // Any other box number changes nothing.
    if (box == 0) Text2->setText(ToQString(folder));
    if (box == 1) Text4->setText(ToQString(folder));
}

void CPath::Text_GotFocus(QLineEdit* box) {
    box->selectAll();
}

void CPath::Text_LostFocus(QLineEdit* box) {
    // The backup box keeps its colours; the program and data boxes turn white on blue once left.
    if (box != Text4) {
        QPalette p = box->palette();
        p.setColor(QPalette::Text, kWhite);
        p.setColor(QPalette::Base, kBlue);
        box->setPalette(p);
    }
    // The backup folder is completed too; it may be a bare drive (a diskette
    // drive), kept as it is.
    const std::string text = FromQString(box->text());
    // true only for the backup box, letting a bare drive through; the box is written only when
    // completion changed its text.
    const std::string completed = CompleteFolder(text, box == Text4);
    if (completed != text) box->setText(ToQString(completed));
}

bool CPath::eventFilter(QObject* watched, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && (box == Text1 || box == Text2 || box == Text4)) {
        if (e->type() == QEvent::FocusIn) {
            // After Qt's own focus handling, which places the cursor.
            QMetaObject::invokeMethod(
                this, [this, box] { Text_GotFocus(box); }, Qt::QueuedConnection);
        } else if (e->type() == QEvent::FocusOut) {
            // Leaving the box for another control, not for another window.
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            // Switching to another window or a popup leaves the text uncompleted until focus
            // really moves to another control.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                Text_LostFocus(box);
        }
    }
    // The filter consumes nothing, so the boxes keep their own focus handling.
    return QWidget::eventFilter(watched, e);
}

}  // namespace vorn
