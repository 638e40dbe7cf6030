#pragma once
// The data-service settings window ("Data Download Service Details"): the
// service, the download folder, the file-name format and the volume divisor.
// Its state and rules are ServiceForm's; the controls show that state.

#include <QWidget>
#include <functional>

#include "download/ServiceSettings.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorn {

struct Context;

struct ModDetailsLinks {
    // The package settings, shown modally.
    std::function<void()> showPackages;
    // The update list window, shown without waiting.
    std::function<void()> showUpdateList;
};

class ModDetails : public QWidget {
    Q_OBJECT
public:
    ModDetails(Context& ctx, ModDetailsLinks links, QWidget* parent = nullptr);
    ~ModDetails() override;

    QComboBox* Combo1;  // data service
    QLineEdit* Text1;   // download folder
    QLabel* Label5;     // chart data folder
    QLabel *Label6, *Label7;
    QComboBox* Combo2;    // file-name format
    QLineEdit* Text2;     // volume divisor
    QPushButton* Command1;  // "Edit Update List"
    QPushButton* Command3;  // "SAVE"

    void Form_Load();
    // A user's choice of a service position.
    void Combo1_Click(int position);
    void Combo2_Click(int position);
    void Text2_LostFocus();
    void Command1_Click();
    void Command3_Click();

    const ServiceForm& Form() const { return form_; }

private:
    void ShowState();

    Context& ctx_;
    ModDetailsLinks links_;
    ServiceForm form_;
};

}  // namespace vorn
