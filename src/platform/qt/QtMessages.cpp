#include "platform/qt/QtMessages.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {

// The old texts end lines with CR LF; a label shows LF.
QString DisplayText(const std::string& text) {
    QString s = ToQString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

std::vector<QMessageBox::StandardButton> ButtonsOf(int style) {
    switch (style & 7) {
        case mb::OKCancel:
            return {QMessageBox::Ok, QMessageBox::Cancel};
        case mb::YesNoCancel:
            return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        case mb::YesNo:
            return {QMessageBox::Yes, QMessageBox::No};
        default:
            return {QMessageBox::Ok};
    }
}

QMessageBox::Icon IconOf(int style) {
    switch (style & 0x70) {
        case mb::Critical:
            return QMessageBox::Critical;
        case mb::Question:
            return QMessageBox::Question;
        case mb::Exclamation:
            return QMessageBox::Warning;
        case mb::Information:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// The least width of a message box under a caption (pixels): the caption in
// the title bar's bold font beside the title bar's icon and buttons, at most
// the screen's width.
int MessageBoxWidthForCaption(const QString& caption) {
    QFont font = QApplication::font();
    font.setBold(true);  // window managers show captions in bold
    // Room for the title bar's icon and its three buttons, with their margins.
    const int room = 5 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    int width = QFontMetrics(font).horizontalAdvance(caption) + room;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        width = std::min(width, screen->availableGeometry().width());
    return width;
}

// Keeps a message box at least as wide as its caption. Qt sizes the box by
// its text and leaves the caption too little room beside the title bar's
// icon and buttons, so a short message under a long caption cut the
// caption: the button row, which spans the box, is given the caption's width.
void KeepCaptionWhole(QMessageBox& box) {
    auto* buttons = box.findChild<QDialogButtonBox*>();
    if (!buttons || !box.layout()) return;
    const QMargins margins = box.layout()->contentsMargins();
    buttons->setMinimumWidth(MessageBoxWidthForCaption(box.windowTitle()) - margins.left() -
                             margins.right());
}

}  // namespace

int QtMessages::AnswerOf(QMessageBox::StandardButton b) {
    switch (b) {
        case QMessageBox::Cancel:
            return mb::Cancel;
        case QMessageBox::Yes:
            return mb::Yes;
        case QMessageBox::No:
            return mb::No;
        default:
            return mb::OK;
    }
}

int QtMessages::MsgBox(const std::string& text, int style,
                       const std::optional<std::string>& title) {
    QMessageBox box(QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(DisplayText(text));
    box.setWindowTitle(ToQString(title ? *title : std::string(kAppTitle)));
    box.setIcon(IconOf(style));
    KeepCaptionWhole(box);

    const auto buttons = ButtonsOf(style);
    for (auto b : buttons) box.addButton(b);
    // Default button: the first, or the second / third by the style bits.
    const size_t def = static_cast<size_t>((style >> 8) & 3);
    box.setDefaultButton(buttons[def < buttons.size() ? def : 0]);
    // Escape answers Cancel where there is one and OK on a lone OK; on a
    // Yes/No box Qt makes it No.
    if (buttons.back() == QMessageBox::Cancel)
        box.setEscapeButton(QMessageBox::Cancel);
    else if (buttons.size() == 1)
        box.setEscapeButton(QMessageBox::Ok);

    if (onMessage) onMessage(box);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (!clicked) {
        // Closed without a button: the escape answer, else the last button's.
        return AnswerOf(buttons.back() == QMessageBox::Cancel || buttons.size() == 1
                            ? buttons.back()
                            : QMessageBox::No);
    }
    return AnswerOf(box.standardButton(clicked));
}

std::string QtMessages::InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) {
    QInputDialog box(QApplication::activeWindow());
    box.setInputMode(QInputDialog::TextInput);
    box.setLabelText(DisplayText(prompt));
    box.setWindowTitle(ToQString(title.empty() ? std::string(kAppTitle) : title));
    box.setTextValue(ToQString(defaultText));
    if (onInput) onInput(box);
    if (box.exec() != QDialog::Accepted) return {};
    return FromQString(box.textValue());
}

void QtMessages::Beep() {
    QApplication::beep();
}

}  // namespace vorn
