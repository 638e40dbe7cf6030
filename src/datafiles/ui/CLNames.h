#pragma once
// "Rename Chart Lists": the titles of the ten user chart lists A to K, kept
// in the per-user store. A title left blank goes back to its default.

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vorn {

struct Context;

class CLNames : public QWidget {
    Q_OBJECT
public:
    // Runs the load: the stored titles in the boxes.
    explicit CLNames(Context& ctx, QWidget* parent = nullptr);

    std::array<QLineEdit*, 10> Text1;  // lists A to H, J, K
    std::array<QLabel*, 10> Label1;    // "List A" ...
    QPushButton* Command1_0;           // "Save"
    QPushButton* Command1_1;           // "Cancel"

    void GetSubLists();
    void SaveSLNames();
    void Command1_Click(int index);

    bool Changed() const { return changed_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Context& ctx_;
    bool changed_ = false;
    bool unloaded_ = false;
};

}  // namespace vorn
