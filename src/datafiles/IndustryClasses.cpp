/*
 * Reads, looks up, formats, sorts and rewrites the industry class table, and checks the editor's
 * cell edits. Reading turns each text line into an Id and a name, and both the name lookup and the
 * path helper use the program folder's table. Sorting also reformats the Ids, so the rewritten
 * table shows numeric Ids with three digits. Nothing is cached: each lookup reads the table again.
 */
#include "datafiles/IndustryClasses.h"

#include <utility>

#include "common/Context.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace vorn {

namespace {

constexpr const char* kEditCaption = "Industry Class";

}  // namespace

std::string IndClassPath(const Context& ctx) {
    return ctx.shell.System + kIndClassFileName;
}

std::vector<IndustryClass> ReadIndustryClasses(const FileSystem& fs, const std::string& system) {
    std::vector<IndustryClass> rows;
    const std::string path = system + kIndClassFileName;
    if (!fs.FileExists(path)) return rows;  // no table yet
    for (const std::string& line : ReadTextLines(fs, path)) {
        std::vector<std::string> fields = InputFields(line);
        IndustryClass c;
        c.Id = std::move(fields[0]);
        if (fields.size() > 1) c.Name = std::move(fields[1]);
        rows.push_back(std::move(c));
    }
    return rows;
}

std::vector<IndustryClass> ReadIndustryClasses(const Context& ctx) {
    return ReadIndustryClasses(ctx.fs(), ctx.shell.System);
}

std::string IndustryClassName(const FileSystem& fs, const std::string& system,
                              const std::string& code) {
    const std::string wanted = UCase(Trim(code));
    // The first row with the wanted Id settles the answer: a blank name there gives "unknown", and
    // later rows with the same Id are not looked at.
    for (const IndustryClass& c : ReadIndustryClasses(fs, system)) {
        if (UCase(Trim(c.Id)) != wanted) continue;
        const std::string name = Trim(c.Name);
        return name.empty() ? "unknown" : name;
    }
    return "unknown";
}

std::string IndustryClassName(const Context& ctx, const std::string& code) {
    return IndustryClassName(ctx.fs(), ctx.shell.System, code);
}

std::string FormatClassId(const std::string& id) {
    const std::string t = Trim(id);
    // Non-numeric text such as "A1" comes back trimmed; a VbError from the conversion or the
    // formatting of numeric text also falls back to the trimmed text.
    if (t.empty() || !IsNumeric(t)) return t;
    try {
        return FormatNumber(CDbl(t), "000");
    } catch (const VbError&) {
        return t;
    }
}

bool IsGroupClass(const std::string& id) {
    const std::string t = Trim(id);
    // Only the last character counts: "010" and "120" are groups, "012" is not, and a blank Id
    // never is.
    return !t.empty() && t.back() == '0';
}

void SortIndustryClasses(std::vector<IndustryClass>& rows) {
    const std::size_t n = rows.size();
    // Keys from 1; each is the formatted Id in a field of 12 and its row.
    std::vector<std::pair<std::string, std::size_t>> keys(n + 1);
    for (std::size_t r = 0; r < n; ++r) keys[r + 1] = {PadField(FormatClassId(rows[r].Id), 12), r};

    // The Shell-Metzner sort: equal keys are swapped too.
    std::size_t m = 4;
    while (m < n) m *= 2;
    m -= 1;
    for (;;) {
        m /= 2;
        if (m < 1) break;
        for (std::size_t i = 1; i + m <= n; ++i) {
            // Each key moves back in steps of m until it sorts after the key m places earlier;
            // stopping when j <= m keeps the unsigned j from going below 1.
            for (std::size_t j = i;; j -= m) {  // j = i, i - m, ... while j >= 1
                if (keys[j + m].first > keys[j].first) break;
                std::swap(keys[j], keys[j + m]);
                if (j <= m) break;
            }
        }
    }

    std::vector<IndustryClass> sorted;
    sorted.reserve(n);
    for (std::size_t k = 1; k <= n; ++k) {
        // Rows are moved out of the input in key order and their Ids rewritten formatted, so "7"
        // comes back as "007".
        IndustryClass c = std::move(rows[keys[k].second]);
        c.Id = FormatClassId(c.Id);
        sorted.push_back(std::move(c));
    }
    rows = std::move(sorted);
}

void WriteIndustryClasses(const Context& ctx, const std::vector<IndustryClass>& rows) {
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const IndustryClass& c : rows) {
        const std::string id = Trim(c.Id), name = Trim(c.Name);
        // A row with only one cell filled is still written, so Id "012" with a blank name gives
        // "012,".
        if (id.empty() && name.empty()) continue;
        lines.push_back(id + "," + name);
    }
    WriteTextLines(ctx.fs(), IndClassPath(ctx), lines);
}

ClassEdit CheckClassEdit(Context& ctx, int col, const std::string& text) {
    // Blank text returns before the column checks, so a blank Id is not refused; columns other
    // than 1 and 2 are always accepted.
    if (Trim(text).empty()) return ClassEdit::Blank;
    if (col == 1 && !IsNumeric(text)) {
        ctx.messages().MsgBox("Id must be numeric", mb::OKOnly, std::string(kEditCaption));
        return ClassEdit::Refused;
    }
    if (col == 2 && text.find(',') != std::string::npos) {
        ctx.messages().MsgBox("Commas cannot be used", mb::OKOnly, std::string(kEditCaption));
        return ClassEdit::Refused;
    }
    return ClassEdit::Accepted;
}

}  // namespace vorn
