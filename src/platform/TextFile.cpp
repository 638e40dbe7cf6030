/*
 * Reads text files whole and splits them into lines, rewrites whole files atomically with CR LF
 * endings, and offers a buffered writer and an in-memory line reader. SplitLines and
 * LineReader::Next split the same way: a CR is dropped only right before an LF, and a last line
 * with no end still counts. TextWriter collects text in buf_ and writes it out on reaching 64 KiB,
 * on Flush and on Close.
 */
#include "platform/TextFile.h"

#include <fcntl.h>

#include "platform/Errors.h"
#include "platform/FileHandle.h"

namespace vorn {

std::vector<std::string> SplitLines(std::string_view contents) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < contents.size()) {
        size_t lf = contents.find('\n', start);
        size_t end = lf == std::string_view::npos ? contents.size() : lf;
        size_t textEnd = end;
        // Example: "a\r\nb\n\nc" gives "a", "b", "" and "c"; empty contents give no lines, and a
        // CR not followed by LF stays in the text.
        if (lf != std::string_view::npos && textEnd > start && contents[textEnd - 1] == '\r')
            --textEnd;
        lines.emplace_back(contents.substr(start, textEnd - start));
        if (lf == std::string_view::npos) break;
        start = lf + 1;
    }
    return lines;
}

std::vector<std::string> ReadTextLines(const FileSystem& fs, const std::string& winPath) {
    return SplitLines(fs.ReadAll(winPath));
}

void WriteTextLines(const FileSystem& fs, const std::string& winPath,
                    const std::vector<std::string>& lines) {
    std::string out;
    size_t total = 0;
    // Two extra bytes per line for CR LF, so the whole output is reserved once.
    for (const auto& l : lines) total += l.size() + 2;
    out.reserve(total);
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    fs.WriteAllAtomic(winPath, out);
}

TextWriter::TextWriter(const FileSystem& fs, const std::string& winPath, Mode mode)
    : path_(winPath) {
    // Create truncates an existing file; Append adds to its end.
    int flags = O_WRONLY | O_CREAT | (mode == Mode::Append ? O_APPEND : O_TRUNC);
    file_ = OpenFile(fs.Resolve(winPath), flags);
}

TextWriter::~TextWriter() {
    try {
        Close();
    } catch (...) {
        // A destructor must not throw; an explicit Close reports the error.
    }
}

void TextWriter::Write(std::string_view text) {
    if (!file_.IsOpen()) throw VbError(err::BadFileNameOrNumber);
    buf_.append(text);
    // Flushing at 64 KiB bounds memory for long exports while keeping system writes few.
    if (buf_.size() >= 64 * 1024) Flush();
}

void TextWriter::WriteLine(std::string_view line) {
    Write(line);
    Write("\r\n");
}

void TextWriter::Flush() {
    if (!file_.IsOpen()) return;
    try {
        WriteFully(file_, buf_);
    } catch (...) {
        buf_.clear();  // reported once, not written again by a later flush
        throw;
    }
    buf_.clear();
}

void TextWriter::Close() {
    if (!file_.IsOpen()) return;
    try {
        Flush();
    } catch (...) {
        file_.Reset();
        throw;
    }
    file_.Close();
}

LineReader LineReader::FromFile(const FileSystem& fs, const std::string& winPath) {
    return LineReader(fs.ReadAll(winPath));
}

std::string LineReader::Next() {
    if (AtEnd()) throw VbError(err::InputPastEnd);
    size_t lf = data_.find('\n', pos_);
    size_t end = lf == std::string::npos ? data_.size() : lf;
    size_t textEnd = end;
    if (lf != std::string::npos && textEnd > pos_ && data_[textEnd - 1] == '\r') --textEnd;
    std::string line = data_.substr(pos_, textEnd - pos_);
    // Steps past the LF, so "a\n" yields one line and AtEnd is then true, with no empty line after
    // it.
    pos_ = lf == std::string::npos ? data_.size() : lf + 1;
    return line;
}

}  // namespace vorn
