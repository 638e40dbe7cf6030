#pragma once
// "Adjustments": the maintenance list options, shown modally. A choice takes
// effect at once; every way of closing writes both settings.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vorn {

struct Context;

class AdjOpts : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 381;

    explicit AdjOpts(Context& ctx, QWidget* parent = nullptr);

    QLabel *Label1, *Label2;
    QRadioButton* Option1[5];  // 1 to 4
    QCheckBox* Check1;
    QPushButton* Command1;

    void done(int result) override;

private:
    void Option1_Click(int index);
    void Check1_Click();

    Context& ctx_;
    bool saved_ = false;
};

}  // namespace vorn
