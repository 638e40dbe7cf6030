#include "details/ui/StockInf.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>

#include "common/ChartWindow.h"
#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {

const char* const kCaption = "Security Details";

// Design positions (twips): left, top, width, height.
struct Twips {
    double left, top, width, height;
};
constexpr Twips kLabel1{90, 90, 555, 240};
constexpr Twips kText1{675, 45, 1185, 285};
constexpr Twips kNameLine{90, 360, 3750, 195};
constexpr Twips kClassLine{90, 585, 3750, 195};
constexpr double kInnerWidth = 3915, kInnerHeight = 6480;

QRect Pixels(const Twips& t) {
    return {TwipsToPixelsX(t.left), TwipsToPixelsY(t.top), TwipsToPixelsX(t.width),
            TwipsToPixelsY(t.height)};
}

// The widget that carries the window's frame in the child area.
QMdiSubWindow* SubWindowOf(QWidget& w) {
    return qobject_cast<QMdiSubWindow*>(w.parentWidget());
}

}  // namespace

StockInf::StockInf(Context& ctx, const IDetailsTable* table, QWidget* parent)
    : QDialog(parent), ctx_(ctx), table_(table) {
    setObjectName(QStringLiteral("StockInf"));
    setWindowTitle(QString());
    setSizeGripEnabled(false);

    Label1 = new QLabel(QStringLiteral("Code"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    for (int i = 0; i < 2; ++i) {
        Label2[i] = new QLabel(this);
        Label2[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
    }
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setColumnCount(2);
    ListView1->setHeaderLabels({QStringLiteral("Description"), QStringLiteral("Value")});
    ListView1->header()->setStretchLastSection(true);

    setTabOrder(Text1, ListView1);
    resize(TwipsToPixelsX(kInnerWidth), TwipsToPixelsY(kInnerHeight));
    LayOut();

    connect(Text1, &QLineEdit::returnPressed, this,
            Guarded(ctx_, kCaption, [this] { GetStockDetails(); }));
    connect(ListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        RunGuarded(ctx_, kCaption, [this, item] { ListView1_ItemClick(item); });
    });
}

StockInf::~StockInf() = default;

// ---- loading and activation --------------------------------------------------------

void StockInf::Form_Load() {
    ctx_.shell.HelpContext = std::to_string(kHelpTopic);

    const std::optional<DetailsLayout> layout =
        ReadDetailsLayout(ctx_.fs(), ctx_.shell.DownloadSystemFolder);
    // The stored size is the one the window is closed at (KeptSize).
    if (layout)
        OuterFrame(*this).resize(std::max(1, TwipsToPixelsX((*layout)[0])),
                                 std::max(1, TwipsToPixelsY((*layout)[1])));
    PlaceInRoom();
    ListView1->clear();
    layoutApplied_ = layout.has_value();
    if (layout) {
        ListView1->setColumnWidth(0, TwipsToPixelsX((*layout)[2]));
        ListView1->setColumnWidth(1, TwipsToPixelsX((*layout)[3]));
    }

    labels_ = ReadDetailLabels(ctx_.fs(), ctx_.shell.DownloadSystemFolder);
    if (labels_.status == DetailLabels::Status::Missing) {
        ctx_.shell.CallerCode = stockmode::CloseAtOnce;
        return;
    }
    Text1->clear();
}

void StockInf::Form_Activate() {
    if (unloaded_ || activating_) return;
    activating_ = true;
    RunGuarded(ctx_, kCaption, [this] {
        switch (ctx_.shell.CallerCode) {
            case stockmode::Chart:
                Text1->setText(ToQString(Trim(ctx_.data.NameRec.Code)));
                GetStockDetails();
                break;
            case stockmode::Transfer:
                if (table_) {
                    const std::string code = table_->ActiveCode();
                    Text1->setText(ToQString(Trim(code)));
                    if (!code.empty()) GetStockDetails();
                }
                break;
            case stockmode::CloseAtOnce:
                close();
                ctx_.shell.CallerCode = Caller::None;
                break;
            default:
                break;
        }
    });
    activating_ = false;
}

bool StockInf::event(QEvent* e) {
    // A window of its own (shown modally) is activated by the window system;
    // in the child area the main window's wiring reports the activation.
    if (e->type() == QEvent::WindowActivate && isWindow()) {
        const bool handled = QDialog::event(e);
        Form_Activate();
        return handled;
    }
    return QDialog::event(e);
}

// ---- the look-up -------------------------------------------------------------------

void StockInf::GetStockDetails() {
    const StockDetailsView v =
        LookUpStockDetails(ctx_.fs(), ctx_.shell, labels_, FromQString(Text1->text()));
    Text1->setText(ToQString(v.code));
    if (!v.code.empty()) lastClose_ = v.lastClose;
    if (!v.keepList) {
        ListView1->setUpdatesEnabled(false);
        ListView1->clear();
        QList<QTreeWidgetItem*> items;
        // The last field runs to the record's end: its blanks would be cut
        // off with a "..." mark.
        for (const auto& [label, value] : v.rows)
            items.push_back(new QTreeWidgetItem({ToQString(label), ToQString(RTrim(value))}));
        ListView1->addTopLevelItems(items);
        // "NO DATA FOR " and the code stands across the list.
        if (!v.found && items.size() == 1) items[0]->setFirstColumnSpanned(true);
        // Without a kept layout the labels set the first column's width.
        if (!layoutApplied_ && v.found) {
            ListView1->resizeColumnToContents(0);
            layoutApplied_ = true;
        }
        ListView1->setUpdatesEnabled(true);
        if (v.found) ShowValuesWhole();
    }
    Label2[0]->setText(ToQString(v.nameLine));
    Label2[1]->setText(ToQString(v.classLine));
    // The next code typed replaces this one.
    Text1->setCursorPosition(0);
    Text1->selectAll();
}

void StockInf::ListView1_ItemClick(QTreeWidgetItem* item) {
    if (ctx_.shell.CallerCode != stockmode::Transfer || !item || !table_) return;
    ctx_.details.TransferColumn = 0;
    const std::string label = Trim(FromQString(item->text(0)));
    const int col = TransferColumnFor(*table_, label);
    if (col == 0) return;
    const int answer = ctx_.messages().MsgBox(TransferQuestion(label), mb::YesNo,
                                              std::string("Copy to Name file"));
    if (answer == mb::Yes) ctx_.details.TransferColumn = col;
    close();
}

// ---- layout and closing ------------------------------------------------------------

QSize StockInf::Room() const {
    if (qobject_cast<const QMdiSubWindow*>(parentWidget())) return ChildAreaRoom(*this);
    const QRect room = ChildAreaOnScreen(ctx_);
    if (!room.isEmpty()) return room.size();
    return screen() ? screen()->availableGeometry().size() : QSize();
}

void StockInf::PlaceInRoom() {
    QWidget& outer = OuterFrame(*this);
    const QSize room = Room();
    if (!room.isEmpty()) outer.resize(outer.size().boundedTo(room));
    // Centred on the child area, clear of the main window's menus and of
    // the chart window's menu bar and toolbar at the area's top.
    if (SubWindowOf(*this))
        CentreInChildArea(*this);
    else
        CentreOverChildArea(ctx_, *this);
}

void StockInf::ShowValuesWhole() {
    // Each column at least as wide as its widest text.
    const QAbstractItemView& view = *ListView1;
    const int labels = std::max(ListView1->columnWidth(0), view.sizeHintForColumn(0));
    ListView1->setColumnWidth(0, labels);
    const int values = view.sizeHintForColumn(1);
    // The value column takes what the labels leave of the list, beside the
    // scroll bar a long list shows.
    const int needed = labels + values + 2 * ListView1->frameWidth() +
                       ListView1->verticalScrollBar()->sizeHint().width();
    const int grow = needed - ListView1->width();
    if (grow <= 0) return;
    QWidget& outer = OuterFrame(*this);
    int width = outer.width() + grow;
    if (const QSize room = Room(); !room.isEmpty()) width = std::min(width, room.width());
    if (width <= outer.width()) return;
    outer.resize(width, outer.height());
    PlaceInRoom();
}

QSize StockInf::sizeHint() const {
    return {TwipsToPixelsX(kInnerWidth), TwipsToPixelsY(kInnerHeight)};
}

void StockInf::LayOut() {
    Label1->setGeometry(Pixels(kLabel1));
    Text1->setGeometry(Pixels(kText1));
    Label2[0]->setGeometry(Pixels(kNameLine));
    Label2[1]->setGeometry(Pixels(kClassLine));
    const int top = TwipsToPixelsY(kClassLine.top + kClassLine.height + 10);
    ListView1->setGeometry(0, top, width(), std::max(0, height() - top));
}

void StockInf::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    LayOut();
}

void StockInf::Form_QueryUnload() {
    // The size the loading gives back: the sub-window's in the child area,
    // else the window's own without the window system's frame.
    const QSize outer = OuterFrame(*this).size();
    WriteDetailsLayout(
        ctx_.fs(), ctx_.shell.DownloadSystemFolder,
        {PixelsToTwipsX(outer.width()), PixelsToTwipsY(outer.height()),
         PixelsToTwipsX(ListView1->columnWidth(0)), PixelsToTwipsX(ListView1->columnWidth(1))});
}

void StockInf::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    RunGuarded(ctx_, kCaption, [this] {
        Form_QueryUnload();
        auto& s = ctx_.shell;
        const bool redraw =
            s.CallerCode == stockmode::Chart || s.CallerCode == stockmode::CloseAtOnce;
        s.CallerCode = Caller::None;
        // Only a chart window that is open is asked; none is loaded for it.
        if (redraw && ctx_.chartwin.Window) ctx_.chartwin.Window->Redraw();
        s.HelpContext = "410";
    });
}

void StockInf::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

void StockInf::done(int r) {
    Form_Unload();
    // In the child area the window closes with its frame.
    if (SubWindowOf(*this)) {
        close();
        return;
    }
    QDialog::done(r);
}

}  // namespace vorn
