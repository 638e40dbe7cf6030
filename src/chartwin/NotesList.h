#pragma once
// The notes list window's work, apart from its controls: the notes of the
// current security read from its notes file, one item per note (its text),
// and the file written back with the notes the user kept, or emptied.

#include <cstddef>
#include <string>
#include <vector>

namespace vorn {

struct Context;

// One note as read: the line up to and including its fourth comma (kind,
// size, date, price), its text (the fifth field) and what follows the fifth
// comma (the colour). A line with fewer than five commas is kept whole in
// `text`, with `whole` set.
struct NoteRow {
    std::string head, text, tail;
    bool whole = false;
};

// The notes file line of a row: head, text, a comma and the tail, each
// trimmed (a whole line trimmed).
std::string NoteLine(const NoteRow& row);

class NotesList {
public:
    explicit NotesList(Context& ctx);

    // The notes file of the current security (the annotations folder, the
    // trimmed code, ".txt"); "" when the code cannot be a file name.
    const std::string& Path() const { return path_; }
    bool FileExists() const;

    // Reads the file's non-blank lines, in order.
    void Load();
    const std::vector<NoteRow>& Rows() const { return rows_; }
    // The list's single item when there are no notes.
    std::string NoNotesText() const;

    // Save: the rows kept, in the list's order (indexes into Rows()), are
    // written back, each as NoteLine, a note with a blank text left out; no
    // rows kept empties the file. Nothing is written when no notes were read.
    void Save(const std::vector<size_t>& kept) const;
    // Remove All: the file emptied.
    void RemoveAll() const;
    // After any button: the chart window fitted and its chart drawn again,
    // so that its notes match the file.
    void Closed() const;

private:
    Context& ctx_;
    std::string path_;
    std::vector<NoteRow> rows_;
};

}  // namespace vorn
