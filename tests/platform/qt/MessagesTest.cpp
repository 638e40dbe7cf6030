// Message and input boxes, the busy pointer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include "platform/qt/QtBusy.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtMessages.h"

namespace vorn {
namespace {

// What AnswerWith records of a shown box. The buttons are kept as sorted standard-button values,
// so the comparison with a case's list does not depend on the order in which Qt lays them out.
struct Seen {
    QString text, title;
    std::vector<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton def = QMessageBox::NoButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Records the box and presses `press` once its event loop runs.
void AnswerWith(QtMessages& m, Seen& seen, QMessageBox::StandardButton press) {
    // The hook gets the box before it is answered. The press is posted with a zero-delay single
    // shot, so it fires only once the box's own event loop is running. Because &box is the context
    // object, the call is dropped if the box is already gone.
    m.onMessage = [&seen, press](QMessageBox& box) {
        seen.text = box.text();
        seen.title = box.windowTitle();
        seen.buttons.clear();
        // standardButton maps each shown button back to its StandardButton value, so the record
        // holds the same enum values the cases list.
        for (QAbstractButton* b : box.buttons()) seen.buttons.push_back(box.standardButton(b));
        std::sort(seen.buttons.begin(), seen.buttons.end());
        // A box without a default button records NoButton instead of passing a null button to
        // standardButton.
        seen.def =
            box.defaultButton() ? box.standardButton(box.defaultButton()) : QMessageBox::NoButton;
        seen.icon = box.icon();
        // The button for press must be one the box shows. Each case picks its press from its own
        // style's buttons.
        QTimer::singleShot(0, &box, [&box, press] { box.button(press)->click(); });
    };
}

// Each style is built by adding mb constants: a button set, an icon, and optionally
// DefaultButton2. The expected default is the first button unless DefaultButton2 moves it to the
// second.
TEST(QtMessages, ShowsTextTitleButtonsAndAnswers) {
    using B = QMessageBox;
    struct Case {
        int style;
        std::optional<std::string> title;
        B::StandardButton press;
        int answer;
        std::vector<B::StandardButton> buttons;
        B::StandardButton def;
        B::Icon icon;
    };
    // For example, YesNo + Question + DefaultButton2 shows Yes and No with No as the default, and
    // pressing Yes makes MsgBox return mb::Yes.
    const Case cases[] = {
        {mb::OKOnly, std::nullopt, B::Ok, mb::OK, {B::Ok}, B::Ok, B::NoIcon},
        {mb::OKCancel + mb::Exclamation,
         " Data ",
         B::Cancel,
         mb::Cancel,
         {B::Ok, B::Cancel},
         B::Ok,
         B::Warning},
        {mb::YesNo + mb::Question + mb::DefaultButton2,
         "Name File",
         B::Yes,
         mb::Yes,
         {B::Yes, B::No},
         B::No,
         B::Question},
        {mb::YesNoCancel + mb::Critical,
         "",
         B::No,
         mb::No,
         {B::Yes, B::No, B::Cancel},
         B::Yes,
         B::Critical},
        {mb::YesNoCancel + mb::Information,
         "T",
         B::Cancel,
         mb::Cancel,
         {B::Yes, B::No, B::Cancel},
         B::Yes,
         B::Information},
    };
    for (const auto& c : cases) {
        QtMessages m;
        Seen seen;
        AnswerWith(m, seen, c.press);
        // Leading and trailing blanks and a non-ASCII byte check that the text reaches the box
        // unchanged through ToQString.
        const std::string text = "  Keep the blanks \xE9  ";
        EXPECT_EQ(m.MsgBox(text, c.style, c.title), c.answer) << c.style;
        EXPECT_EQ(seen.text, ToQString(text));
        // A missing title (nullopt) gives the default caption. An empty string is passed through
        // as an empty title and is not replaced.
        EXPECT_EQ(seen.title, ToQString(c.title ? *c.title : std::string("VORN Charting 5T")));
        auto expected = c.buttons;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(seen.buttons, expected) << c.style;
        EXPECT_EQ(seen.def, c.def) << c.style;
        EXPECT_EQ(seen.icon, c.icon) << c.style;
    }
}

// Escape decides the answer: Cancel where the style has it, No for YesNo, and OK for the
// single-button box.
TEST(QtMessages, EscapeAnswersCancelOrTheOnlyButton) {
    const std::pair<int, int> cases[] = {{mb::OKOnly, mb::OK},
                                         {mb::OKCancel, mb::Cancel},
                                         {mb::YesNoCancel, mb::Cancel},
                                         {mb::YesNo, mb::No}};
    for (const auto& [style, answer] : cases) {
        QtMessages m;
        m.onMessage = [](QMessageBox& box) {
            // The key press is sent from a zero-delay timer, so it reaches the box while its modal
            // loop runs. sendEvent delivers it at once.
            QTimer::singleShot(0, &box, [&box] {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&box, &esc);
            });
        };
        EXPECT_EQ(m.MsgBox("Escape", style), answer) << style;
    }
}

// The box's width is read after it has been laid out again. It must be at least the bold caption's
// advance plus four title-bar heights, which stand for the icon and three title-bar buttons.
TEST(QtMessages, ABoxIsAtLeastAsWideAsItsCaption) {
    // A short text under a long caption; the title bar shows the caption in
    // bold beside its icon and three buttons.
    const std::string captions[] = {"Update with Downloaded Data",
                                    "Whole-market Update with Downloaded Data Files"};
    for (const std::string& caption : captions) {
        QtMessages m;
        int width = 0;
        m.onMessage = [&width](QMessageBox& box) {
            QTimer::singleShot(0, &box, [&box, &width] {
                QApplication::processEvents();  // the box lays itself out again
                width = box.width();
                box.button(QMessageBox::Ok)->click();
            });
        };
        m.MsgBox("Cannot", mb::OKOnly, caption);
        QFont bold = QApplication::font();
        bold.setBold(true);
        // PM_TitleBarHeight is used as the width of one title-bar button.
        const int titleBarButton = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
        EXPECT_GE(width,
                  QFontMetrics(bold).horizontalAdvance(ToQString(caption)) + 4 * titleBarButton)
            << caption;
    }
}

// Rejecting the box makes InputBox return an empty string. Before the box is answered, the default
// text is checked to be in it.
TEST(QtMessages, InputBoxGivesTypedTextOrEmptyOnCancel) {
    QtMessages m;
    QString prompt, title;
    m.onInput = [&](QInputDialog& box) {
        prompt = box.labelText();
        title = box.windowTitle();
        EXPECT_EQ(box.textValue(), QStringLiteral("default"));
        QTimer::singleShot(0, &box, [&box] { box.reject(); });
    };
    EXPECT_EQ(m.InputBox(" Enter code ", "Find", "default"), "");
    EXPECT_EQ(prompt, QStringLiteral(" Enter code "));
    EXPECT_EQ(title, QStringLiteral("Find"));

    m.onInput = [](QInputDialog& box) {
        QTimer::singleShot(0, &box, [&box] {
            // The text is set just before accept, so InputBox returns it with its leading blank
            // kept.
            box.setTextValue(QString::fromUtf8(" BHP \xC3\xA9"));
            box.accept();
        });
    };
    EXPECT_EQ(m.InputBox("Enter code", "Find", "default"), " BHP \xE9");
}

// Three SetBusy(true) calls are undone by a single SetBusy(false), so the calls do not nest. A
// further false leaves no override cursor.
TEST(QtBusy, IsOneStateNotAStack) {
    QtBusy busy;
    busy.SetBusy(true);
    busy.SetBusy(true);
    busy.SetBusy(true);
    EXPECT_TRUE(busy.IsBusy());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    busy.SetBusy(false);
    EXPECT_FALSE(busy.IsBusy());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    busy.SetBusy(false);  // normal again is harmless
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace vorn
