/*
 * Maps error numbers to their runtime texts and host errno values to error numbers, and builds the
 * two exception types from them. A VbError made from a number alone takes its text from
 * ErrorDescription; a FileError adds the path and the action to that text.
 */
#include "platform/Errors.h"

#include <cerrno>

namespace vorn {

std::string ErrorDescription(int number) {
    switch (number) {
        case err::InvalidProcedureCall: return "Invalid procedure call or argument";
        case err::Overflow: return "Overflow";
        case err::OutOfMemory: return "Out of memory";
        case err::SubscriptOutOfRange: return "Subscript out of range";
        case err::DivisionByZero: return "Division by zero";
        case err::TypeMismatch: return "Type mismatch";
        case err::InternalError: return "Internal error";
        case err::BadFileNameOrNumber: return "Bad file name or number";
        case err::FileNotFound: return "File not found";
        case err::BadFileMode: return "Bad file mode";
        case err::FileAlreadyOpen: return "File already open";
        case err::DeviceIOError: return "Device I/O error";
        case err::FileAlreadyExists: return "File already exists";
        case err::BadRecordLength: return "Bad record length";
        case err::DiskFull: return "Disk full";
        case err::InputPastEnd: return "Input past end of file";
        case err::BadRecordNumber: return "Bad record number";
        case err::BadFileName: return "Bad file name";
        case err::TooManyFiles: return "Too many files";
        case err::DeviceUnavailable: return "Device unavailable";
        case err::PermissionDenied: return "Permission denied";
        case err::DiskNotReady: return "Disk not ready";
        case err::RenameAcrossDisks: return "Can't rename with different drive";
        case err::PathFileAccessError: return "Path/File access error";
        case err::PathNotFound: return "Path not found";
        case err::InvalidPropertyValue: return "Invalid property value";
        case err::PrinterError: return "Printer error";
        // Numbers without a case here, such as OutOfStringSpace (14) or CantCreateAutoRedrawImage
        // (480), get this general text.
        default: return "Application-defined or object-defined error";
    }
}

int ErrorFromErrno(int e, bool isPath) {
    switch (e) {
        // A missing entry maps to File not found (53), unless the caller says a folder of the path
        // was missing, in which case it maps to Path not found (76).
        case ENOENT: return isPath ? err::PathNotFound : err::FileNotFound;
        case ENOTDIR: return err::PathNotFound;
        case EACCES:
        case EPERM:
        case EROFS: return err::PermissionDenied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return err::DiskFull;
        case EIO: return err::DeviceIOError;
        case EMFILE:
        case ENFILE: return err::TooManyFiles;
        case ENXIO:
        case ENODEV: return err::DeviceUnavailable;
        case EEXIST:
        case ENOTEMPTY:
        case EISDIR:
        case EBUSY:
        case ETXTBSY:
        // Existing, busy or non-empty targets and EXDEV all map to Path/File access error (75),
        // not to RenameAcrossDisks.
        case EXDEV: return err::PathFileAccessError;
        case ENAMETOOLONG:
        case EINVAL: return err::BadFileNameOrNumber;
        case ENOMEM: return err::OutOfMemory;
        // Any errno not listed above falls back to 75 as well.
        default: return err::PathFileAccessError;
    }
}

VbError::VbError(int number) : VbError(number, ErrorDescription(number)) {}

// The text is kept twice: as what() of std::runtime_error and as description().
VbError::VbError(int number, const std::string& description)
    : std::runtime_error(description), number_(number), description_(description) {}

FileError::FileError(int number, std::string path, const std::string& done)
    : VbError(number), path_(std::move(path)) {
    // Built in the body because description() needs the base already made: number 61, path ABC.WDT
    // and done "written" give "ABC.WDT could not be written (Disk full)".
    text_ = path_ + " could not be " + done + " (" + description() + ")";
}

}  // namespace vorn
