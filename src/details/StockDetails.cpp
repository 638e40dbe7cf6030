/*
 * Holds the computations behind the security details window: looking up one code and building its
 * label-and-value rows, formatting price and yield, reading and writing the saved window layout,
 * and mapping a clicked row to a fundamentals column. LookUpStockDetails combines the price file,
 * the details record and the name and class tables into a StockDetailsView. It uses LastPriceText
 * and YieldText for its last two rows. The layout functions pair ParseDetailsLayout and
 * FormatDetailsLayout with file reads and writes that pass over failures.
 */
#include "details/StockDetails.h"

#include "datafiles/IndustryClasses.h"
#include "datafiles/NameFile.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace vorn {

std::string LastPriceText(float lastClose) {
    return FormatNumber(lastClose, "#.00#");
}

std::string YieldText(const std::string& shownDividend, float lastClose) {
    // The text is checked before Val, so a dividend shown as text or left blank gives an empty
    // yield. A zero close is rejected before it could be divided by.
    if (!IsDecimalNumber(shownDividend) || lastClose == 0) return {};
    double dividend = 0;
    try {
        dividend = Val(shownDividend);
    } catch (const VbError&) {
        return {};
    }
    // Example: a dividend of 0.25 over a close of 5.00 gives 0.05, shown with the percent format.
    return FormatNumber(dividend / double(lastClose), "#.00# %");
}

StockDetailsView LookUpStockDetails(const FileSystem& fs, const ShellState& folders,
                                    const DetailLabels& labels, const std::string& typed) {
    StockDetailsView v;
    v.code = UCase(Trim(typed));
    const std::string& code = v.code;
    // The lambda writes the name and class lines into `v`. With no code, the name is empty but the
    // class line is still built from an empty class id.
    auto nameAndClass = [&] {
        std::string name, cls;
        if (!code.empty()) FindCodeName(fs, folders.ChtData, code, name, cls);
        v.nameLine = name;
        v.classLine = FormatClassId(cls) + "    " + IndustryClassName(fs, folders.System, cls);
    };
    if (code.empty()) {
        v.keepList = true;
        nameAndClass();
        return v;
    }

    // The last close is read before the details lookup, so the view carries it even when no record
    // is found.
    v.lastClose = LastCloseOf(fs, folders.ChtData, code);
    const DetailsLookup found = FindDetailsRecord(fs, folders.DownloadSystemFolder, code);
    switch (found.result) {
        case DetailsLookup::Result::NoIndexEntry:
        case DetailsLookup::Result::NotFound:
            v.rows = {{"NO DATA FOR " + code, ""}};
            return v;
        case DetailsLookup::Result::StartNotPositive:
            nameAndClass();
            return v;
        case DetailsLookup::Result::Found:
            break;
    }

    v.found = true;
    const int n = labels.count;
    // The field is cut as it stands: its last value keeps the filling blanks.
    const std::vector<std::string> values = SplitDetails(found.record.Details, false);
    std::string dividend;
    for (int c = 1; c <= n; ++c) {
        const std::string& label = labels.labels[size_t(c - 1)];
        // Column 1 shows the code itself, so the values list starts at column 2: value k belongs
        // to column k + 2.
        if (c == 1) {
            v.rows.emplace_back(label, code);
            continue;
        }
        const size_t k = size_t(c - 2);
        // A record with fewer values than labels shows the remaining columns formatted from an
        // empty value.
        std::string shown = FormatDetailValue(c, k < values.size() ? values[k] : "", false);
        // The yield is computed from the dividend exactly as shown, after formatting.
        if (c == kDividendColumn) dividend = shown;
        v.rows.emplace_back(label, std::move(shown));
    }
    v.rows.emplace_back(kLastPriceLabel, LastPriceText(v.lastClose));
    v.rows.emplace_back(kYieldLabel, YieldText(dividend, v.lastClose));
    nameAndClass();
    return v;
}

std::optional<DetailsLayout> ParseDetailsLayout(std::string_view text) {
    const std::vector<std::string> lines = SplitLines(text);
    if (lines.size() < 4) return std::nullopt;
    DetailsLayout layout{};
    for (size_t i = 0; i < 4; ++i) {
        // IsDecimalNumber screens out non-numeric text before Val, and zero counts as no value, so
        // a layout is taken only when all four lines are numbers other than zero. Lines after the
        // fourth are ignored.
        if (!IsDecimalNumber(lines[i])) return std::nullopt;
        double v = 0;
        try {
            v = Val(lines[i]);
        } catch (const VbError&) {
            return std::nullopt;
        }
        if (v == 0) return std::nullopt;
        layout[i] = v;
    }
    return layout;
}

std::string FormatDetailsLayout(const DetailsLayout& layout) {
    std::string text;
    for (double v : layout)
        text += std::to_string(static_cast<long long>(RoundHalfEven(v))) + "\r\n";
    return text;
}

std::optional<DetailsLayout> ReadDetailsLayout(const FileSystem& fs,
                                               const std::string& downloadSystem) {
    const std::string path = downloadSystem + kLayoutFileName;
    try {
        if (!fs.FileExists(path)) return std::nullopt;
        return ParseDetailsLayout(fs.ReadAll(path));
    } catch (const VbError&) {
        return std::nullopt;
    }
}

void WriteDetailsLayout(const FileSystem& fs, const std::string& downloadSystem,
                        const DetailsLayout& layout) {
    if (Trim(downloadSystem).empty()) return;
    try {
        // The write is atomic, so a failure leaves the previous layout file whole.
        fs.WriteAllAtomic(downloadSystem + kLayoutFileName, FormatDetailsLayout(layout));
    } catch (const VbError&) {
        // a layout that cannot be kept: the next opening takes the design size
    }
}

int TransferColumnFor(const IDetailsTable& table, const std::string& label) {
    const std::string wanted = Trim(label);
    // These two rows are computed by the window and match no column, so they are refused before
    // the heading search.
    if (wanted == kYieldLabel || wanted == kLastPriceLabel) return 0;
    for (int c = 1; c <= table.Cols(); ++c)
        if (Trim(table.Heading(c)) == wanted) return c;
    return 0;
}

std::string TransferQuestion(const std::string& label) {
    return "Transfer data in " + Trim(label) +
           " column to the Other Details column of the Name File";
}

}  // namespace vorn
