#pragma once
// The about box ("About VORN"): product, maker, version line and notice.
// Shown from the Help menu without waiting; closing it restores the main
// menus and the main window's help topic.

#include <QDialog>

class QLabel;
class QPushButton;

namespace vorn {

struct Context;

class AbtVorn : public QDialog {
    Q_OBJECT
public:
    explicit AbtVorn(Context& ctx, QWidget* parent = nullptr);

    QLabel* Label1;         // "VORN CHARTING "
    QLabel* Label2;         // "VORN INVESTOR SOFTWARE"
    QLabel* Label3;         // version line
    QLabel* Label7;         // notice
    QPushButton* Command1;  // "OK"

    void Form_Load();
    void Form_Unload();

protected:
    void done(int result) override;

private:
    Context& ctx_;
    bool unloaded_ = false;
};

}  // namespace vorn
