#pragma once
// Text files: lines end in CR LF, LF, or nothing at the end of the file when
// read; lines are written with CR LF. Text is Windows-1252 as stored.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileHandle.h"
#include "platform/FileSystem.h"

namespace vorn {

// Splits file contents into lines (CR LF or LF; a final line without an end
// counts; a final line end adds no empty line).
std::vector<std::string> SplitLines(std::string_view contents);

// Every line of a file, read in one read. 53 when missing.
std::vector<std::string> ReadTextLines(const FileSystem& fs, const std::string& winPath);

// Rewrites a whole text file atomically, each line ended by CR LF.
void WriteTextLines(const FileSystem& fs, const std::string& winPath,
                    const std::vector<std::string>& lines);

// Buffered line writer for files written step by step (the drawing record,
// exports). Open anew or for appending; closed by its destructor, so an
// error on any path never leaves the file open.
class TextWriter {
public:
    enum class Mode { Create, Append };
    TextWriter(const FileSystem& fs, const std::string& winPath, Mode mode);
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    void WriteLine(std::string_view line);  // adds CR LF
    void Write(std::string_view text);      // no line end
    void Flush();
    void Close();
    bool isOpen() const { return file_.IsOpen(); }

private:
    FileHandle file_;
    std::string buf_;
    std::string path_;
};

// Reads one line at a time from contents held in memory (the old Line Input).
class LineReader {
public:
    explicit LineReader(std::string contents) : data_(std::move(contents)) {}
    static LineReader FromFile(const FileSystem& fs, const std::string& winPath);
    bool AtEnd() const { return pos_ >= data_.size(); }
    // Next line without its end; throws 62 (input past end of file) at the end.
    std::string Next();

private:
    std::string data_;
    size_t pos_ = 0;
};

}  // namespace vorn
