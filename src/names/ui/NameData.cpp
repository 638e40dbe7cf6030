/*
 * Builds the data files check window and runs one check of the name file against the data files
 * through CheckNameDataFiles. The check reaches the window only through the NameDataView
 * callbacks: questions go to Ask, the view switches Label2 and Label1 on and off, and Label3 shows
 * the current code. Command4_Click and closeEvent share checking_, so no close, whether from the
 * button or the frame, takes effect while the check runs. When the check ends, the window closes
 * itself, and the close brings the menus back.
 */
#include "names/ui/NameData.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/YesToAll.h"
#include "names/NameData.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {
const char* const kCaption = "Name File - Data Files Check";
}

NameData::NameData(Context& ctx, std::function<void()> lockMenus,
                   std::function<void()> restoreMenus, QWidget* parent)
    : QWidget(parent),
      ctx_(ctx),
      lockMenus_(std::move(lockMenus)),
      restoreMenus_(std::move(restoreMenus)) {
    setObjectName(QStringLiteral("NameData"));
    setWindowTitle(QString::fromLatin1(kCaption));
    Label2 = new QLabel(QStringLiteral("Name File entry exists but NO Data file"), this);
    Label1 = new QLabel(QStringLiteral("Data file exists but NO Name File entry : "), this);
    Label3 = new QLabel(this);
    Command4 = new QPushButton(QStringLiteral("Check Entries"), this);
    Command1 = new QPushButton(QStringLiteral("Close"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Command4->setObjectName(QStringLiteral("Command4"));
    Command1->setObjectName(QStringLiteral("Command1"));
    // Plain text, so a code shown in Label3 is never read as markup.
    for (QLabel* l : {Label1, Label2, Label3}) l->setTextFormat(Qt::PlainText);
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    Label3->setMinimumWidth(TwipsToPixelsX(1500));

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(Label3, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command4);
    buttons->addWidget(Command1);
    grid->addLayout(buttons, 2, 0, 1, 2);

    connect(Command4, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command4_Click(); }));
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command1_Click(); }));
    // The default Ask shows YesToAll modally and returns the answer that the dialog left in
    // ctx_.shell.YesToAllAnswer.
    Ask = [this](const std::string& message, const std::string& heading) {
        YesToAll q(ctx_, this);
        q.Label1->setText(ToQString(message));
        q.Label2->setText(ToQString(heading));
        q.adjustSize();
        q.exec();
        return int(ctx_.shell.YesToAllAnswer);
    };
    Form_Load();
}

void NameData::Form_Load() {
    ctx_.shell.HelpContext = std::to_string(kHelpTopic);
    // Both labels start greyed; only the check's callbacks enable them.
    Label1->setEnabled(false);
    Label2->setEnabled(false);
    Command4->setEnabled(true);
}

void NameData::Command4_Click() {
    // A second press while the check waits on a question is ignored.
    if (checking_) return;
    checking_ = true;
    Command4->setEnabled(false);
    if (lockMenus_) lockMenus_();
    BusyGuard busy(ctx_.busy());
    NameDataView view;
    view.ask = [this](const std::string& m, const std::string& h) { return Ask(m, h); };
    view.removalLabel = [this](bool on) { Label2->setEnabled(on); };
    view.addLabel = [this](bool on) { Label1->setEnabled(on); };
    view.showCode = [this](const std::string& code) {
        Label3->setText(ToQString(code));
        // repaint() paints at once, so the code is on screen before the next question opens.
        Label3->repaint();
    };
    // Done is declared after busy, so it is destroyed first: checking_ is cleared and the window
    // closed, with the busy state still held, whether the check returns or an exception leaves it.
    struct Done {
        NameData* w;
        ~Done() {
            // Cleared before close(), or closeEvent would refuse the close.
            w->checking_ = false;
            w->close();
        }
    } done{this};
    CheckNameDataFiles(ctx_, view);
}

void NameData::Command1_Click() {
    close();
}

void NameData::closeEvent(QCloseEvent* e) {
    if (checking_) {
        // The check ends by its questions only.
        e->ignore();
        return;
    }
    // Closing resets the help context and calls restoreMenus_, undoing the lockMenus_ done when
    // the check started.
    ctx_.shell.HelpContext = "99";
    if (restoreMenus_) restoreMenus_();
    e->accept();
}

}  // namespace vorn
