#pragma once
// The grid control: a QTableWidget with the old spreadsheet's 1-based rows
// and columns. Row 0 is the column-heading row and column 0 the row-heading
// column. Column widths are in twips at 100 % display scale. The Qt calls of
// QTableWidget (0-based) stay available for formatting.

#include <QTableWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Picture.h"

class QPrinter;
class QTimer;

namespace vorn {

class GridDelegate;
class GridTextWidths;

// Page margins of a printed grid, in twips.
struct GridMargins {
    double left = 0, top = 0, right = 0, bottom = 0;
};

class Grid : public QTableWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    // Cell text; row 0 / column 0 are the headings. Reading outside the grid
    // gives ""; writing outside it throws VbError 5.
    std::string Text(int row, int col) const;
    void SetText(int row, int col, const std::string& text);
    // Empties the cells of a range (1-based, inclusive).
    void ClearRange(int top, int left, int bottom, int right);

    int Rows() const { return rowCount(); }
    void SetRows(int n);
    int Cols() const { return columnCount(); }
    void SetCols(int n);
    // Deletes whole rows first..last; the rows below move up.
    void DeleteRows(int first, int last);

    // A column's own width: as set, or as the user dragged it. It is shown
    // wider where its heading or its widest text needs more in the fonts
    // shown (once the events in hand are done), and printed so too.
    double ColWidthTwips(int col) const;
    void SetColWidthTwips(int col, double twips);
    // The width of columns added later (and of every present column).
    void SetDefaultColWidthTwips(double twips);
    // The column (0: none) that also takes the width the shown columns leave
    // empty in the grid's view, whenever the view or a column changes size.
    // Its own width stays as set (ColWidthTwips); a drag of its edge sets it.
    void SetStretchColumn(int col);
    // Display scale in percent (font and column widths).
    void SetZoom(double percent);
    double Zoom() const { return zoom_; }
    void SetTopRow(int row);
    // The first row in view (0 when the grid has none).
    int TopRow() const;
    // The font of the whole grid and its headings at 100 % display scale.
    void SetGridFont(const QFont& font);
    // Headings wrap at word breaks within their columns. The heading row is
    // at least `lines` rows high and as high as the longest wrapped heading
    // needs in bold (as the active column's heading shows), at every column
    // width and display scale.
    void WrapHeadings(int lines);

    // The active cell (0, 0 when none).
    int ActiveRow() const { return currentRow() + 1; }
    int ActiveCol() const { return currentColumn() + 1; }
    void SetActiveCell(int row, int col);

    struct Range {
        int top = 0, left = 0, bottom = 0, right = 0;  // all 0 when nothing is selected
    };
    // The bounding range of the selected cells.
    Range Selection() const;
    // The rows holding a selected cell, in ascending order.
    std::vector<int> SelectedRows() const;
    void SelectRange(int top, int left, int bottom, int right);

    // Sorts the rows by one column, stable. By text: byte order of the cell
    // texts; by number: the leading number of each text (0 when none).
    enum class SortAs { Text, Number };
    void Sort(int col, bool ascending = true, SortAs as = SortAs::Text);

    // End of an in-cell edit: gets the row, column and the edited text;
    // returns false to refuse it. A refused edit leaves the cell's old text,
    // and the cell stays in editing with the typed text unless the handler
    // called CancelEdit. Edits by SetText do not come here.
    std::function<bool(int row, int col, const std::string& text)> onEndEdit;
    // Called by onEndEdit on accepting: the cell takes this text in place of
    // the typed one (a code upper-cased, a number re-formatted).
    void SetEditResult(const std::string& text);
    // Starts in-cell editing of the active cell, keeping its text.
    void StartEdit();
    // Abandons the in-cell edit: the old text stays.
    void CancelEdit();
    bool IsEditing() const { return state() == QAbstractItemView::EditingState; }

    // Prints the rows (all, or the selected ones) as a table under the
    // column headings (in bold, line by line as on the screen), in the
    // printer's font, down the pages; hidden columns are left out. A column
    // is as wide as on the screen, its heading and its widest text printed.
    // A table wider than the page is printed smaller, scale and font
    // together, so that its width fits (columns that still would not fit go
    // on further pages). A page header,
    // when given, stands centred, bold and underlined above the table on
    // every page. The document is left open for the caller to end (the
    // QPrinter form ends it).
    void Print(IPrinter& printer, bool selectedOnly = false, const GridMargins& m = {},
               const std::string& pageHeader = {}) const;
    void Print(QPrinter& printer, bool selectedOnly = false, const GridMargins& m = {},
               const std::string& pageHeader = {}) const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend class GridDelegate;
    bool EndEdit(int row, int col, const QString& text);
    // The width column `col` takes for its heading and its texts to show
    // whole: `own`, or where wider the widest heading piece by `heading` and
    // the widest text of `rows` by `cell` (each measure with its margins).
    // The pieces of a heading are its lines, or its words where it wraps.
    // The one measure of the grid on the screen and as printed.
    double WidthForTexts(int col, double own, const std::vector<int>& rows, bool headingWords,
                         const std::function<double(const std::string&)>& heading,
                         const std::function<double(int row)>& cell) const;
    // Notes that the texts of rows firstRow..lastRow of column col (0-based)
    // changed, or with no rows its heading, its fonts or which texts it
    // holds; their widths are taken again once the events in hand are done.
    void TextsChanged(int col, int firstRow = -1, int lastRow = -1);
    void AllTextsChanged();
    // Takes the widths of the texts noted and shows the columns anew.
    void FitTexts();
    // The widths of texts in `font`, kept for the fonts the grid shows.
    GridTextWidths& MeasureIn(const QFont& font);
    // The width column c (0-based) is shown at, in pixels: its own at the
    // display scale, or its texts' where wider.
    int ShownWidth(int c) const;
    // The style's room around a heading's text, both sides and its lines.
    int HeadingPad() const;
    void ApplyWidths();
    // Gives the stretch column its own width and the width left empty.
    void ApplyStretch();
    void FitHeadingHeight();
    void Check(int row, int col) const;

    GridDelegate* delegate_;
    std::vector<double> widths_;  // twips at 100 %, per column
    // What a column's heading and texts need on the screen, in pixels, and
    // what changed since they were measured.
    struct ColumnTexts {
        int heading = 0, cells = 0;  // cells: the widest of `widths`
        std::vector<int> widths;     // each row's text
        bool all = true;             // the whole column to be measured
        std::vector<int> rows;       // else these rows (0-based)
        bool rescan = false;         // the widest of `widths` to be found again
    };
    std::vector<ColumnTexts> texts_;
    bool sorting_ = false;  // rows only change places
    std::vector<std::unique_ptr<GridTextWidths>> measures_;
    QTimer* fitTimer_;
    double defaultWidth_ = 900;
    double zoom_ = 100;
    int stretch_ = 0;  // SetStretchColumn, 1-based
    QFont baseFont_;
    bool applying_ = false;
    int headingLines_ = 0;  // WrapHeadings; 0: the heading row as Qt sizes it
    bool inEndEdit_ = false;
    bool abandon_ = false;
    int pendingRow_ = -1, pendingCol_ = -1;  // 0-based cell reopened with pendingText_
    QString pendingText_;
    std::optional<QString> editResult_;  // set by SetEditResult during onEndEdit
};

}  // namespace vorn
