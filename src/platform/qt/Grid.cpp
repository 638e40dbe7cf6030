#include "platform/qt/Grid.h"

#include <QHeaderView>
#include <QMetaProperty>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <charconv>
#include <set>

#include "platform/Errors.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtPrinter.h"

namespace vorn {

namespace {

QString EditorText(QWidget* editor) {
    const QMetaProperty p = editor->metaObject()->userProperty();
    return p.isValid() ? p.read(editor).toString() : QString();
}

void SetEditorText(QWidget* editor, const QString& text) {
    const QMetaProperty p = editor->metaObject()->userProperty();
    if (p.isValid()) p.write(editor, text);
}

// The leading number of a text, blanks ignored; 0 when there is none.
double LeadingNumber(const std::string& s) {
    std::string t;
    for (char c : s)
        if (c != ' ') t.push_back(c);
    const char* b = t.data();
    const char* e = b + t.size();
    if (b != e && *b == '+') ++b;
    double v = 0;
    if (std::from_chars(b, e, v).ec != std::errc()) return 0;
    return v;
}

}  // namespace

// Passes the end of every in-cell edit to the grid, which may refuse it, and
// puts a refused edit's typed text back into the reopened editor.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(Grid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* e = QStyledItemDelegate::createEditor(parent, option, index);
        editor_ = e;
        return e;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (grid_->pendingRow_ == index.row() && grid_->pendingCol_ == index.column()) {
            SetEditorText(editor, grid_->pendingText_);
            grid_->pendingRow_ = grid_->pendingCol_ = -1;
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        if (!grid_->EndEdit(index.row() + 1, index.column() + 1, EditorText(editor))) return;
        if (grid_->editResult_)
            model->setData(index, *grid_->editResult_, Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

    mutable QPointer<QWidget> editor_;  // the editor last made

private:
    Grid* grid_;
};

Grid::Grid(QWidget* parent) : QTableWidget(parent), delegate_(new GridDelegate(this)) {
    setItemDelegate(delegate_);
    setSortingEnabled(false);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    baseFont_ = font();
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int logical, int, int newSize) {
                if (!applying_) FitHeadingHeight();
                if (applying_ || logical < 0 || static_cast<size_t>(logical) >= widths_.size())
                    return;
                // Hiding a column sizes it to 0 (a drag stops at the header's
                // smallest size): it keeps its width for when it is shown again.
                if (newSize == 0) return;
                widths_[static_cast<size_t>(logical)] = PixelsToTwipsX(newSize) * 100.0 / zoom_;
            });
    connect(model(), &QAbstractItemModel::columnsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                const size_t f = std::min(static_cast<size_t>(first), widths_.size());
                widths_.insert(widths_.begin() + static_cast<std::ptrdiff_t>(f),
                               static_cast<size_t>(last - first + 1), defaultWidth_);
                ApplyWidths();
            });
    connect(model(), &QAbstractItemModel::columnsRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                const size_t f = std::min(static_cast<size_t>(first), widths_.size());
                const size_t l = std::min(static_cast<size_t>(last) + 1, widths_.size());
                widths_.erase(widths_.begin() + static_cast<std::ptrdiff_t>(f),
                              widths_.begin() + static_cast<std::ptrdiff_t>(l));
            });
}

void Grid::Check(int row, int col) const {
    if (row < 0 || col < 0 || row > rowCount() || col > columnCount() || (row == 0 && col == 0))
        throw VbError(err::InvalidProcedureCall);
}

std::string Grid::Text(int row, int col) const {
    const QTableWidgetItem* it = nullptr;
    if (row < 0 || col < 0 || row > rowCount() || col > columnCount()) return {};
    if (row == 0 && col > 0)
        it = horizontalHeaderItem(col - 1);
    else if (col == 0 && row > 0)
        it = verticalHeaderItem(row - 1);
    else if (row > 0)
        it = item(row - 1, col - 1);
    return it ? FromQString(it->text()) : std::string();
}

void Grid::SetText(int row, int col, const std::string& text) {
    Check(row, col);
    const QString t = ToQString(text);
    if (row == 0) {
        if (auto* h = horizontalHeaderItem(col - 1))
            h->setText(t);
        else
            setHorizontalHeaderItem(col - 1, new QTableWidgetItem(t));
        FitHeadingHeight();
    } else if (col == 0) {
        if (auto* h = verticalHeaderItem(row - 1))
            h->setText(t);
        else
            setVerticalHeaderItem(row - 1, new QTableWidgetItem(t));
    } else if (auto* it = item(row - 1, col - 1)) {
        it->setText(t);
    } else {
        setItem(row - 1, col - 1, new QTableWidgetItem(t));
    }
}

void Grid::ClearRange(int top, int left, int bottom, int right) {
    top = std::max(top, 1);
    left = std::max(left, 1);
    bottom = std::min(bottom, rowCount());
    right = std::min(right, columnCount());
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            if (auto* it = item(r - 1, c - 1)) it->setText(QString());
}

void Grid::SetRows(int n) {
    setRowCount(std::max(n, 0));
}
void Grid::SetCols(int n) {
    setColumnCount(std::max(n, 0));
}

void Grid::DeleteRows(int first, int last) {
    first = std::max(first, 1);
    last = std::min(last, rowCount());
    for (int r = last; r >= first; --r) removeRow(r - 1);
}

double Grid::ColWidthTwips(int col) const {
    if (col < 1 || static_cast<size_t>(col) > widths_.size()) return 0;
    return widths_[static_cast<size_t>(col - 1)];
}

void Grid::SetColWidthTwips(int col, double twips) {
    if (col < 1 || col > columnCount()) throw VbError(err::InvalidProcedureCall);
    widths_[static_cast<size_t>(col - 1)] = std::max(twips, 0.0);
    ApplyWidths();
}

void Grid::SetDefaultColWidthTwips(double twips) {
    defaultWidth_ = std::max(twips, 0.0);
    std::fill(widths_.begin(), widths_.end(), defaultWidth_);
    ApplyWidths();
}

void Grid::ApplyWidths() {
    applying_ = true;
    for (size_t c = 0; c < widths_.size(); ++c)
        setColumnWidth(static_cast<int>(c),
                       std::max(0, TwipsToPixelsX(widths_[c] * zoom_ / 100.0)));
    applying_ = false;
    FitHeadingHeight();
}

void Grid::WrapHeadings(int lines) {
    headingLines_ = lines;
    horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    FitHeadingHeight();
}

void Grid::FitHeadingHeight() {
    if (headingLines_ <= 0) return;
    QHeaderView* header = horizontalHeader();
    QFont bold = header->font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    // The style's margin on either side of a heading's text, and its lines.
    const int pad = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
    int text = 0;
    for (int c = 0; c < columnCount(); ++c) {
        const QTableWidgetItem* it = horizontalHeaderItem(c);
        if (!it || isColumnHidden(c)) continue;
        const QRect room(0, 0, std::max(1, columnWidth(c) - pad), 1 << 20);
        text = std::max(
            text, fm.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, it->text()).height());
    }
    header->setMinimumHeight(
        std::max(headingLines_ * verticalHeader()->defaultSectionSize(), text + pad));
}

void Grid::SetZoom(double percent) {
    if (!(percent > 0)) return;
    zoom_ = percent;
    QFont f = baseFont_;
    f.setPointSizeF(baseFont_.pointSizeF() * zoom_ / 100.0);
    setFont(f);
    horizontalHeader()->setFont(f);
    verticalHeader()->setFont(f);
    verticalHeader()->setDefaultSectionSize(QFontMetrics(f).height() + 6);
    ApplyWidths();
}

void Grid::SetTopRow(int row) {
    if (row < 1 || row > rowCount()) return;
    scrollTo(model()->index(row - 1, 0), QAbstractItemView::PositionAtTop);
}

int Grid::TopRow() const {
    if (rowCount() == 0) return 0;
    const int r = rowAt(0);
    return r < 0 ? 1 : r + 1;
}

void Grid::SetGridFont(const QFont& font) {
    baseFont_ = font;
    SetZoom(zoom_);
}

void Grid::SetActiveCell(int row, int col) {
    if (row < 1 || col < 1 || row > rowCount() || col > columnCount())
        throw VbError(err::InvalidProcedureCall);
    setCurrentCell(row - 1, col - 1, QItemSelectionModel::NoUpdate);
}

Grid::Range Grid::Selection() const {
    Range r;
    bool any = false;
    for (const auto& s : selectedRanges()) {
        if (!any) {
            r = {s.topRow() + 1, s.leftColumn() + 1, s.bottomRow() + 1, s.rightColumn() + 1};
            any = true;
            continue;
        }
        r.top = std::min(r.top, s.topRow() + 1);
        r.left = std::min(r.left, s.leftColumn() + 1);
        r.bottom = std::max(r.bottom, s.bottomRow() + 1);
        r.right = std::max(r.right, s.rightColumn() + 1);
    }
    return r;
}

std::vector<int> Grid::SelectedRows() const {
    std::set<int> rows;
    for (const auto& s : selectedRanges())
        for (int r = s.topRow(); r <= s.bottomRow(); ++r) rows.insert(r + 1);
    return {rows.begin(), rows.end()};
}

void Grid::SelectRange(int top, int left, int bottom, int right) {
    clearSelection();
    top = std::max(top, 1);
    left = std::max(left, 1);
    bottom = std::min(bottom, rowCount());
    right = std::min(right, columnCount());
    if (top > bottom || left > right) return;
    setRangeSelected(QTableWidgetSelectionRange(top - 1, left - 1, bottom - 1, right - 1), true);
}

void Grid::Sort(int col, bool ascending, SortAs as) {
    if (col < 1 || col > columnCount()) throw VbError(err::InvalidProcedureCall);
    const int n = rowCount(), m = columnCount();
    struct Row {
        std::vector<QTableWidgetItem*> items;
        std::string text;
        double number = 0;
    };
    std::vector<Row> rows(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r) {
        Row& row = rows[static_cast<size_t>(r)];
        row.text = Text(r + 1, col);
        if (as == SortAs::Number) row.number = LeadingNumber(row.text);
        for (int c = 0; c < m; ++c) row.items.push_back(takeItem(r, c));
    }
    auto less = [as](const Row& a, const Row& b) {
        return as == SortAs::Number ? a.number < b.number : a.text < b.text;
    };
    if (ascending)
        std::stable_sort(rows.begin(), rows.end(), less);
    else
        std::stable_sort(rows.begin(), rows.end(),
                         [&less](const Row& a, const Row& b) { return less(b, a); });
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < m; ++c) {
            QTableWidgetItem* it = rows[static_cast<size_t>(r)].items[static_cast<size_t>(c)];
            if (it) setItem(r, c, it);
        }
}

void Grid::StartEdit() {
    const QModelIndex idx = currentIndex();
    if (idx.isValid()) edit(idx);
}

void Grid::CancelEdit() {
    abandon_ = true;
    pendingRow_ = pendingCol_ = -1;
    if (delegate_->editor_ && IsEditing())
        emit delegate_->closeEditor(delegate_->editor_, QAbstractItemDelegate::RevertModelCache);
}

bool Grid::EndEdit(int row, int col, const QString& text) {
    // A commit while the handler runs (its message took the focus) is the
    // same edit: the handler's answer decides.
    if (inEndEdit_) return false;
    editResult_.reset();
    if (!onEndEdit) return true;
    inEndEdit_ = true;
    abandon_ = false;
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{inEndEdit_};
    const bool ok = onEndEdit(row, col, FromQString(text));
    if (!ok && !abandon_) {
        // Keep the cell in editing with the typed text.
        pendingRow_ = row - 1;
        pendingCol_ = col - 1;
        pendingText_ = text;
        QTimer::singleShot(0, this, [this] {
            if (pendingRow_ < 0) return;
            const QModelIndex idx = model()->index(pendingRow_, pendingCol_);
            setCurrentIndex(idx);
            edit(idx);
            if (!IsEditing()) pendingRow_ = pendingCol_ = -1;
        });
    }
    return ok;
}

namespace {

// The lines of a text joined by a blank.
std::string OneLine(std::string_view s) {
    std::string out;
    bool broken = false;
    for (char ch : s) {
        if (ch == '\r' || ch == '\n') {
            broken = true;
            continue;
        }
        if (broken && !out.empty()) out += ' ';
        broken = false;
        out += ch;
    }
    return out;
}

}  // namespace

void Grid::SetEditResult(const std::string& text) {
    if (inEndEdit_) editResult_ = ToQString(text);
}

void Grid::Print(IPrinter& p, bool selectedOnly, const GridMargins& m,
                 const std::string& pageHeader) const {
    std::vector<int> rows;
    if (selectedOnly) {
        rows = SelectedRows();
    } else {
        for (int r = 1; r <= rowCount(); ++r) rows.push_back(r);
    }
    const int cols = columnCount();
    if (cols == 0) return;

    const double oldL = p.ScaleLeft(), oldT = p.ScaleTop(), oldW = p.ScaleWidth(),
                 oldH = p.ScaleHeight();
    const double pageW = p.PageWidthTwips(), pageH = p.PageHeightTwips();
    p.SetScale(-m.left, -m.top, pageW, pageH);  // twips from the margins' corner
    const double usableW = pageW - m.left - m.right;
    const double usableH = pageH - m.top - m.bottom;
    const FontSpec font = p.Font();
    const Colour ink = p.ForeColour();
    const double pad = 45;  // twips around a cell's text
    const double rowH = p.TextHeight("Ag") + 2 * pad;

    // Bands of columns that fit the width (at least one column each).
    std::vector<std::pair<int, int>> bands;
    for (int c = 1; c <= cols;) {
        int last = c;
        double w = ColWidthTwips(c);
        while (last < cols && w + ColWidthTwips(last + 1) <= usableW) w += ColWidthTwips(++last);
        bands.emplace_back(c, last);
        c = last + 1;
    }

    auto cell = [&](double x, double y, double w, const std::string& raw, int align) {
        if (w <= 0) return;
        p.Box(x, y, x + w, y + rowH, ink);
        std::string text = raw;
        const double room = w - 2 * pad;
        while (!text.empty() && p.TextWidth(text) > room) text.pop_back();
        if (text.empty()) return;
        const double tw = p.TextWidth(text);
        double tx = x + pad;
        if (align & Qt::AlignRight)
            tx = x + w - pad - tw;
        else if (align & Qt::AlignHCenter)
            tx = x + (w - tw) / 2;
        p.SetCurrentX(tx);
        p.SetCurrentY(y + pad);
        p.Print(text);
    };
    auto line = [&](double y, int first, int last, int row) {
        double x = 0;
        for (int c = first; c <= last; ++c) {
            const double w = ColWidthTwips(c);
            int align = Qt::AlignLeft;
            if (row == 0) {
                align = Qt::AlignHCenter;
            } else if (const QTableWidgetItem* it = item(row - 1, c - 1)) {
                align = static_cast<int>(it->textAlignment());
            }
            // A heading of two lines prints on one.
            const std::string text = row == 0 ? OneLine(Text(row, c)) : Text(row, c);
            cell(x, y, w, text, align);
            x += w;
        }
    };
    auto heading = [&](double y, int first, int last) {
        FontSpec bold = font;
        bold.bold = true;
        p.SetFont(bold);
        line(y, first, last, 0);
        p.SetFont(font);
    };

    // The page header and the headings start every page; the rows follow.
    const double headerH = pageHeader.empty() ? 0 : 2 * p.TextHeight("Ag");
    auto pageTop = [&](int first, int last) {
        if (!pageHeader.empty()) {
            FontSpec bold = font;
            bold.bold = true;
            p.SetFont(bold);
            const double tw = p.TextWidth(pageHeader);
            const double x = std::max(0.0, (usableW - tw) / 2);
            p.SetCurrentX(x);
            p.SetCurrentY(0);
            p.Print(pageHeader);
            const double under = p.TextHeight(pageHeader);
            p.Line(x, under, x + tw, under, ink);
            p.SetFont(font);
        }
        heading(headerH, first, last);
        return headerH + rowH;
    };

    bool firstPage = true;
    for (const auto& [first, last] : bands) {
        if (!firstPage) p.NewPage();
        firstPage = false;
        double y = pageTop(first, last);
        for (int r : rows) {
            if (y + rowH > usableH && y > headerH + rowH) {
                p.NewPage();
                y = pageTop(first, last);
            }
            line(y, first, last, r);
            y += rowH;
        }
    }
    p.SetScale(oldL, oldT, oldW, oldH);
}

void Grid::Print(QPrinter& printer, bool selectedOnly, const GridMargins& m,
                 const std::string& pageHeader) const {
    QtPrinter p(printer);
    Print(p, selectedOnly, m, pageHeader);
    p.EndDoc();
}

}  // namespace vorn
