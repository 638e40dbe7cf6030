/*
 * List box of chart list codes kept in ChartListCodeLess order, with several rows selectable and
 * an optional column layout. Right-button presses and releases come out as signals instead of the
 * default handling. The column layout fixes the cell width from the viewport width, and
 * resizeEvent recomputes it.
 */
#include "datafiles/ui/CodeListBox.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "datafiles/ChartListEditing.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

CodeListBox::CodeListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
}

void CodeListBox::SetCodes(const std::vector<std::string>& codes) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(codes.size()));
    for (const std::string& c : codes) texts.push_back(ToQString(c));
    clear();
    addItems(texts);
}

std::vector<std::string> CodeListBox::Codes() const {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(count()));
    for (int r = 0; r < count(); ++r) out.push_back(Code(r));
    return out;
}

std::string CodeListBox::Code(int row) const {
    const QListWidgetItem* it = item(row);
    return it ? FromQString(it->text()) : std::string();
}

int CodeListBox::AddSorted(const std::string& code) {
    // After the entries that sort before it or equal to it.
    int lo = 0, hi = count();
    // Upper-bound search, valid only while the rows are already in ChartListCodeLess order: with
    // rows A, B, B, C, adding B ends at lo 3, after both Bs.
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (ChartListCodeLess(code, Code(mid)))
            hi = mid;
        else
            lo = mid + 1;
    }
    insertItem(lo, ToQString(code));
    return lo;
}

int CodeListBox::Find(const std::string& code) const {
    int other = -1;
    // Only the rows are trimmed, not `code`: with rows "bhp " and "BHP", Find("BHP") returns 1 and
    // Find("Bhp") returns 0.
    for (int r = 0; r < count(); ++r) {
        const std::string c = Trim(Code(r));
        if (c == code) return r;
        if (other < 0 && EqualsNoCase(c, code)) other = r;
    }
    return other;
}

std::vector<int> CodeListBox::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedIndexes()) rows.push_back(i.row());
    // selectedIndexes comes in no fixed order, so the rows are sorted.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CodeListBox::SetCurrentRow(int row) {
    setCurrentRow(row, QItemSelectionModel::NoUpdate);
}

void CodeListBox::SetColumns(int columns) {
    columns_ = std::max(columns, 0);
    ApplyColumns();
}

void CodeListBox::ApplyColumns() {
    if (columns_ == 0) {
        setFlow(QListView::TopToBottom);
        setWrapping(false);
        setGridSize(QSize());
        return;
    }
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    // Cells take an equal share of the viewport: 400 pixels and 4 columns give 100-pixel cells,
    // with at least 1 pixel when the viewport is too narrow.
    const int width = std::max(1, viewport()->width() / columns_);
    setGridSize(QSize(width, fontMetrics().height() + 4));
}

void CodeListBox::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        // Right-button events never reach QListWidget, so they do not change the selection or the
        // current row.
        emit rightPressed(e->globalPosition().toPoint());
        return;
    }
    QListWidget::mousePressEvent(e);
}

void CodeListBox::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        emit rightReleased(e->globalPosition().toPoint());
        return;
    }
    QListWidget::mouseReleaseEvent(e);
}

void CodeListBox::resizeEvent(QResizeEvent* e) {
    QListWidget::resizeEvent(e);
    // The cell width depends on the viewport width, so it is recomputed after each resize.
    if (columns_ > 0) ApplyColumns();
}

}  // namespace vorn
