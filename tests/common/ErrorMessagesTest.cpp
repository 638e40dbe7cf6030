/*
 * Tests how run-time error numbers are sorted into classes and turned into message text. Memory
 * errors share one three-line text, and file errors name the file passed in. A disk that is not
 * ready has its own text. Every other number, disk full and 0 among them, gets the
 * unexpected-error layout, with the number and the passed description each on a line of its own.
 * The second test shows the three layouts of that unexpected text.
 */
#include "common/ErrorMessages.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"

namespace vorn {
namespace {

TEST(ErrorMessages, EachNumberHasItsMessage) {
    const std::string memory =
        "Out of memory\nThere appears to be a memory problem\nExit Windows then retry";
    const std::string file = "There is a problem with C:\\D\\BHP.DAT Cannot find or open";
    const struct {
        int number;
        ErrorClass kind;
        std::string text;
    } cases[] = {
        {err::OutOfMemory, ErrorClass::Memory, memory},
        {err::OutOfStringSpace, ErrorClass::Memory, memory},
        {err::OutOfStackSpace, ErrorClass::Memory, memory},
        {err::BadFileNameOrNumber, ErrorClass::File, file},
        {err::FileNotFound, ErrorClass::File, file},
        {err::BadRecordNumber, ErrorClass::File, file},
        {err::PathFileAccessError, ErrorClass::File, file},
        {err::PathNotFound, ErrorClass::File, file},
        {err::DiskNotReady, ErrorClass::DiskNotReady, "Disk Not ready. Close drive door"},
        {err::DiskFull, ErrorClass::Unexpected, "There is an unexpected error No. \n61\nfull"},
        {0, ErrorClass::Unexpected, "There is an unexpected error No. \n0\nfull"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(ClassOfError(c.number), c.kind);
        // The file name is used only by file errors and the description "full" only by the
        // unexpected layout; the other texts ignore both.
        EXPECT_EQ(ErrorMessageFor(c.number, "C:\\D\\BHP.DAT", "full"), c.text);
    }
}

// With no layout given, only the number is shown, the same as NumberOnly, which drops any
// description. Lines puts the number and the description on separate lines, and OneLine joins them
// with spaces.
TEST(ErrorMessages, UnexpectedTextLaysOutNumberAndDescription) {
    EXPECT_EQ(UnexpectedErrorText(53), "There is an unexpected error No. 53");
    EXPECT_EQ(UnexpectedErrorText(53, UnexpectedLayout::NumberOnly, "ignored"),
              "There is an unexpected error No. 53");
    EXPECT_EQ(UnexpectedErrorText(53, UnexpectedLayout::Lines, "File not found"),
              "There is an unexpected error No. \n53\nFile not found");
    EXPECT_EQ(UnexpectedErrorText(53, UnexpectedLayout::OneLine, "File not found"),
              "There is an unexpected error No. 53 File not found");
}

}  // namespace
}  // namespace vorn
