/*
 * Reads and writes the current security's notes file. Load splits each non-blank line at its
 * fourth and fifth commas into a NoteRow, and Save rebuilds the kept rows with NoteLine. The path
 * is fixed when the object is made.
 */
#include "chartwin/NotesList.h"

#include "chart/AnnotationFiles.h"
#include "chartwin/ChartWindowCore.h"
#include "common/ChartWindow.h"
#include "common/Context.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace vorn {

namespace {

NoteRow RowOf(const std::string& line) {
    NoteRow row;
    size_t commas[5];
    size_t from = 0;
    // All five commas must be found; a missing one makes the row whole.
    for (size_t& c : commas) {
        c = line.find(',', from);
        if (c == std::string::npos) {
            row.text = line;
            row.whole = true;
            return row;
        }
        from = c + 1;
    }
    row.head = line.substr(0, commas[3] + 1);
    // Worked example: "k,s,d,p,Hello,red" gives a head of "k,s,d,p,", a text of "Hello" and a tail
    // of "red".
    row.text = line.substr(commas[3] + 1, commas[4] - commas[3] - 1);
    row.tail = line.substr(commas[4] + 1);
    return row;
}

}  // namespace

std::string NoteLine(const NoteRow& row) {
    if (row.whole) return Trim(row.text);
    // The head keeps its trailing comma, so only the comma before the tail is added back.
    return Trim(row.head) + Trim(row.text) + "," + Trim(row.tail);
}

NotesList::NotesList(Context& ctx)
    : ctx_(ctx), path_(AnnotationPath(ctx.shell.ChtMiscFolder, ctx.data.NameRec.Code, ".txt")) {}

bool NotesList::FileExists() const {
    return !path_.empty() && ctx_.fs().FileExists(path_);
}

void NotesList::Load() {
    rows_.clear();
    if (!FileExists()) return;
    for (const std::string& line : ReadTextLines(ctx_.fs(), path_))
        if (!Trim(line).empty()) rows_.push_back(RowOf(line));
}

std::string NotesList::NoNotesText() const {
    return "THERE IS NO TEXT FOR " + Trim(ctx_.data.NameRec.Code);
}

void NotesList::Save(const std::vector<size_t>& kept) const {
    if (rows_.empty() || path_.empty()) return;
    std::vector<std::string> lines;
    for (size_t i : kept) {
        // `at()` throws for a kept index past the rows read.
        const NoteRow& row = rows_.at(i);
        if (!Trim(row.text).empty()) lines.push_back(NoteLine(row));
    }
    WriteTextLines(ctx_.fs(), path_, lines);
}

void NotesList::RemoveAll() const {
    if (path_.empty()) return;
    WriteTextLines(ctx_.fs(), path_, {});
}

void NotesList::Closed() const {
    ctx_.shell.ActiveFormName = "Chts";
    ctx_.shell.HelpContext = std::to_string(kChartWindowHelpTopic);
    // With no chart window set, only the shell fields change.
    if (IChartWindow* w = ctx_.chartwin.Window) {
        w->Fit();
        w->Redraw();
    }
}

}  // namespace vorn
