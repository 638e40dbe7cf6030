#pragma once
// The set-up dialog of the two multi-oscillator sets ("MultiOsc Setup"): the
// list of oscillators and five boxes per set. A click chooses a box, a
// double click on the list puts the oscillator into it; the dialog has no
// buttons, closing it saves the sets. A thin window over MultiOscSetup.

#include <QDialog>
#include <array>

#include "oscillators/MultiOscSets.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace vorn {

struct Context;

class MultiOsc : public QDialog {
    Q_OBJECT
public:
    explicit MultiOsc(Context& ctx, QWidget* parent = nullptr);

    MultiOscSetup& Sets() { return sets_; }

    std::array<QLabel*, 3> Label1{};
    QListWidget* List1;
    std::array<QLineEdit*, MultiOscSetup::kBoxes> Text1{};
    std::array<QLineEdit*, MultiOscSetup::kBoxes> Text2{};
    QLabel* Label2;

    // A click on box `row` of set `column` (1 or 2).
    void Text_Click(int column, int row);
    void List1_DblClick();

protected:
    // Every way the dialog closes saves the sets when they changed.
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Form_Load();
    QLineEdit* Box(int column, int row) const;

    Context& ctx_;
    MultiOscSetup sets_;
};

}  // namespace vorn
