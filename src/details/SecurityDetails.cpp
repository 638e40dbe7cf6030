#include "details/SecurityDetails.h"

#include <cctype>

#include "datafiles/PriceFile.h"
#include "datafiles/Records.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace vorn {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimView(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The contents of a file, "" when it is missing.
std::string ReadOrEmpty(const FileSystem& fs, const std::string& path) {
    try {
        return fs.ReadAll(path);
    } catch (const VbError& e) {
        if (e.number() == err::FileNotFound || e.number() == err::PathNotFound) return {};
        throw;
    }
}

// "yyyymmdd" as "ddMMMyy"; nullopt when it is not such a date.
std::optional<std::string> ShownDate(std::string_view v) {
    for (char c : v)
        if (!IsDigit(c)) return std::nullopt;
    const int month = (v[4] - '0') * 10 + (v[5] - '0');
    const int day = (v[6] - '0') * 10 + (v[7] - '0');
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    return std::string(v.substr(6, 2)) + MonthAbbrev(month) + std::string(v.substr(2, 2));
}

// A plain decimal number written out without fixed decimals or separators,
// with a digit before the point ("0.5", "1.2345", "-0.25").
std::string PlainDecimal(double v) {
    std::string s = CStrDouble(v);
    if (s.starts_with(".")) s.insert(0, "0");
    if (s.starts_with("-.")) s.insert(1, "0");
    return s;
}

}  // namespace

std::string EncodeDetailsRecord(std::string_view code, std::string_view details) {
    return PadField(code, kDetailsCodeWidth) + PadField(details, kDetailsFieldWidth);
}

SecurityDetailsRecord DecodeDetailsRecord(std::string_view bytes) {
    SecurityDetailsRecord r;
    r.Code = PadField(bytes.substr(0, kDetailsCodeWidth), kDetailsCodeWidth);
    r.Details = PadField(bytes.size() > size_t(kDetailsCodeWidth) ? bytes.substr(kDetailsCodeWidth)
                                                                  : std::string_view(),
                         kDetailsFieldWidth);
    return r;
}

DetailLabels ParseDetailLabels(std::string_view text) {
    DetailLabels out;
    const std::vector<std::string> lines = SplitLines(text);
    double count = 0;
    try {
        count = RoundHalfEven(lines.empty() ? 0.0 : Val(lines[0]));
    } catch (const VbError&) {
        count = 0;  // no number of columns at all
    }
    if (!(count > 0) || count > kMaxDetailColumns) {
        out.status = DetailLabels::Status::NoData;
        return out;
    }
    out.status = DetailLabels::Status::Ok;
    out.count = static_cast<int>(count);
    out.labels.assign(size_t(out.count), std::string());
    for (size_t i = 0; i < out.labels.size() && i + 1 < lines.size(); ++i)
        out.labels[i] = Trim(lines[i + 1]);
    return out;
}

DetailLabels ReadDetailLabels(const FileSystem& fs, const std::string& folder) {
    const std::string path = folder + kDetailsHeaderName;
    if (!fs.FileExists(path)) return {};
    return ParseDetailLabels(fs.ReadAll(path));
}

std::vector<std::string> SplitDetails(std::string_view details, bool trimField) {
    const std::string_view field = trimField ? TrimView(details) : details;
    return Split(field, ',');
}

bool IsDecimalNumber(std::string_view text) {
    std::string_view s = TrimView(text);
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
    bool digits = false, point = false;
    for (char c : s) {
        if (IsDigit(c)) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

std::string FormatDetailValue(int col, std::string_view value, bool trimResult) {
    const std::string_view bare = TrimView(value);
    std::string shown(value);

    // Numeric step: zero is empty everywhere; some columns format their numbers.
    double v = 0;
    bool numeric = bare.empty();
    if (!numeric && IsDecimalNumber(bare)) {
        try {
            v = Val(bare);
            numeric = true;
        } catch (const VbError&) {
            // digits beyond any number: shown as they stand
        }
    }
    if (numeric) {
        if (v == 0) return {};
        switch (col) {
            case 10:
                shown = FormatNumber(v, "#,###");
                break;
            case 26:
            case 27:
                shown = FormatNumber(v / 100000, "0.00#");
                break;
            case 33:
                shown = PlainDecimal(v / 10000);
                break;
            default:
                break;
        }
    }

    // Coded step, on the value with its blanks removed.
    const std::string coded = Trim(shown);
    switch (col) {
        case 18:
            if (coded == "I") shown = "Interim";
            if (coded == "F") shown = "Final";
            break;
        case 28:
            if (coded.size() == 8) {
                if (auto date = ShownDate(coded)) shown = *date;
            }
            break;
        case 31:
        case 32:
            if (coded == "Y") shown = "YES";
            if (coded == "N") shown = "NO";
            break;
        default:
            break;
    }
    return trimResult ? Trim(shown) : shown;
}

std::vector<DetailsIndexEntry> ParseDetailsIndex(std::string_view text) {
    std::vector<DetailsIndexEntry> out;
    for (const std::string& line : SplitLines(text)) {
        const std::vector<std::string> f = InputFields(line);
        DetailsIndexEntry e;
        const std::string first = Trim(f[0]);
        if (first.empty()) continue;
        e.first = first[0];
        double n = 0;
        try {
            n = f.size() > 1 ? RoundHalfEven(Val(f[1])) : 0.0;
        } catch (const VbError&) {
            n = 0;  // a number too large for anything counts as no start
        }
        e.record = n > kMaxRecords16 ? kMaxRecords16 + 1
                   : n < 0           ? 0
                                     : static_cast<std::int32_t>(n);
        out.push_back(e);
    }
    return out;
}

DetailsLookup FindDetailsRecord(std::string_view indexText, std::string_view detailsBytes,
                                const std::string& code) {
    DetailsLookup out;
    if (code.empty()) {
        out.result = DetailsLookup::Result::NoIndexEntry;
        return out;
    }
    std::int32_t start = -1;
    for (const DetailsIndexEntry& e : ParseDetailsIndex(indexText)) {
        if (e.first == code[0]) {
            start = e.record;
            break;
        }
    }
    if (start < 0) {
        out.result = DetailsLookup::Result::NoIndexEntry;
        return out;
    }
    if (start < 1) {
        out.result = DetailsLookup::Result::StartNotPositive;
        return out;
    }
    const size_t count = detailsBytes.size() / kDetailsRecordLength;
    for (size_t r = size_t(start); r <= count; ++r) {
        const std::string_view rec = detailsBytes.substr((r - 1) * kDetailsRecordLength,
                                                         kDetailsRecordLength);
        if (TrimView(rec.substr(0, kDetailsCodeWidth)) == code) {
            out.result = DetailsLookup::Result::Found;
            out.record = DecodeDetailsRecord(rec);
            return out;
        }
    }
    out.result = DetailsLookup::Result::NotFound;
    return out;
}

DetailsLookup FindDetailsRecord(const FileSystem& fs, const std::string& folder,
                                const std::string& code) {
    const std::string index = ReadOrEmpty(fs, folder + kDetailsIndexName);
    const std::string details = ReadOrEmpty(fs, folder + kDetailsFileName);
    return FindDetailsRecord(index, details, code);
}

float LastCloseOf(const FileSystem& fs, const std::string& folder, std::string_view code) {
    const std::string path = PriceFilePath(folder, code);
    if (path.empty() || !fs.FileExists(path)) return 0;
    const std::int64_t count = fs.FileLength(path) / kPriceRecordLength;
    if (count < 1) return 0;
    const std::string last = fs.ReadRange(path, (count - 1) * kPriceRecordLength,
                                          kPriceRecordLength);
    if (last.size() < size_t(kPriceRecordLength)) return 0;
    return rec::GetF32(last.data(), pricefield::Close);
}

}  // namespace vorn
