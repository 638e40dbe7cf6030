#pragma once
// "Exercise Date": the picker of the records around an adjustment date.

#include <QWidget>
#include <functional>

class QLabel;
class QListWidget;

namespace vorn {

struct Context;
struct AdjustDatePick;

class AdjDate : public QWidget {
    Q_OBJECT
public:
    // `choose` runs with the index of each line chosen, by the user or by Fill.
    AdjDate(Context& ctx, std::function<void(int)> choose);

    QListWidget* Combo1;  // one line per record
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;

    // Empties the list and fills it with the pick's lines, choosing the
    // found record's line.
    void Fill(const AdjustDatePick& pick);

private:
    std::function<void(int)> choose_;
};

}  // namespace vorn
