/*
 * Builds and runs the Data Destination Paths dialog: one radio button and one folder box per row,
 * laid out and tabbed in kWindowOrder. Form_Load runs at the end of construction; it reads the
 * mode from ctx_.shell.WMPathFullMode, fills the boxes from ReadWMPaths, disables rows without
 * names in choose mode and reapplies the stored row. A row click passes its box's text to
 * ChooseWMRow. SAVE hands all six boxes and the selected row to SaveWMPathBoxes and, in full mode,
 * passes the saved folder to setDataBox_. Every way of closing passes through done, which resets
 * the help context and the busy mark.
 */
#include "settings/ui/WMPath.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"
#include "settings/FolderDialogs.h"
#include "settings/WMPaths.h"

namespace vorn {

namespace {

struct RowText {
    const char* tag;
    const char* description;
};
// Rows in window order, top to bottom, with their row number.
constexpr int kWindowOrder[kWMRows] = {5, 0, 1, 2, 3, 4};
// Indexed by row number, not by window line: entry 5 is the ASX row shown at the top.
constexpr RowText kRowTexts[kWMRows] = {
    {"SUM", "(All ASX or Top 500/150 etc)"},    {"IDX", "(Aust. Indices - not Mainfile)"},
    {"SFE", "(Aust Futures - not Mainfile)"},   {"OVS", "(Overseas - not Mainfile)"},
    {"OPT", "(Options market - not Mainfile)"}, {"ASX", "(Extra stocks ex Mainfile)"}};

}  // namespace

WMPath::WMPath(Context& ctx, std::function<void(const std::string&)> setDataBox, QWidget* parent)
    : QDialog(parent), ctx_(ctx), setDataBox_(std::move(setDataBox)) {
    setObjectName(QStringLiteral("WMPath"));
    setWindowTitle(QStringLiteral("Data Destination Paths"));
    setModal(true);

    Label6 = new QLabel(this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setWordWrap(true);
    // Pointers to the member fields, so the loop can store each new box into Text1..Text6 by row.
    QLineEdit** boxes[kWMRows] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6};
    auto* group = new QButtonGroup(this);
    for (int row = 0; row < kWMRows; ++row) {
        Option1[row] = new QRadioButton(this);
        Option1[row]->setObjectName(QStringLiteral("Option1_%1").arg(row));
        // The button's id in the group is its row, and the group keeps the rows exclusive.
        group->addButton(Option1[row], row);
        connect(Option1[row], &QRadioButton::clicked, this,
                Guarded(ctx_, "Data Destination Paths", [this, row] { Option1_Click(row); }));
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text%1").arg(row + 1));
        box->setMinimumWidth(TwipsToPixelsX(3600));
        // Enter moves on as Tab does.
        connect(box, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        *boxes[row] = box;
    }
    Command1 = new QPushButton(QStringLiteral("SAVE"), this);
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    // No auto-default, so Enter in a box only moves focus and does not press SAVE or Close.
    for (QPushButton* b : {Command1, Command2}) b->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, "Data Destination Paths", [this] { Command1_Click(); }));
    connect(Command2, &QPushButton::clicked, this,
            Guarded(ctx_, "Data Destination Paths", [this] { Command2_Click(); }));

    auto* grid = new QGridLayout;
    auto heading = [this](const char* text) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    grid->addWidget(heading("Type of Data"), 0, 0, 1, 2);
    grid->addWidget(heading("Current Folder selected and Path"), 0, 2, 1, 2);
    for (int line = 0; line < kWMRows; ++line) {
        const int row = kWindowOrder[line];
        grid->addWidget(new QLabel(QString::fromLatin1(kRowTexts[row].description), this), line + 1,
                        0);
        grid->addWidget(new QLabel(QString::fromLatin1(kRowTexts[row].tag), this), line + 1, 1);
        grid->addWidget(Option1[row], line + 1, 2);
        // Box(row) is valid here because the constructor loop above has already filled
        // Text1..Text6.
        grid->addWidget(Box(row), line + 1, 3);
    }
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch();
    auto* body = new QHBoxLayout;
    body->addLayout(grid, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label6);
    layout->addLayout(body);

    // Tab (and Enter in a box) goes down the rows as they stand, then to the buttons.
    QWidget* previous = nullptr;
    for (const int row : kWindowOrder) {
        for (QWidget* w : {static_cast<QWidget*>(Option1[row]), static_cast<QWidget*>(Box(row))}) {
            // The first widget only starts the chain.
            if (previous) setTabOrder(previous, w);
            previous = w;
        }
    }
    setTabOrder(previous, Command1);
    setTabOrder(Command1, Command2);

    // Runs last, once every widget exists, because it reads, fills and hides them.
    Form_Load();
}

QLineEdit* WMPath::Box(int row) const {
    // row must be 0..5; it indexes the array directly.
    QLineEdit* const boxes[kWMRows] = {Text1, Text2, Text3, Text4, Text5, Text6};
    return boxes[row];
}

std::optional<int> WMPath::SelectedRow() const {
    // The first checked row; none until a row has been selected.
    for (int row = 0; row < kWMRows; ++row)
        if (Option1[row]->isChecked()) return row;
    return std::nullopt;
}

void WMPath::Form_Load() {
    auto& s = ctx_.shell;
    s.HelpContext = std::to_string(kWMPathHelpTopic);
    const bool full = s.WMPathFullMode;
    // Sized before placing, so the centring and the width used below see the final size.
    adjustSize();
    if (full) {
        CentreForm(ctx_, *this);
        Label6->setText(QStringLiteral(
            "Sets the folder locations for VORN data and the current path for viewing charts."));
    } else {
        QtWindowPlacement place(*this);
        // Centred across, with the top edge at 55% of the screen height, in twips; the casts
        // truncate, e.g. a 19200-wide screen and a 9000-wide form give 5100.
        const double screenWidth = ctx_.host().ScreenWidthTwips();
        place.Move(
            static_cast<double>(static_cast<long>((screenWidth - place.Width()) / 2)),
            static_cast<double>(static_cast<long>(ctx_.host().ScreenHeightTwips() * 1.1 / 2)));
        s.DataFolderChanged = false;
        Label6->setText(QStringLiteral("Set the current data path for viewing charts."));
    }

    const WMPathsList list = ReadWMPaths(ctx_);
    for (int row = 0; row < kWMRows; ++row) Box(row)->setText(ToQString(list.Folder(row)));

    // Choose mode: rows whose folder holds no name file cannot be chosen.
    // This comes before the stored row is applied, so that a row that
    // cannot be chosen is never applied either.
    if (!full) {
        for (int row = 0; row < kWMRows; ++row) {
            if (WMRowHasNames(ctx_, list.Folder(row))) continue;
            Option1[row]->setEnabled(false);
            Option1[row]->hide();
            Box(row)->setEnabled(false);
        }
        Command2->hide();
    }

    // An empty sixth line counts as row 0 stored; otherwise CurrentRow decides and may give none.
    const std::string line6 = Trim(list.lines[5]);
    const std::optional<int> stored = line6.empty() ? std::optional<int>(0) : list.CurrentRow();
    // A disabled row (choose mode, no name file) is left unselected; SelectRow runs the row's
    // choice just as a click would.
    if (stored && Option1[*stored]->isEnabled()) SelectRow(*stored);
}

void WMPath::SelectRow(int row) {
    Option1[row]->setChecked(true);
    Option1_Click(row);
}

void WMPath::Option1_Click(int row) {
    // Passes the box's current text, unsaved edits included.
    ChooseWMRow(ctx_, FromQString(Box(row)->text()), setDataBox_);
}

void WMPath::Command1_Click() {
    std::array<std::string, kWMRows> boxes;
    for (int row = 0; row < kWMRows; ++row) boxes[row] = FromQString(Box(row)->text());
    const std::optional<int> row = SelectedRow();
    // When saving fails nothing more happens and the dialog stays open.
    const auto saved = SaveWMPathBoxes(ctx_, boxes, row);
    if (!saved) return;
    // The folder goes to the data box only in full mode, with a row selected and a non-empty saved
    // folder for it; an empty setDataBox_ is skipped.
    if (ctx_.shell.WMPathFullMode && row && !saved->Folder(*row).empty() && setDataBox_)
        setDataBox_(saved->Folder(*row));
    accept();
}

void WMPath::Command2_Click() {
    reject();
}

// SAVE, Close, Escape and the window's close all end here, so the help context and busy mark are
// reset in one place.
void WMPath::done(int result) {
    // 99 is the main window's help topic (kMainHelpTopic).
    ctx_.shell.HelpContext = "99";
    ctx_.busy().SetBusy(false);
    QDialog::done(result);
}

}  // namespace vorn
