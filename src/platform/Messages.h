#pragma once
// Message and input boxes. Texts and titles are kept exactly (leading and
// trailing blanks included); a message without a title of its own takes
// "VORN Charting 5T". Style and answer numbers are the old runtime's.

#include <optional>
#include <string>

namespace vorn {

namespace mb {
// Buttons
inline constexpr int OKOnly = 0;
inline constexpr int OKCancel = 1;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
// Icons
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
// Default button
inline constexpr int DefaultButton2 = 256;
// Answers
inline constexpr int OK = 1;
inline constexpr int Cancel = 2;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace mb

inline const char* const kAppTitle = "VORN Charting 5T";

class IMessages {
public:
    virtual ~IMessages() = default;
    // style = buttons + icon (+ default button). Returns the answer (mb::OK ...).
    virtual int MsgBox(const std::string& text, int style = mb::OKOnly,
                       const std::optional<std::string>& title = std::nullopt) = 0;
    // Cancel returns the empty text.
    virtual std::string InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;
    virtual void Beep() = 0;
};

}  // namespace vorn
