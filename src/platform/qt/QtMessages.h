#pragma once
// Message and input boxes on Qt. The texts and titles are shown exactly as
// given (blanks kept, plain text, never rich text); a message without a title
// of its own takes kAppTitle. A message box is at least as wide as its title.

#include <QMessageBox>
#include <functional>

#include "platform/Messages.h"

class QInputDialog;

namespace vorn {

class QtMessages : public IMessages {
public:
    int MsgBox(const std::string& text, int style = mb::OKOnly,
               const std::optional<std::string>& title = std::nullopt) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    void Beep() override;

    // Called with every box just before it runs modally. Tests use them to
    // look at the box and to press a button once its event loop runs
    // (QTimer::singleShot(0, ...)); the program leaves them empty.
    std::function<void(QMessageBox&)> onMessage;
    std::function<void(QInputDialog&)> onInput;

    // The answer (mb::OK, mb::Cancel, mb::Yes, mb::No) of a Qt button.
    static int AnswerOf(QMessageBox::StandardButton b);
};

}  // namespace vorn
