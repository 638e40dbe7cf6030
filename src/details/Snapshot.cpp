#include "details/Snapshot.h"

#include <algorithm>
#include <numeric>

#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace vorn {

const std::array<const char*, kSnapLists> kSnapSheetNames = {"LIST 1", "LIST 2", "LIST 3"};
const std::array<const char*, kSnapLists> kSnapListFiles = {"Snapshot.Dat", "Snap2.Dat",
                                                            "Snap3.Dat"};
const std::array<const char*, kSnapColumns> kSnapHeadings = {"Code",
                                                             "Tag",
                                                             "Last \r\nTrade",
                                                             "Latest\r\nPrice",
                                                             "Previous\r\nClose ",
                                                             "Move \r\nToday ",
                                                             "Latest\r\nBid ",
                                                             "Latest\r\nAsk",
                                                             "Volume"};
const std::array<std::array<const char*, kSnapColumns>, 2> kSnapPrintHeads = {{
    {"Code", "Tag", "Last", "Latest", "Previous", "Move", "Latest", "Latest", "Volume"},
    {"", "", "Trade", "Price", "Close", "Today", "Bid", "Ask", ""},
}};

std::string CleanSnapField(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text)
        if (ch != ',' && ch != '\r' && ch != '\n') out += ch;
    return UCase(out);
}

std::vector<SnapRow> ParseSnapList(std::string_view text) {
    std::vector<SnapRow> rows;
    for (const std::string& line : SplitLines(text)) {
        const std::vector<std::string> fields = Split(line, ',');
        SnapRow row;
        if (!fields.empty()) row.code = UCase(Trim(fields[0]));
        if (fields.size() > 1) row.type = UCase(Trim(fields[1]));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string FormatSnapList(const std::vector<SnapRow>& rows) {
    std::string text;
    for (const SnapRow& r : rows) {
        const std::string code = CleanSnapField(r.code);
        if (Trim(code).empty()) continue;
        text += code + "," + Trim(CleanSnapField(r.type)) + "\r\n";
    }
    return text;
}

std::vector<SnapRow> RowsOf(const ISnapSheet& sheet) {
    std::vector<SnapRow> rows;
    for (int r = 1; r <= sheet.RowCount(); ++r)
        rows.push_back({sheet.Text(r, snapcol::Code), sheet.Text(r, snapcol::Tag)});
    return rows;
}

SnapEdit CheckSnapEdit(int col, std::string_view text) {
    SnapEdit e;
    e.text = std::string(text);
    if (col == snapcol::Code) {
        e.text = CleanSnapField(text);
    } else if (col == snapcol::Tag) {
        e.text = CleanSnapField(text);
        const std::string tag = Trim(e.text);
        if (!tag.empty() && tag != "S" && tag != "I") {
            e.verdict = SnapEdit::Verdict::Refuse;
            e.message = "Must be\nS   for stock or\nI for index ";
        }
    } else if (col >= snapcol::Latest && col <= snapcol::Move) {
        if (!Trim(text).empty() && !IsNumeric(text)) {
            e.verdict = SnapEdit::Verdict::Empty;
            e.message = "Must be numeric";
            e.text.clear();
        }
    }
    return e;
}

std::vector<int> SnapSortOrder(const ISnapSheet& sheet) {
    const std::vector<SnapRow> rows = RowsOf(sheet);
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 1);
    // Blank keys go after the others, as the spreadsheet sorted them.
    auto before = [](const std::string& x, const std::string& y) {
        if (x.empty() != y.empty()) return y.empty();
        return x < y;
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const SnapRow& x = rows[size_t(a - 1)];
        const SnapRow& y = rows[size_t(b - 1)];
        return x.type != y.type ? before(x.type, y.type) : before(x.code, y.code);
    });
    return order;
}

std::string DeleteRowsQuestion(int first, int last) {
    if (first != last)
        return "Delete items " + std::to_string(first) + " to " + std::to_string(last);
    return "Delete row " + std::to_string(first);
}

namespace {

std::string ListPath(const std::string& system, int list) {
    return system + kSnapListFiles[size_t(list)];
}

}  // namespace

std::vector<SnapRow> ReadSnapList(const FileSystem& fs, const std::string& system, int list) {
    const std::string path = ListPath(system, list);
    try {
        if (!fs.FileExists(path)) return {};
        return ParseSnapList(fs.ReadAll(path));
    } catch (const VbError&) {
        return {};  // an unreadable list opens empty
    }
}

bool SaveSnapLists(const FileSystem& fs, IMessages& messages, INotice& notice,
                   const std::string& system,
                   const std::array<const ISnapSheet*, kSnapLists>& sheets,
                   const std::array<bool, kSnapLists>& changed,
                   const std::function<void(int)>& showSheet) {
    for (int n = 0; n < kSnapLists; ++n) {
        if (!changed[size_t(n)]) continue;
        if (showSheet) showSheet(n);
        const std::string path = ListPath(system, n);
        try {
            fs.WriteAllAtomic(path, FormatSnapList(RowsOf(*sheets[size_t(n)])));
        } catch (const VbError& e) {
            messages.MsgBox(
                "The list could not be saved in " + path + "\n" + ErrorDescription(e.number()),
                mb::OKOnly + mb::Exclamation, std::string("Snapshot"));
            return false;
        }
    }
    notice.Show("Saved", INotice::Mode::SelfClosing);
    return true;
}

}  // namespace vorn
