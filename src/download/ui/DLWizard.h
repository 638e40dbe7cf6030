#pragma once
// The package settings of the whole-market service ("Sets up VORN for
// package downloads "), modal: the packages received and their five folders.

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "download/PackageSettings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vorn {

struct Context;

class DLWizard : public QDialog {
    Q_OBJECT
public:
    // `pickFolder` shows the folder picker modally for a folder box and
    // gives back the folder chosen.
    using PickFolder = std::function<std::optional<std::string>(int box)>;
    DLWizard(Context& ctx, PickFolder pickFolder, QWidget* parent = nullptr);

    std::array<QCheckBox*, kPackageCount> Check1;
    std::array<QLineEdit*, kPackageFolderCount> Text1;
    std::array<QToolButton*, kPackageFolderCount> Picture1;
    std::array<QLabel*, 2> Label2;
    QLabel* Label1;
    QPushButton* Command1;  // "Save Settings"

    void Form_Load();
    void Check1_Click(int index);
    void Picture1_Click(int index);
    void Command1_Click();

    PackageTicks Ticks() const;

private:
    void ShowTicks(const PackageTicks& ticks);

    Context& ctx_;
    PickFolder pickFolder_;
    std::string line6_;  // "WMPaths.lst" line 6 as read
};

}  // namespace vorn
