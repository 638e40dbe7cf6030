/*
 * A non-modal dialog for choosing the code of chart 2. It has a code field with up and down
 * buttons, OK, Close and a Folder button shown only when core_ allows it, and all of them work on
 * core_, which holds the code and its lookup. Every button and key action runs through RunGuarded
 * under the dialog's title. The code moves into core_.Code from the field before OK or Enter, and
 * back into the field by ShowCode after core_ steps or looks up. Form_Load has to be called after
 * construction and show, as ShowSecondChartDialog does.
 */
#include "chartwin/ui/Chart2.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include "common/Context.h"
#include "common/Guarded.h"
#include "platform/qt/QtConvert.h"
#include "settings/ui/WMPath.h"

namespace vorn {

namespace {
const char* const kTitle = "Chart Selection";
}

Chart2::Chart2(Context& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint), ctx_(ctx), core_(ctx) {
    setObjectName(QStringLiteral("Chart2"));
    // The dialog deletes itself when closed, so Unload ends its life.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    Label1 = new QLabel(QStringLiteral("Enter Code for Chart 2"), this);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(10);
    // The filter handles Enter, the arrow keys and the select-all on click.
    Text1->installEventFilter(this);
    UpDownUp = new QToolButton(this);
    UpDownUp->setArrowType(Qt::UpArrow);
    UpDownUp->setToolTip(QStringLiteral("Previous entry"));
    UpDownDown = new QToolButton(this);
    UpDownDown->setArrowType(Qt::DownArrow);
    UpDownDown->setToolTip(QStringLiteral("Next entry"));
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(QStringLiteral("Folder"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    // Stays hidden unless Form_Load finds the folder button wanted.
    Command3->hide();
    // No button is automatically made the default, so Return in the field reaches the filter.
    for (QPushButton* b : {Command1, Command2, Command3}) b->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0, 1, 3);
    grid->addWidget(Text1, 1, 0, 2, 1);
    grid->addWidget(UpDownUp, 1, 1);
    grid->addWidget(UpDownDown, 2, 1);
    grid->addWidget(Command1, 3, 0);
    grid->addWidget(Command2, 3, 1, 1, 2);
    grid->addWidget(Command3, 4, 0);

    connect(Command1, &QPushButton::clicked, this, [this] { Run([this] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { Run([this] { Command2_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { Run([this] { Command3_Click(); }); });
    connect(UpDownUp, &QToolButton::clicked, this, [this] { Run([this] { UpDown1_UpClick(); }); });
    connect(UpDownDown, &QToolButton::clicked, this,
            [this] { Run([this] { UpDown1_DownClick(); }); });
    // A code typed by the user is looked up again by OK.
    connect(Text1, &QLineEdit::textEdited, this, [this] { core_.CodeFound = false; });
    // The modal run of the folder dialog, kept in a replaceable member; by default it is exec.
    runModal = [](QDialog& d) { d.exec(); };
}

void Chart2::Run(const std::function<void()>& fn) {
    RunGuarded(ctx_, kTitle, fn);
}

void Chart2::ShowCode() {
    Text1->setText(ToQString(core_.Code));
}

void Chart2::Form_Load() {
    // Low over the main window, towards its left.
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr) {
        adjustSize();
        const QRect m = main->frameGeometry();
        // With the main window at left 0 and width 1000, the dialog's x is 0.2 * 1000 = 200.
        move(static_cast<int>(0.2 * (m.left() + m.width())),
             static_cast<int>(0.9 * (m.top() + m.height() - height())));
    }
    core_.Load();
    Command3->setVisible(core_.FolderShown);
    Command3->setEnabled(core_.FolderShown);
    ShowCode();
    // Typing replaces the whole code.
    Text1->setFocus();
    Text1->selectAll();
}

void Chart2::Unload() {
    hide();
    close();
}

void Chart2::Command1_Click() {
    core_.Code = FromQString(Text1->text());
    // Ok gets Unload to call when it succeeds; on false the field shows core_'s code again and
    // keeps the focus.
    if (!core_.Ok([this] { Unload(); })) {
        ShowCode();
        Text1->setFocus();
    }
}

void Chart2::Command2_Click() {
    core_.Close([this] { Unload(); });
}

void Chart2::Command3_Click() {
    // The folder dialog is opened in its short mode.
    ctx_.shell.WMPathFullMode = false;
    {
        // The folder dialog is destroyed at the end of this block, before the check below.
        WMPath paths(ctx_, {}, this);
        runModal(paths);
    }
    if (!ctx_.shell.DataFolderChanged) return;
    // The dialog loads again from the new folder.
    QWidget* main = parentWidget();
    Unload();
    // A fresh dialog loads its entries from the new folder.
    ShowSecondChartDialog(ctx_, main);
}

void Chart2::UpDown1_DownClick() {
    core_.NextEntry();
    ShowCode();
}

void Chart2::UpDown1_UpClick() {
    core_.PreviousEntry();
    ShowCode();
}

bool Chart2::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Text1 && e->type() == QEvent::MouseButtonRelease && !Text1->text().isEmpty()) {
        // The select-all is queued for later, so it runs after the field has handled the release
        // that placed the cursor.
        QTimer::singleShot(0, Text1, &QLineEdit::selectAll);
    }
    if (watched == Text1 && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                Run([this] {
                    core_.Code = FromQString(Text1->text());
                    // Enter looks the code up without closing the dialog; a found code moves the
                    // focus to OK.
                    if (core_.FindThisCode()) {
                        ShowCode();
                        Command1->setFocus();
                    } else {
                        Text1->setFocus();
                    }
                });
                // The key is consumed, so the field and the dialog never see it.
                return true;
            case Qt::Key_Down:
                Run([this] { UpDown1_DownClick(); });
                return true;
            case Qt::Key_Up:
                Run([this] { UpDown1_UpClick(); });
                return true;
            default:
                break;
        }
    }
    // Every other event goes on as usual.
    return QDialog::eventFilter(watched, e);
}

Chart2* ShowSecondChartDialog(Context& ctx, QWidget* mainWindow) {
    auto* dialog = new Chart2(ctx, mainWindow);
    dialog->show();
    // Form_Load runs only after show.
    dialog->Form_Load();
    return dialog;
}

}  // namespace vorn
