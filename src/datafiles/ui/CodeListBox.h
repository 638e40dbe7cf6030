#pragma once
// The sorted code boxes of the chart list windows: codes in the order of
// ChartListCodeLess (regardless of case), several entries selectable, and
// optionally shown in columns that fill the box from top to bottom, then
// across, as the name-file codes of the list editor are.

#include <QListWidget>
#include <string>
#include <vector>

namespace vorn {

class CodeListBox : public QListWidget {
    Q_OBJECT
public:
    explicit CodeListBox(QWidget* parent = nullptr);

    // Replaces every entry by `codes`, which are in sorted order already.
    void SetCodes(const std::vector<std::string>& codes);
    std::vector<std::string> Codes() const;
    std::string Code(int row) const;
    // Adds a code at its sorted place and returns its row.
    int AddSorted(const std::string& code);
    // The row of `code`, matched as price file names are, regardless of
    // case: the first whose trimmed text equals it exactly, else the first
    // that equals it in another case; -1 when none does.
    int Find(const std::string& code) const;
    // The selected rows, ascending.
    std::vector<int> SelectedRows() const;
    // Makes `row` the current entry without changing the selection.
    void SetCurrentRow(int row);

    // Columns across the box (the codes run down each column in turn); 0
    // shows one column that scrolls downwards.
    void SetColumns(int columns);
    int Columns() const { return columns_; }

signals:
    // The right mouse button went down / came up over the box.
    void rightPressed(const QPoint& globalPos);
    void rightReleased(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ApplyColumns();
    int columns_ = 0;
};

}  // namespace vorn
