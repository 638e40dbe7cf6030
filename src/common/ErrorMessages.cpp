/*
 * Sorts run-time error numbers into classes and builds the messages for them. ErrorMessageFor
 * chooses by class and falls back on UnexpectedErrorText in the Lines layout.
 */
#include "common/ErrorMessages.h"

#include "platform/Errors.h"

namespace vorn {

ErrorClass ClassOfError(int number) {
    switch (number) {
        case err::OutOfMemory:
        case err::OutOfStringSpace:
        case err::OutOfStackSpace:
            return ErrorClass::Memory;
        case err::BadFileNameOrNumber:
        case err::FileNotFound:
        case err::BadRecordNumber:
        case err::PathFileAccessError:
        case err::PathNotFound:
            return ErrorClass::File;
        case err::DiskNotReady:
            return ErrorClass::DiskNotReady;
        default:
            return ErrorClass::Unexpected;
    }
}

std::string UnexpectedErrorText(int number, UnexpectedLayout layout, std::string_view description) {
    std::string text = "There is an unexpected error No. ";
    switch (layout) {
        case UnexpectedLayout::NumberOnly:
            return text + std::to_string(number);
        case UnexpectedLayout::Lines:
            return text + "\n" + std::to_string(number) + "\n" + std::string(description);
        case UnexpectedLayout::OneLine:
            return text + std::to_string(number) + " " + std::string(description);
    }
    // Reached only for a layout value outside the three named ones, which gives the NumberOnly
    // form.
    return text + std::to_string(number);
}

std::string ErrorMessageFor(int number, std::string_view subject, std::string_view description) {
    switch (ClassOfError(number)) {
        case ErrorClass::Memory:
            return std::string(kOutOfMemoryText);
        case ErrorClass::File:
            // The subject goes in as given, with no punctuation added: "X.WDT" gives "There is a
            // problem with X.WDT Cannot find or open".
            return "There is a problem with " + std::string(subject) + " Cannot find or open";
        case ErrorClass::DiskNotReady:
            return std::string(kDiskNotReadyText);
        case ErrorClass::Unexpected:
            break;
    }
    // Number 5 with "Invalid procedure call" gives "There is an unexpected error No. \n5\nInvalid
    // procedure call".
    return UnexpectedErrorText(number, UnexpectedLayout::Lines, description);
}

}  // namespace vorn
