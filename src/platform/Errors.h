#pragma once
// The old runtime's error numbers. Messages of the program are chosen by these
// numbers, so host errors are mapped onto them and carried in VbError.

#include <stdexcept>
#include <string>

namespace vorn {

namespace err {
inline constexpr int InvalidProcedureCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int OutOfStringSpace = 14;
inline constexpr int OutOfStackSpace = 28;
inline constexpr int InternalError = 51;
inline constexpr int BadFileNameOrNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int BadFileMode = 54;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DeviceIOError = 57;
inline constexpr int FileAlreadyExists = 58;
inline constexpr int BadRecordLength = 59;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEnd = 62;
inline constexpr int BadRecordNumber = 63;
inline constexpr int BadFileName = 64;
inline constexpr int TooManyFiles = 67;
inline constexpr int DeviceUnavailable = 68;
inline constexpr int PermissionDenied = 70;
inline constexpr int DiskNotReady = 71;
inline constexpr int RenameAcrossDisks = 74;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int CantCreateAutoRedrawImage = 480;
inline constexpr int PrinterError = 482;
}  // namespace err

// The runtime's own description of an error number ("File not found").
std::string ErrorDescription(int number);

// Maps a host errno to the old error number (ENOENT -> 53, ENOSPC -> 61, ...).
// `isPath` chooses 76 over 53 when a folder of the path is missing.
int ErrorFromErrno(int hostErrno, bool isPath = false);

// A run-time error: what the old program would have trapped with On Error.
class VbError : public std::runtime_error {
public:
    explicit VbError(int number);
    VbError(int number, const std::string& description);
    int number() const { return number_; }
    const std::string& description() const { return description_; }

private:
    int number_;
    std::string description_;
};

// A failed change of one file (written, removed, renamed): the error of the
// file layer with a text that names the file, so that a run reports which
// file it could not finish ("C:\x\ABC.WDT could not be written (Disk
// full)").
class FileError : public VbError {
public:
    FileError(int number, std::string path, const std::string& done);
    const std::string& path() const { return path_; }
    const std::string& text() const { return text_; }

private:
    std::string path_;
    std::string text_;
};

// Runs `change`, a change of the file at `path`; a VbError out of it comes
// out as a FileError saying the file could not be `done` ("written",
// "removed", "renamed to ..."). A FileError passes unchanged.
template <class Change>
decltype(auto) ChangingFile(const std::string& path, const std::string& done, Change&& change) {
    try {
        return change();
    } catch (const FileError&) {
        throw;
    } catch (const VbError& e) {
        throw FileError(e.number(), path, done);
    }
}

// Thrown where the program ends itself (the old End statement): main catches
// it and exits; tests expect it.
class EndProgram : public std::exception {
public:
    const char* what() const noexcept override { return "program ended"; }
};

}  // namespace vorn
