/*
 * A table widget addressed from 1, with row 0 and column 0 naming the headings. Each column has a
 * set width in twips at 100% zoom (widths_) and cached pixel widths of its heading and cells
 * (texts_). The shown width is the largest of these, and an optional stretch column takes the
 * viewport's spare width. Model signals record which rows changed, and a zero-delay single-shot
 * timer later runs FitTexts to measure them and apply widths. GridDelegate passes each in-cell
 * edit to EndEdit, whose handler may refuse it and reopen the editor. Sort and Print work on the
 * same items and width caches.
 */
#include "platform/qt/Grid.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QMetaProperty>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <memory>
#include <string_view>
#include <set>

#include "platform/Errors.h"
#include "platform/RaisedFlag.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtPrinter.h"

namespace vorn {

namespace {

QString EditorText(QWidget* editor) {
    // The user property is the value an editor edits, such as a line edit's text, so any editor
    // type works; without one the text is empty.
    const QMetaProperty p = editor->metaObject()->userProperty();
    return p.isValid() ? p.read(editor).toString() : QString();
}

void SetEditorText(QWidget* editor, const QString& text) {
    const QMetaProperty p = editor->metaObject()->userProperty();
    // An editor without a user property is left unchanged.
    if (p.isValid()) p.write(editor, text);
}

// The leading number of a text, blanks ignored; 0 when there is none.
double LeadingNumber(const std::string& s) {
    std::string t;
    // Blanks are removed first, so "1 234" reads as 1234.
    for (char c : s)
        if (c != ' ') t.push_back(c);
    const char* b = t.data();
    const char* e = b + t.size();
    // A leading '+' is skipped by hand because from_chars does not accept it.
    if (b != e && *b == '+') ++b;
    double v = 0;
    // from_chars stops at the first character that is not part of a number, so "12kg" gives 12 and
    // "kg" gives 0.
    if (std::from_chars(b, e, v).ec != std::errc()) return 0;
    return v;
}

// The width of a cell's text as the style lays it out to draw it (which may
// differ from the font's advances by a pixel): its widest line.
double LaidOutWidth(const QString& text, const QFont& font) {
    // Line breaks become line separators so that QTextLayout starts a new line there. Manual
    // wrapping with a 1e6 line width keeps any line from wrapping, so each line's natural width is
    // its full width.
    QTextLayout layout(QString(text).replace(QChar('\n'), QChar::LineSeparator), font);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double width = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(1e6);
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    return width;
}

}  // namespace

// The widths of texts in one font, in whole pixels, as the style lays them
// out. Where the font sets its digits alike (one width, kerned alike beside
// each other and the signs of numbers), numbers of one pattern of digits and
// signs are as wide as each other: such a pattern is laid out once.
class GridTextWidths {
public:
    // DigitsAlike lays out a few samples, so it is worked out once for each font.
    explicit GridTextWidths(const QFont& font) : font_(font), digitsAlike_(DigitsAlike(font)) {}
    const QFont& Font() const { return font_; }

    int Of(const QString& text) {
        // Texts that are not numbers, or fonts with unequal digits, are measured in full on every
        // call.
        if (!digitsAlike_ || !IsNumber(text)) return Whole(text);
        QString pattern = text;
        for (QChar& ch : pattern)
            if (ch >= QChar('1') && ch <= QChar('9')) ch = QChar('0');
        for (const auto& [p, w] : patterns_)
            if (p == pattern) return w;
        patterns_.emplace_back(pattern, Whole(pattern));
        return patterns_.back().second;
    }

private:
    // The characters besides digits that a number may hold; the space is one of them.
    static constexpr char16_t kSigns[] = u".,-+/:% $()";

    int Whole(const QString& text) const {
        // Rounded up so that a width never falls short of the laid-out text.
        return static_cast<int>(std::ceil(LaidOutWidth(text, font_)));
    }
    static bool IsNumber(const QString& text) {
        // Text with no characters passes this loop, so an empty text counts as a number.
        for (QChar ch : text)
            if (!(ch >= QChar('0') && ch <= QChar('9')) && std::u16string_view(kSigns).find(ch.unicode()) == std::u16string_view::npos)
                return false;
        return true;
    }
    static bool DigitsAlike(const QFont& font) {
        // Each digit at both ends and on either side of every sign.
        auto sample = [](QChar d) {
            QString s(d);
            // For example, sample('5') is "5.5,5-5+5" and so on through every sign, with a digit
            // on each side.
            for (char16_t sign : std::u16string_view(kSigns)) s += QChar(sign) + QString(d);
            return s;
        };
        const double zero = LaidOutWidth(sample(QChar('0')), font);
        for (char d = '1'; d <= '9'; ++d)
            if (LaidOutWidth(sample(QChar(d)), font) != zero) return false;
        // Every digit beside every other.
        QString pairs;
        for (char a = '0'; a <= '9'; ++a)
            for (char b = '0'; b <= '9'; ++b) pairs += QString(QChar(a)) + QChar(b);
        // All 100 ordered digit pairs, 200 characters, are compared with 200 zeros, which catches
        // kerning between two digits that single samples would miss.
        return LaidOutWidth(pairs, font) == LaidOutWidth(QString(pairs.size(), QChar('0')), font);
    }

    QFont font_;
    bool digitsAlike_;
    std::vector<std::pair<QString, int>> patterns_;  // few: a column's numbers share a form
};

// Passes the end of every in-cell edit to the grid, which may refuse it, and
// puts a refused edit's typed text back into the reopened editor.
class GridDelegate : public QStyledItemDelegate {
public:
    // The grid is the delegate's Qt parent, so the grid deletes it.
    explicit GridDelegate(Grid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* e = QStyledItemDelegate::createEditor(parent, option, index);
        // Remembered so that CancelEdit can close the open editor.
        editor_ = e;
        return e;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // Only the cell of a refused edit reopens with the typed text. The pending cell is cleared
        // at once, so the next edit there loads the model's value.
        if (grid_->pendingRow_ == index.row() && grid_->pendingCol_ == index.column()) {
            SetEditorText(editor, grid_->pendingText_);
            grid_->pendingRow_ = grid_->pendingCol_ = -1;
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        // EndEdit takes 1-based coordinates; when it refuses, the model keeps its old value.
        if (!grid_->EndEdit(index.row() + 1, index.column() + 1, EditorText(editor))) return;
        // A replacement text set by the handler through SetEditResult is stored in place of what
        // was typed.
        if (grid_->editResult_)
            model->setData(index, *grid_->editResult_, Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

    // QPointer becomes null when the editor is destroyed, so a closed editor is never used.
    mutable QPointer<QWidget> editor_;  // the editor last made

private:
    Grid* grid_;
};

Grid::Grid(QWidget* parent)
    : QTableWidget(parent), delegate_(new GridDelegate(this)), fitTimer_(new QTimer(this)) {
    setItemDelegate(delegate_);
    fitTimer_->setSingleShot(true);
    // A zero interval with a single shot means many changes in one pass of the event loop lead to
    // a single FitTexts.
    fitTimer_->setInterval(0);
    connect(fitTimer_, &QTimer::timeout, this, [this] { FitTexts(); });
    // The filter lets eventFilter see font changes of the heading.
    horizontalHeader()->installEventFilter(this);
    // Rows change order only through Sort, which keeps the width caches in step.
    setSortingEnabled(false);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // The unzoomed font that SetZoom scales from.
    baseFont_ = font();
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int logical, int, int newSize) {
                // The grid raises applying_ while it sizes columns itself, so those sizes are not
                // recorded as the user's width.
                if (applying_) return;
                // Hiding a column sizes it to 0 (a drag stops at the header's
                // smallest size): it keeps its width for when it is shown again.
                if (logical >= 0 && static_cast<size_t>(logical) < widths_.size() && newSize != 0) {
                    // Dividing by zoom_/100 stores the width at 100%; a column dragged at zoom 200
                    // keeps half its twips.
                    widths_[static_cast<size_t>(logical)] = PixelsToTwipsX(newSize) * 100.0 / zoom_;
                    // Narrower than its texts need, it stays as wide as they are.
                    if (logical != stretch_ - 1 && newSize < ShownWidth(logical)) {
                        // applying_ is raised so that the resize this causes is not recorded as a
                        // new width.
                        const RaisedFlag applying(applying_);
                        setColumnWidth(logical, ShownWidth(logical));
                    }
                }
                // Any column's change alters the spare width the stretch column takes.
                ApplyStretch();
            });
    // The widths the texts need follow their changes: the rows changed, or
    // the whole column when rows went or the heading or a font changed.
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                // While sorting_ is raised, Sort moves the widths itself. An empty roles list
                // means every role changed.
                if (sorting_ || !(roles.isEmpty() || roles.contains(Qt::DisplayRole) ||
                                  roles.contains(Qt::EditRole) || roles.contains(Qt::FontRole)))
                    return;
                for (int c = from.column(); c <= to.column(); ++c)
                    TextsChanged(c, from.row(), to.row());
            });
    connect(model(), &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation o, int first, int last) {
                // Row headings do not affect column widths.
                if (o != Qt::Horizontal) return;
                for (int c = first; c <= last; ++c) TextsChanged(c);
            });
    // Rows added or gone: the widths kept by row move with them.
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                // Inserted rows get a width of 0 until their data arrives, and pending rows at or
                // after first move down by n. For example, inserting rows 3 and 4 turns pending
                // row 5 into 7.
                const int n = last - first + 1;
                for (ColumnTexts& t : texts_) {
                    // When first lies past the cache, nothing is inserted, and FitTexts measures
                    // the column again because the sizes differ.
                    if (static_cast<size_t>(first) <= t.widths.size())
                        t.widths.insert(t.widths.begin() + first, static_cast<size_t>(n), 0);
                    for (int& r : t.rows)
                        if (r >= first) r += n;
                }
            });
    connect(model(), &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                const int n = last - first + 1;
                for (int c = 0; c < static_cast<int>(texts_.size()); ++c) {
                    ColumnTexts& t = texts_[static_cast<size_t>(c)];
                    // Clamped to the cache so that a short cache is never erased past its end.
                    const size_t from = std::min(static_cast<size_t>(first), t.widths.size());
                    const size_t to = std::min(static_cast<size_t>(last) + 1, t.widths.size());
                    t.widths.erase(t.widths.begin() + static_cast<std::ptrdiff_t>(from),
                                   t.widths.begin() + static_cast<std::ptrdiff_t>(to));
                    std::vector<int> kept;
                    for (int r : t.rows)
                        if (r < first || r > last) kept.push_back(r > last ? r - n : r);
                    t.rows = std::move(kept);
                    t.rescan = true;  // the widest text may be gone
                    if (!fitTimer_->isActive()) fitTimer_->start();
                }
            });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { AllTextsChanged(); });
    connect(model(), &QAbstractItemModel::columnsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                // New columns get the default width and empty caches; the index is clamped so
                // insertion never passes the end.
                const size_t f = std::min(static_cast<size_t>(first), widths_.size());
                widths_.insert(widths_.begin() + static_cast<std::ptrdiff_t>(f),
                               static_cast<size_t>(last - first + 1), defaultWidth_);
                const size_t t = std::min(static_cast<size_t>(first), texts_.size());
                texts_.insert(texts_.begin() + static_cast<std::ptrdiff_t>(t),
                              static_cast<size_t>(last - first + 1), ColumnTexts{});
                for (int c = first; c <= last; ++c) TextsChanged(c);
                // The new columns are shown at their widths before their texts are measured.
                ApplyWidths();
            });
    connect(model(), &QAbstractItemModel::columnsRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                // Clamped like the insertion, so a removal beyond the kept widths erases only what
                // exists.
                const size_t f = std::min(static_cast<size_t>(first), widths_.size());
                const size_t l = std::min(static_cast<size_t>(last) + 1, widths_.size());
                widths_.erase(widths_.begin() + static_cast<std::ptrdiff_t>(f),
                              widths_.begin() + static_cast<std::ptrdiff_t>(l));
                const size_t tf = std::min(static_cast<size_t>(first), texts_.size());
                const size_t tl = std::min(static_cast<size_t>(last) + 1, texts_.size());
                texts_.erase(texts_.begin() + static_cast<std::ptrdiff_t>(tf),
                             texts_.begin() + static_cast<std::ptrdiff_t>(tl));
            });
}

Grid::~Grid() {
    // The table empties its model as it goes, after the grid is gone.
    model()->disconnect(this);
    horizontalHeader()->removeEventFilter(this);
}

void Grid::Check(int row, int col) const {
    // Row and column may equal the counts because addressing starts at 1, and row 0 or column 0
    // names a heading. Only the corner (0,0) is refused: with 5 rows, row 5 is accepted and row 6
    // throws.
    if (row < 0 || col < 0 || row > rowCount() || col > columnCount() || (row == 0 && col == 0))
        throw VbError(err::InvalidProcedureCall);
}

std::string Grid::Text(int row, int col) const {
    const QTableWidgetItem* it = nullptr;
    // Out-of-range addresses give "", and the corner (0,0) matches no branch and also gives "".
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
        // A wrapping heading's height depends on its text.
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
    // Clamped to the cells that exist; cells without an item are left alone, and only the text of
    // the others is cleared.
    top = std::max(top, 1);
    left = std::max(left, 1);
    bottom = std::min(bottom, rowCount());
    right = std::min(right, columnCount());
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            if (auto* it = item(r - 1, c - 1)) it->setText(QString());
}

void Grid::SetRows(int n) {
    // A negative count gives an empty table.
    setRowCount(std::max(n, 0));
}
void Grid::SetCols(int n) {
    setColumnCount(std::max(n, 0));
}

void Grid::DeleteRows(int first, int last) {
    first = std::max(first, 1);
    last = std::min(last, rowCount());
    // Rows are removed from the bottom up, so earlier removals do not move rows still to be
    // removed.
    for (int r = last; r >= first; --r) removeRow(r - 1);
}

double Grid::ColWidthTwips(int col) const {
    // Out-of-range columns give 0. The value is the width set, not the width shown.
    if (col < 1 || static_cast<size_t>(col) > widths_.size()) return 0;
    return widths_[static_cast<size_t>(col - 1)];
}

void Grid::SetColWidthTwips(int col, double twips) {
    if (col < 1 || col > columnCount()) throw VbError(err::InvalidProcedureCall);
    // A negative width is stored as 0.
    widths_[static_cast<size_t>(col - 1)] = std::max(twips, 0.0);
    ApplyWidths();
}

void Grid::SetDefaultColWidthTwips(double twips) {
    defaultWidth_ = std::max(twips, 0.0);
    // Every column returns to the new default, including columns given their own widths.
    std::fill(widths_.begin(), widths_.end(), defaultWidth_);
    ApplyWidths();
}

int Grid::ShownWidth(int c) const {
    const auto i = static_cast<size_t>(c);
    // c starts at 0. The set width is scaled by zoom and turned into pixels; a column past widths_
    // counts 0.
    const int own = i < widths_.size() ? std::max(0, TwipsToPixelsX(widths_[i] * zoom_ / 100.0)) : 0;
    if (i >= texts_.size()) return own;
    // The texts win over a narrower set width: a set 80, heading 95 and cells 60 show 95.
    return std::max({own, texts_[i].heading, texts_[i].cells});
}

void Grid::ApplyWidths() {
    // Raised so that sectionResized does not record these sizes as the user's.
    applying_ = true;
    for (size_t c = 0; c < widths_.size(); ++c)
        setColumnWidth(static_cast<int>(c), ShownWidth(static_cast<int>(c)));
    applying_ = false;
    ApplyStretch();
}

void Grid::TextsChanged(int col, int firstRow, int lastRow) {
    if (col < 0 || static_cast<size_t>(col) >= texts_.size()) return;
    ColumnTexts& t = texts_[static_cast<size_t>(col)];
    // Beyond a few rows, measuring the column again costs little more.
    constexpr int kFewRows = 64;
    // Once the pending rows and the new ones would exceed 64, for example 60 pending and 10 new,
    // the whole column is marked for measuring. A negative firstRow also marks the whole column.
    if (firstRow < 0 || lastRow - firstRow + 1 + static_cast<int>(t.rows.size()) > kFewRows) {
        t.all = true;
        t.rows.clear();
    } else if (!t.all) {
        for (int r = firstRow; r <= lastRow; ++r) t.rows.push_back(r);
    }
    if (!fitTimer_->isActive()) fitTimer_->start();
}

void Grid::AllTextsChanged() {
    for (int c = 0; c < static_cast<int>(texts_.size()); ++c) TextsChanged(c);
}

GridTextWidths& Grid::MeasureIn(const QFont& font) {
    // Found by font equality, so each font keeps its pattern cache between fits.
    for (auto& m : measures_)
        if (m->Font() == font) return *m;
    // A grid shows few fonts; one changed often leaves others unused.
    if (measures_.size() >= 8) measures_.clear();
    measures_.push_back(std::make_unique<GridTextWidths>(font));
    return *measures_.back();
}

void Grid::FitTexts() {
    // A cell's text has the style's margin on either side and the grid line.
    const int cellPad =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) +
        (showGrid() ? 1 : 0);
    const int headingPad = HeadingPad();
    GridTextWidths* widths = nullptr;
    auto cellWidth = [&](int row, int col) {
        const QTableWidgetItem* it = item(row, col);
        if (!it) return 0;
        const QString text = it->text();
        if (text.isEmpty()) return 0;
        const QVariant f = it->data(Qt::FontRole);
        const QFont shown = f.isValid() ? f.value<QFont>() : font();
        // Cells in a row that share a font reuse the last measure without searching.
        if (!widths || !(widths->Font() == shown)) widths = &MeasureIn(shown);
        // Empty cells count as 0, so they never widen a column.
        return widths->Of(text) + cellPad;
    };
    bool changed = false;
    for (int col = 0; col < static_cast<int>(texts_.size()); ++col) {
        ColumnTexts& t = texts_[static_cast<size_t>(col)];
        const int before = std::max(t.heading, t.cells);
        // A cache whose size differs from the row count can no longer be matched to rows, so the
        // column is measured again.
        if (t.widths.size() != static_cast<size_t>(rowCount())) t.all = true;
        if (t.all) {
            // The active column's heading shows in bold.
            QFont bold = horizontalHeader()->font();
            if (const QTableWidgetItem* h = horizontalHeaderItem(col))
                if (const QVariant f = h->data(Qt::FontRole); f.isValid()) bold = f.value<QFont>();
            bold.setBold(true);
            const QFontMetricsF headingMetrics(bold);
            std::vector<int> rows(static_cast<size_t>(rowCount()));
            // WidthForTexts takes rows from 1, so cellWidth is called with row-1.
            std::iota(rows.begin(), rows.end(), 1);
            t.widths.assign(rows.size(), 0);
            t.heading = 0;
            // The return value is unused; the callbacks fill t.heading and each row's width. With
            // wrapping headings, only the widest word counts.
            WidthForTexts(
                col + 1, 0, rows, headingLines_ > 0,
                [&](const std::string& piece) {
                    const int w = static_cast<int>(
                        std::ceil(headingMetrics.horizontalAdvance(ToQString(piece))) + headingPad);
                    t.heading = std::max(t.heading, w);
                    return w;
                },
                [&](int row) { return t.widths[static_cast<size_t>(row - 1)] = cellWidth(row - 1, col); });
            // Marked so that t.cells is worked out again from the fresh widths.
            t.rescan = true;
        } else {
            // These rows start at 0, as the model reports them.
            for (int r : t.rows) {
                if (static_cast<size_t>(r) >= t.widths.size()) continue;
                int& kept = t.widths[static_cast<size_t>(r)];
                const int w = cellWidth(r, col);
                // The widest text narrower: another may be the widest now.
                if (w < kept && kept >= t.cells) t.rescan = true;
                kept = w;
                t.cells = std::max(t.cells, w);
            }
        }
        t.all = false;
        t.rows.clear();
        if (t.rescan) {
            t.cells = t.widths.empty() ? 0 : *std::max_element(t.widths.begin(), t.widths.end());
            t.rescan = false;
        }
        // Widths are applied only when some column's needed width changed.
        changed = changed || std::max(t.heading, t.cells) != before;
    }
    if (changed) ApplyWidths();
}

void Grid::changeEvent(QEvent* e) {
    QTableWidget::changeEvent(e);
    // Cell and heading widths both depend on the font.
    if (e->type() == QEvent::FontChange) AllTextsChanged();
}

bool Grid::eventFilter(QObject* watched, QEvent* e) {
    if (watched == horizontalHeader() && e->type() == QEvent::FontChange) AllTextsChanged();
    return QTableWidget::eventFilter(watched, e);
}

void Grid::SetStretchColumn(int col) {
    // Counted from 1; 0 or any column out of range means no stretch column.
    stretch_ = col >= 1 && col <= columnCount() ? col : 0;
    ApplyWidths();
}

void Grid::ApplyStretch() {
    const int s = stretch_ - 1;
    if (s >= 0 && s < columnCount() && static_cast<size_t>(s) < widths_.size() &&
        !isColumnHidden(s)) {
        const int own = ShownWidth(s);
        int others = 0;
        for (int c = 0; c < columnCount(); ++c)
            if (c != s && !isColumnHidden(c)) others += columnWidth(c);
        // For example, a viewport of 600 with others at 350 and own at 100 leaves 150, so the
        // column becomes 250. It never goes below its own width.
        const int spare = viewport()->width() - others - own;
        applying_ = true;
        setColumnWidth(s, own + std::max(0, spare));
        applying_ = false;
    }
    // Column widths decide how a wrapping heading breaks.
    FitHeadingHeight();
}

void Grid::resizeEvent(QResizeEvent* e) {
    QTableWidget::resizeEvent(e);
    // Only a stretch column depends on the viewport's width.
    if (stretch_ > 0) ApplyStretch();
}

void Grid::WrapHeadings(int lines) {
    headingLines_ = lines;
    horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // Wrapping is always turned on here, while height fitting runs only while lines is above 0.
    AllTextsChanged();  // a wrapping heading needs only its widest word's width
    FitHeadingHeight();
}

int Grid::HeadingPad() const {
    const QHeaderView* header = horizontalHeader();
    // The header margin on each side plus 2 pixels.
    return 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
}

void Grid::FitHeadingHeight() {
    if (headingLines_ <= 0) return;
    QHeaderView* header = horizontalHeader();
    QFont bold = header->font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    const int pad = HeadingPad();
    int text = 0;
    for (int c = 0; c < columnCount(); ++c) {
        const QTableWidgetItem* it = horizontalHeaderItem(c);
        if (!it || isColumnHidden(c)) continue;
        // The room is as wide as the column less the padding and almost unbounded in height, so
        // the bounding rectangle gives the wrapped height.
        const QRect room(0, 0, std::max(1, columnWidth(c) - pad), 1 << 20);
        text = std::max(
            text, fm.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, it->text()).height());
    }
    // For example, 2 lines with rows of 20 pixels give at least 40, or more when a heading wraps
    // taller.
    header->setMinimumHeight(
        std::max(headingLines_ * verticalHeader()->defaultSectionSize(), text + pad));
}

void Grid::SetZoom(double percent) {
    // The negated test also turns away NaN.
    if (!(percent > 0)) return;
    zoom_ = percent;
    QFont f = baseFont_;
    // Scaling baseFont_, not the current font, keeps repeated zooms from compounding.
    f.setPointSizeF(baseFont_.pointSizeF() * zoom_ / 100.0);
    setFont(f);
    horizontalHeader()->setFont(f);
    verticalHeader()->setFont(f);
    // The row height is the font's height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(QFontMetrics(f).height() + 6);
    // Widths in twips are shown again at the new zoom.
    ApplyWidths();
}

void Grid::SetTopRow(int row) {
    // Rows out of range are ignored.
    if (row < 1 || row > rowCount()) return;
    scrollTo(model()->index(row - 1, 0), QAbstractItemView::PositionAtTop);
}

int Grid::TopRow() const {
    if (rowCount() == 0) return 0;
    const int r = rowAt(0);
    // rowAt(0) is negative when no row lies at the top of the viewport, and then 1 is returned.
    return r < 0 ? 1 : r + 1;
}

void Grid::SetGridFont(const QFont& font) {
    baseFont_ = font;
    // Applies the new base font at the current zoom.
    SetZoom(zoom_);
}

void Grid::SetActiveCell(int row, int col) {
    if (row < 1 || col < 1 || row > rowCount() || col > columnCount())
        throw VbError(err::InvalidProcedureCall);
    // NoUpdate moves the current cell without changing the selection.
    setCurrentCell(row - 1, col - 1, QItemSelectionModel::NoUpdate);
}

Grid::Range Grid::Selection() const {
    // With nothing selected, r is returned as constructed.
    Range r;
    bool any = false;
    for (const auto& s : selectedRanges()) {
        if (!any) {
            // The bounding rectangle of every selected range, counted from 1.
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
    // The set removes duplicates and sorts rows that appear in several ranges.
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
    // A range that is empty after clamping leaves nothing selected.
    if (top > bottom || left > right) return;
    setRangeSelected(QTableWidgetSelectionRange(top - 1, left - 1, bottom - 1, right - 1), true);
}

void Grid::Sort(int col, bool ascending, SortAs as) {
    // takeItem empties each cell and hands back its item, so the rows can be reordered and set
    // back. A stable sort keeps equal rows in their order, in either direction. Text compares
    // bytes, so "10" sorts before "9"; as numbers, 9 comes before 10.
    if (col < 1 || col > columnCount()) throw VbError(err::InvalidProcedureCall);
    const int n = rowCount(), m = columnCount();
    // The texts change places only: their widths move with them.
    const RaisedFlag sorting(sorting_);
    struct Row {
        std::vector<QTableWidgetItem*> items;
        std::string text;
        double number = 0;
        int from = 0;
    };
    std::vector<Row> rows(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r) {
        Row& row = rows[static_cast<size_t>(r)];
        row.from = r;
        row.text = Text(r + 1, col);
        if (as == SortAs::Number) row.number = LeadingNumber(row.text);
        // Empty cells give null, which is kept in place and skipped when the items are set back.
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
    for (int c = 0; c < static_cast<int>(texts_.size()); ++c) {
        ColumnTexts& t = texts_[static_cast<size_t>(c)];
        // A column with pending rows or a cache that does not match the rows is measured again
        // instead.
        if (!t.rows.empty() || t.widths.size() != rows.size()) {
            TextsChanged(c);
            continue;
        }
        std::vector<int> moved(rows.size());
        for (size_t r = 0; r < rows.size(); ++r)
            moved[r] = t.widths[static_cast<size_t>(rows[r].from)];
        t.widths = std::move(moved);
    }
}

void Grid::StartEdit() {
    const QModelIndex idx = currentIndex();
    // Does nothing without a current cell.
    if (idx.isValid()) edit(idx);
}

void Grid::CancelEdit() {
    // Tells EndEdit that its handler cancelled, so a refused edit is not reopened. Clearing the
    // pending cell makes any queued reopen return.
    abandon_ = true;
    pendingRow_ = pendingCol_ = -1;
    if (delegate_->editor_ && IsEditing())
        emit delegate_->closeEditor(delegate_->editor_, QAbstractItemDelegate::RevertModelCache);
}

bool Grid::EndEdit(int row, int col, const QString& text) {
    // A commit while the handler runs (its message took the focus) is the
    // same edit: the handler's answer decides.
    if (inEndEdit_) return false;
    // Reset so that a replacement from an earlier edit is never applied to this one.
    editResult_.reset();
    // Without a handler, every edit is accepted.
    if (!onEndEdit) return true;
    const RaisedFlag editing(inEndEdit_);
    abandon_ = false;
    const bool ok = onEndEdit(row, col, FromQString(text));
    if (!ok && !abandon_) {
        // Keep the cell in editing with the typed text.
        pendingRow_ = row - 1;
        pendingCol_ = col - 1;
        pendingText_ = text;
        // Reopened after the handler returns and the editor has closed; a cancel in between clears
        // pendingRow_.
        QTimer::singleShot(0, this, [this] {
            if (pendingRow_ < 0) return;
            const QModelIndex idx = model()->index(pendingRow_, pendingCol_);
            setCurrentIndex(idx);
            edit(idx);
            // When the editor did not open, the pending text is dropped so that a later edit is
            // not given it.
            if (!IsEditing()) pendingRow_ = pendingCol_ = -1;
        });
    }
    return ok;
}

namespace {

// The non-empty pieces of a text between the characters of `breaks`.
std::vector<std::string> SplitAt(std::string_view s, std::string_view breaks) {
    // Runs of break characters give no empty pieces: "a\r\n\r\nb" split at "\r\n" gives "a" and
    // "b".
    std::vector<std::string> pieces;
    std::string piece;
    for (char ch : s) {
        if (breaks.find(ch) != std::string_view::npos) {
            if (!piece.empty()) pieces.push_back(piece);
            piece.clear();
        } else {
            piece += ch;
        }
    }
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

// The lines of a heading (empty lines dropped), or its words where it wraps.
std::vector<std::string> HeadingLines(std::string_view s) {
    return SplitAt(s, "\r\n");
}
std::vector<std::string> HeadingWords(std::string_view s) {
    return SplitAt(s, " \t\r\n");
}

}  // namespace

double Grid::WidthForTexts(int col, double own, const std::vector<int>& rows, bool headingWords,
                           const std::function<double(const std::string&)>& heading,
                           const std::function<double(int row)>& cell) const {
    // The largest of own, each heading piece and each listed row's cell. The callbacks do the
    // measuring, so screen pixels and printed twips share this walk. For example, own 1000 with a
    // heading of 1200 and cells up to 900 gives 1200.
    double w = own;
    const std::string head = Text(0, col);
    for (const std::string& piece : headingWords ? HeadingWords(head) : HeadingLines(head))
        w = std::max(w, heading(piece));
    for (int r : rows) w = std::max(w, cell(r));
    return w;
}

void Grid::SetEditResult(const std::string& text) {
    // Ignored outside the end-of-edit handler.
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
    std::vector<int> cols;  // the columns shown
    for (int c = 1; c <= columnCount(); ++c)
        if (!isColumnHidden(c - 1)) cols.push_back(c);
    // With every column hidden, nothing is printed and the printer is left unchanged.
    if (cols.empty()) return;

    // The printer's scale is restored at the end.
    const double oldL = p.ScaleLeft(), oldT = p.ScaleTop(), oldW = p.ScaleWidth(),
                 oldH = p.ScaleHeight();
    const double pageW = p.PageWidthTwips(), pageH = p.PageHeightTwips();
    const double usableTwipsW = pageW - m.left - m.right;
    const double usableTwipsH = pageH - m.top - m.bottom;
    const FontSpec font = p.Font();
    const Colour ink = p.ForeColour();
    const double pad = 45;  // around a cell's text, in the sheet's units

    std::vector<std::vector<std::string>> headings;
    // At least 1; the headings' height is the largest line count among the columns printed.
    std::size_t headingLines = 1;
    for (int c : cols) {
        headings.push_back(HeadingLines(Text(0, c)));
        headingLines = std::max(headingLines, headings.back().size());
    }

    // The sheet is laid out in twips at the print font and printed as a
    // spreadsheet fits it to the page: when it is wider than the page, the
    // scale and the font shrink together until its width fits. A column is
    // as wide as on the screen, its heading lines in bold or its widest text.
    double scale = 1;
    std::vector<double> widths(cols.size());
    auto layOut = [&] {
        // One unit of the sheet is `scale` twips of the page, from the margins' corner.
        p.SetScale(-m.left / scale, -m.top / scale, pageW / scale, pageH / scale);
        FontSpec small = font;
        // A font size of 0 or less prints at 8.25 points before scaling.
        small.size = (font.size > 0 ? font.size : 8.25) * scale;
        p.SetFont(small);
        FontSpec b = small;
        b.bold = true;
        double total = 0;
        for (std::size_t i = 0; i < cols.size(); ++i) {
            widths[i] = std::ceil(WidthForTexts(
                cols[i], ColWidthTwips(cols[i]), rows, false,
                [&](const std::string& line) {
                    p.SetFont(b);
                    const double w = p.TextWidth(line) + 2 * pad;
                    p.SetFont(small);
                    return w;
                },
                [&](int r) { return p.TextWidth(Text(r, cols[i])) + 2 * pad; }));
            total += widths[i];
        }
        return total;
    };
    for (int tries = 0;; ++tries) {
        const double total = layOut();
        // Stops when the sheet fits, when there is nothing or no room to fit, or after four
        // layouts.
        if (total * scale <= usableTwipsW || total <= 0 || usableTwipsW <= 0 || tries == 3) break;
        // Text widths do not shrink quite in proportion to the font: measure again.
        scale *= usableTwipsW / (total * scale) * 0.995;
    }
    const FontSpec plain = p.Font();
    FontSpec bold = plain;
    bold.bold = true;
    // The page's room in sheet units.
    const double usableW = usableTwipsW / scale, usableH = usableTwipsH / scale;
    const double lineH = p.TextHeight("Ag");
    const double rowH = lineH + 2 * pad;
    const double headingH = static_cast<double>(headingLines) * lineH + 2 * pad;

    // Bands of columns that fit the width: one, unless a column alone is
    // wider than the page.
    std::vector<std::pair<std::size_t, std::size_t>> bands;
    for (std::size_t i = 0; i < cols.size();) {
        std::size_t last = i;
        double w = widths[i];
        while (last + 1 < cols.size() && w + widths[last + 1] <= usableW + 0.5) w += widths[++last];
        bands.emplace_back(i, last);
        i = last + 1;
    }

    // A text within its box, cut to the room there is.
    auto text = [&](double x, double y, double w, std::string s, int align) {
        const double room = w - 2 * pad;
        while (!s.empty() && p.TextWidth(s) > room) s.pop_back();
        if (s.empty()) return;
        const double tw = p.TextWidth(s);
        double tx = x + pad;
        // Right and centred alignments are placed from the box's width; others start at the left
        // padding.
        if (align & Qt::AlignRight)
            tx = x + w - pad - tw;
        else if (align & Qt::AlignHCenter)
            tx = x + (w - tw) / 2;
        p.SetCurrentX(tx);
        p.SetCurrentY(y);
        p.Print(s);
    };
    auto line = [&](double y, std::size_t first, std::size_t last, int row) {
        // Each band starts again at the left margin.
        double x = 0;
        for (std::size_t i = first; i <= last; ++i) {
            const double w = widths[i];
            if (w > 0) {
                p.Box(x, y, x + w, y + rowH, ink);
                int align = Qt::AlignLeft;
                // A cell prints with its item's alignment, or on the left when it has none.
                if (const QTableWidgetItem* it = item(row - 1, cols[i] - 1))
                    align = static_cast<int>(it->textAlignment());
                text(x, y + pad, w, Text(row, cols[i]), align);
            }
            x += w;
        }
    };
    auto heading = [&](double y, std::size_t first, std::size_t last) {
        p.SetFont(bold);
        double x = 0;
        for (std::size_t i = first; i <= last; ++i) {
            const double w = widths[i];
            if (w > 0) {
                p.Box(x, y, x + w, y + headingH, ink);
                double ly = y + pad;
                for (const std::string& l : headings[i]) {
                    // Each heading line is centred, one line below another.
                    text(x, ly, w, l, Qt::AlignHCenter);
                    ly += lineH;
                }
            }
            x += w;
        }
        p.SetFont(plain);
    };

    // The page header and the headings start every page; the rows follow.
    const double headerH = pageHeader.empty() ? 0 : 2 * lineH;
    auto pageTop = [&](std::size_t first, std::size_t last) {
        if (!pageHeader.empty()) {
            p.SetFont(bold);
            const double tw = p.TextWidth(pageHeader);
            // Centred, or at the left edge when wider than the page; the underline is cut to the
            // usable width.
            const double x = std::max(0.0, (usableW - tw) / 2);
            p.SetCurrentX(x);
            p.SetCurrentY(0);
            p.Print(pageHeader);
            const double under = p.TextHeight(pageHeader);
            p.Line(x, under, x + std::min(tw, usableW), under, ink);
            p.SetFont(plain);
        }
        heading(headerH, first, last);
        // Rows start below the page header and the headings.
        return headerH + headingH;
    };

    bool firstPage = true;
    for (const auto& [first, last] : bands) {
        // Each band after the first starts a new page and prints every row again.
        if (!firstPage) p.NewPage();
        firstPage = false;
        double y = pageTop(first, last);
        for (int r : rows) {
            // The first row on a page is always printed, so a row taller than the page cannot
            // start pages endlessly.
            if (y + rowH > usableH && y > headerH + headingH) {
                p.NewPage();
                y = pageTop(first, last);
            }
            line(y, first, last, r);
            y += rowH;
        }
    }
    // The print font and scale are put back as they were.
    p.SetFont(font);
    p.SetScale(oldL, oldT, oldW, oldH);
}

void Grid::Print(QPrinter& printer, bool selectedOnly, const GridMargins& m,
                 const std::string& pageHeader) const {
    QtPrinter p(printer);
    Print(p, selectedOnly, m, pageHeader);
    // EndDoc ends the printed document after the sheet is drawn.
    p.EndDoc();
}

}  // namespace vorn
