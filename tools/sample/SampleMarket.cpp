/*
 * Builds a reproducible sample market by checking the options, building a weekday calendar and
 * drawing one Plan per security from a seeded generator. It then writes the price files, the name
 * file and two chart lists through the given file system. Generator stream 0 draws codes, names
 * and share parameters in a fixed order, so moving or adding a draw changes every later code. Each
 * Plan also gets a stream of its own, so its prices depend only on the seed and its position in
 * the plan list. The shares must be walked before the index and the advance/decline series,
 * because those two read the DayTotals the shares fill in.
 */
#include "sample/SampleMarket.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "platform/Dates.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace vorn::sample {

namespace {

// splitmix64: small, fast and the same on every platform. Only +, *, / and
// floor are used on its doubles, so the prices are reproducible bit for bit.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed) {}
    std::uint64_t Next() {
        // Each call advances the state by a fixed odd constant and scrambles it, so equal seeds
        // give equal sequences.
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits of the output and scales them by 2^-53, giving an evenly spaced double
    // that can be 0 but never reaches 1.
    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }  // [0, 1)
    // Truncates Uniform() * n, so the result lies in 0..n-1; n must be positive.
    int Below(int n) { return static_cast<int>(Uniform() * n); }
    // About normal (sum of four uniforms, scaled to unit variance).
    double Normal() {
        // Four uniforms have mean 2 and variance 4/12 = 1/3, so subtracting 2 and multiplying by
        // sqrt(3) gives mean 0 and variance 1, with values limited to about ±3.46.
        double s = Uniform() + Uniform() + Uniform() + Uniform();
        return (s - 2.0) * 1.7320508075688772;
    }

private:
    std::uint64_t s_;
};

// Mixes the stream number into the seed and takes one output, so streams 0, 1000, 1001… of the
// same seed start from unrelated states.
std::uint64_t StreamSeed(std::uint64_t seed, std::uint64_t stream) {
    Rng r(seed ^ (stream * 0xD1B54A32D192ED03ull + 0x8CB92BA72F3D8DD7ull));
    return r.Next();
}

// ASX price steps: a cent from $2, half a cent from 10 cents, else a tenth.
double RoundToTick(double p) {
    // Worked example: 1.2345 falls in the half-cent band, 1.2345 / 0.005 = 246.9, +0.5 floors to
    // 247, giving 1.235.
    double tick = p >= 2 ? 0.01 : (p >= 0.1 ? 0.005 : 0.001);
    double v = std::floor(p / tick + 0.5) * tick;
    // Rounding never yields zero: 0.0003 rounds to 0 and is lifted to one tick, 0.001.
    return v < tick ? tick : v;
}

// Walks back one day serial at a time from endDate, keeping only days whose weekday number is
// neither 1 nor 7, until count days are held. endDate itself is kept when it is a weekday.
std::vector<std::string> TradingDays(const std::string& endDate, int count) {
    std::int32_t d = DaySerialOf(endDate);
    std::vector<std::string> days;
    days.reserve(static_cast<std::size_t>(count));
    while (static_cast<int>(days.size()) < count) {
        std::string ymd = YmdOf(d);
        int wd = WeekdayOf(ymd);
        if (wd != 1 && wd != 7) days.push_back(std::move(ymd));
        --d;
    }
    // The days were gathered newest first, and the reverse makes dates[0] the oldest, as
    // SampleMarket.dates promises.
    std::reverse(days.begin(), days.end());
    return days;
}

enum class Kind { Share, Stopped, Warrant, CloseOnly, Index, AdvanceDecline };

// Everything needed to generate one security. Price functions read it by const reference, and the
// name record and SampleSecurity are built from it after all prices are written.
struct Plan {
    std::string code;
    Kind kind = Kind::Share;
    std::string name;
    std::string indClass = "   ";
    // Inclusive indices into the trading-day list. A price file holds last - first + 1 records,
    // and record i is dated dates[first + i].
    int first = 0, last = 0;  // trading-day indices
    double start = 1, vol = 0.02, drift = 0, baseVolume = 100000;
    int volumeUnit = 1;
    // 0 zeroes the open, 1 the low and 2 all four prices on one record; -1 leaves every record
    // intact.
    int zeroKind = -1;  // which zero-price record this share carries
    bool adjusted = false;
    std::uint64_t seed = 0;
};

const char* const kWords1[] = {"AUSTRAL", "PACIFIC", "SOUTHERN", "GOLDEN",  "COASTAL",  "NATIONAL",
                               "UNITED",  "WESTERN", "EASTERN",  "CENTRAL", "NORTHERN", "ROYAL",
                               "PIONEER", "SUMMIT",  "HARBOUR",  "OUTBACK", "MERIDIAN", "CORAL"};
const char* const kWords2[] = {"MINING",     "RESOURCES", "ENERGY",    "HOLDINGS",
                               "BANKING",    "PROPERTY",  "RETAIL",    "MINERALS",
                               "GOLD",       "OIL",       "TELECOM",   "HEALTH",
                               "INDUSTRIES", "PASTORAL",  "TRANSPORT", "INVESTMENTS"};
const char* const kClasses[] = {"101", "102", "205", "210", "315", "320", "425",
                                "430", "535", "540", "645", "750", "855", "960"};

std::string MakeName(Rng& rng, const char* suffix) {
    std::string n = std::string(kWords1[rng.Below(std::size(kWords1))]) + " " +
                    kWords2[rng.Below(std::size(kWords2))] + " " + suffix;
    // Cut to 35 characters to fit the name field, which MakeNameRecord pads to 35.
    return n.substr(0, 35);
}

std::string RandomLetters(Rng& rng, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>('A' + rng.Below(26));
    return s;
}

// Per-day totals of the shares, for the index and the advance/decline series.
struct DayTotals {
    // Indexed by trading day. movers counts the shares that have a previous close that day, and
    // returns sums their raw daily moves, so returns / movers is the mean move.
    std::vector<int> advances, declines, movers;
    std::vector<double> returns;
    std::vector<std::int64_t> volume;
    explicit DayTotals(int days)
        : advances(days), declines(days), movers(days), returns(days), volume(days) {}
};

PriceRecord MakeRecord(const std::string& date) {
    PriceRecord r;
    r.Date = date;
    return r;
}

// A random-walk share, warrant, or (closeOnly) a close-only security.
std::string WalkPrices(const Plan& p, const std::vector<std::string>& dates, DayTotals* totals,
                       bool closeOnly) {
    Rng rng(p.seed);
    // count is the number of records, so dates[p.first + i] runs over the Plan's own span only.
    const int count = p.last - p.first + 1;
    // The buffer is filled with spaces and then overwritten record by record, so its length is
    // exactly count fixed-length records.
    std::string bytes(static_cast<std::size_t>(count) * kPriceRecordLength, ' ');
    double price = p.start;
    float prevClose = 0;
    // zeroAt and adjustAt are positions within this file. For count = 300, the zero-price record
    // is the 151st and the capital change the 181st.
    const int zeroAt = count / 2;
    const int adjustAt = count * 3 / 5;
    for (int i = 0; i < count; ++i) {
        const int day = p.first + i;
        double prev = price;
        double r = p.drift + p.vol * rng.Normal();
        // Limits one day's move to between -30% and +40%, and the 0.001 floor below keeps the walk
        // positive.
        r = std::clamp(r, -0.3, 0.4);
        price = std::max(prev * (1 + r), 0.001);
        // The open is drawn around the previous unrounded level, and high and low widen the
        // open-close range by up to half the volatility.
        double open = RoundToTick(prev * (1 + 0.3 * p.vol * rng.Normal()));
        double close = RoundToTick(price);
        double high = RoundToTick(std::max(open, close) * (1 + 0.5 * p.vol * rng.Uniform()));
        double low = RoundToTick(std::min(open, close) * (1 - 0.5 * p.vol * rng.Uniform()));
        // Rounding can pull high below or low above the open or close, so they are widened again
        // to keep low <= open, close <= high.
        high = std::max({high, open, close});
        low = std::min({low, open, close});
        const double volume = p.baseVolume * (0.2 + 1.8 * rng.Uniform());

        PriceRecord rec = MakeRecord(dates[day]);
        rec.Close = static_cast<float>(close);
        if (!closeOnly) {
            rec.Open = static_cast<float>(open);
            rec.High = static_cast<float>(high);
            rec.Low = static_cast<float>(low);
            // The stored volume is divided by volumeUnit, but the index total below adds the
            // undivided volume, so index volume does not depend on the unit.
            rec.Volume = static_cast<std::int32_t>(std::floor(volume / p.volumeUnit));
        }
        if (totals) {
            if (!closeOnly) totals->volume[day] += static_cast<std::int64_t>(std::floor(volume));
            // The first record has no previous close, so it neither counts as an advance or
            // decline nor adds to the mean move.
            if (i > 0) {
                if (rec.Close > prevClose) ++totals->advances[day];
                if (rec.Close < prevClose) ++totals->declines[day];
                totals->returns[day] += r;
                ++totals->movers[day];
            }
        }
        // prevClose is taken before the zero-price case is applied, so the next day is compared
        // with the real close and the zero record never shows up as a decline.
        prevClose = rec.Close;
        if (i == zeroAt) {
            switch (p.zeroKind) {
                case 0:
                    rec.Open = 0;
                    break;
                case 1:
                    rec.Low = 0;
                    break;
                case 2:
                    rec.Open = rec.High = rec.Low = rec.Close = 0;
                    break;
                default:
                    break;
            }
        }
        // The capital change marks a 2-for-1 split on one record only, and the prices are not
        // rescaled around it.
        if (p.adjusted && i == adjustAt) {
            rec.AdjFactor = 0.5f;
            rec.AdjDesc = "2 for 1 Split";
        }
        EncodePriceRecord(rec, bytes.data() + static_cast<std::size_t>(i) * kPriceRecordLength);
    }
    return bytes;
}

std::string IndexPrices(const Plan& p, const std::vector<std::string>& dates,
                        const DayTotals& totals) {
    // The index uses its own stream only for open, high and low noise. Its close follows the mean
    // share move, and a day with no movers keeps the level unchanged.
    Rng rng(p.seed);
    const int count = static_cast<int>(dates.size());
    std::string bytes(static_cast<std::size_t>(count) * kPriceRecordLength, ' ');
    double level = p.start;
    // Index values are rounded to one decimal, for example 3012.34 becomes 3012.3.
    auto round1 = [](double v) { return std::floor(v * 10 + 0.5) / 10; };
    for (int d = 0; d < count; ++d) {
        double prev = level;
        double r = totals.movers[d] ? totals.returns[d] / totals.movers[d] : 0;
        level = prev * (1 + r);
        double open = round1(prev * (1 + 0.002 * rng.Normal()));
        double close = round1(level);
        double high = std::max(open, close) * (1 + 0.004 * rng.Uniform());
        double low = std::min(open, close) * (1 - 0.004 * rng.Uniform());
        PriceRecord rec = MakeRecord(dates[d]);
        rec.Open = static_cast<float>(open);
        rec.Close = static_cast<float>(close);
        rec.High = static_cast<float>(std::max(round1(high), std::max(open, close)));
        rec.Low = static_cast<float>(std::min(round1(low), std::min(open, close)));
        // Total share volume is stored in hundreds and capped at the int32 maximum so the cast
        // cannot wrap.
        rec.Volume = static_cast<std::int32_t>(std::min<std::int64_t>(
            totals.volume[d] / 100, std::numeric_limits<std::int32_t>::max()));
        EncodePriceRecord(rec, bytes.data() + static_cast<std::size_t>(d) * kPriceRecordLength);
    }
    return bytes;
}

std::string AdvanceDeclinePrices(const std::vector<std::string>& dates, const DayTotals& totals) {
    const int count = static_cast<int>(dates.size());
    std::string bytes(static_cast<std::size_t>(count) * kPriceRecordLength, ' ');
    // The series starts at 10000. Each day's advances and declines are stored in High and Low, and
    // AdvanceDeclineClose carries the close forward from the previous one.
    float close = 10000;
    for (int d = 0; d < count; ++d) {
        PriceRecord rec = MakeRecord(dates[d]);
        rec.High = static_cast<float>(totals.advances[d]);
        rec.Low = static_cast<float>(totals.declines[d]);
        close = AdvanceDeclineClose(close, rec);
        rec.Close = close;
        EncodePriceRecord(rec, bytes.data() + static_cast<std::size_t>(d) * kPriceRecordLength);
    }
    return bytes;
}

// Each record starts with category 1 and Id "A", and the switch changes only the kinds that
// differ. Share and Stopped keep the defaults.
NameRecord MakeNameRecord(const Plan& p) {
    NameRecord n;
    n.Code = PadField(p.code, 6);
    n.Name = PadField(p.name, 35);
    n.PctAbove = n.PctBelow = 5;
    n.BollAbove = n.BollBelow = 2;
    n.Category = 1;
    n.Id = "A";
    n.IndClass = p.indClass;
    switch (p.kind) {
        case Kind::Share:
        case Kind::Stopped:
            break;
        case Kind::Warrant:
            n.Category = 84;
            break;
        case Kind::CloseOnly:
            n.RecType = 2;
            n.Id = " ";
            break;
        case Kind::Index:
            n.RecType = 5;
            n.Id = "X";
            break;
        case Kind::AdvanceDecline:
            n.RecType = 3;
            n.Category = 0;
            n.Id = " ";
            break;
    }
    return n;
}

}  // namespace

// Linear search by trimmed code, returning nullptr when no security has that code.
const SampleSecurity* SampleMarket::Find(const std::string& code) const {
    for (const auto& s : securities)
        if (s.code == code) return &s;
    return nullptr;
}

SampleMarket WriteSampleMarket(const FileSystem& fs, const std::string& dataFolder,
                               const SampleOptions& o) {
    // At least 8 securities leave room for the index, the advance/decline series, the close-only
    // security, one warrant and at least four shares, since the specials use plans[0] through
    // plans[4].
    if (o.securities < 8 || o.securities > 10000)
        throw std::invalid_argument("securities must lie between 8 and 10000");
    if (o.days < 2 || o.days > kMaxRecords16)
        throw std::invalid_argument("days must lie between 2 and 32767");
    if (!IsValidYmd(o.endDate)) throw std::invalid_argument("end date must be yyyymmdd");

    SampleMarket m;
    m.dates = TradingDays(o.endDate, o.days);
    const int days = o.days;
    Rng rng(StreamSeed(o.seed, 0));

    // Codes: three letters for shares, the underlying's code + "W" + two
    // letters for warrants; all unique.
    const int warrants = o.securities >= 20 ? 3 : 1;
    // Worked example: 40 securities give 3 warrants and 34 shares, while 8 give 1 warrant and 4
    // shares.
    const int shares = o.securities - 3 - warrants;  // index, A/D and close-only aside
    // These codes are seeded as taken, so random three-letter codes never collide with them. XAO
    // and XAD are assigned directly later on.
    std::set<std::string> used = {"XAO", "XAD", "PRN", "AUX"};
    // Redraws until the code is new, so every code in the market is unique.
    auto newCode = [&](int letters, const std::string& prefix) {
        for (;;) {
            std::string c = prefix + RandomLetters(rng, letters);
            if (used.insert(c).second) return c;
        }
    };

    std::vector<Plan> plans;
    plans.reserve(static_cast<std::size_t>(o.securities));
    for (int i = 0; i < shares; ++i) {
        Plan p;
        p.code = newCode(3, "");
        p.name = MakeName(rng, "LIMITED");
        p.indClass = kClasses[rng.Below(std::size(kClasses))];
        const double levels[] = {0.08, 0.25, 0.6, 1.2, 2.5, 4.8, 9.5, 22, 45};
        // The starting price is one of nine levels, scaled by 0.8 to 1.2.
        p.start = levels[rng.Below(std::size(levels))] * (0.8 + 0.4 * rng.Uniform());
        p.vol = 0.01 + 0.025 * rng.Uniform();
        // The daily drift lies between -0.00016 and +0.00024, so shares lean slightly upward on
        // average.
        p.drift = 0.0004 * (rng.Uniform() - 0.4);
        // Dividing by 1 + start gives cheaper shares a larger typical volume.
        p.baseVolume = 20000 + 2000000 * rng.Uniform() / (1 + p.start);
        p.last = days - 1;
        plans.push_back(std::move(p));
    }
    // The specials among the shares.
    Plan& stopped = plans[0];
    stopped.kind = Kind::Stopped;
    // Worked example: 300 days give a last index of 179, about 120 days before the end. 100 days
    // give 49, and 1 day would give 0.
    stopped.last = days > 150 ? days - 1 - 120 : std::max(0, days / 2 - 1);
    plans[1].adjusted = true;
    // The loop stops at shares, so a market with fewer than five shares has fewer than three
    // zero-price shares.
    for (int k = 0; k < 3 && 2 + k < shares; ++k) plans[2 + k].zeroKind = k;

    for (int i = 0; i < warrants; ++i) {
        // The underlying is drawn from plans[2] onward, so it is never the stopped share or the
        // adjusted share.
        const Plan& under = plans[2 + rng.Below(shares - 2)];
        Plan p;
        p.kind = Kind::Warrant;
        // The code is the underlying's code plus "W" plus two letters, six characters in all.
        p.code = newCode(2, under.code + "W");
        p.name = Trim(Left(under.name, 22)) + " CALL WARRANT";
        p.start = 0.05 + 0.45 * rng.Uniform();
        p.vol = 0.05;
        p.baseVolume = 200000 + 2000000 * rng.Uniform();
        // Warrants cover the last 200 trading days, or the whole calendar when there are fewer.
        p.first = std::max(0, days - 200);
        p.last = days - 1;
        plans.push_back(std::move(p));
    }
    {
        Plan p;
        p.kind = Kind::CloseOnly;
        p.code = newCode(3, "");
        p.name = MakeName(rng, "UNIT TRUST");
        p.start = 1 + rng.Uniform();
        p.vol = 0.005;
        p.last = days - 1;
        plans.push_back(std::move(p));
    }
    {
        Plan p;
        p.kind = Kind::Index;
        p.code = "XAO";
        p.name = "ALL ORDINARIES INDEX";
        p.start = 3000;
        p.last = days - 1;
        plans.push_back(std::move(p));
    }
    {
        Plan p;
        p.kind = Kind::AdvanceDecline;
        p.code = "XAD";
        p.name = "ADVANCE DECLINE LINE";
        p.last = days - 1;
        plans.push_back(std::move(p));
    }
    for (std::size_t i = 0; i < plans.size(); ++i) {
        // Seeds come from stream 1000 + i, so a Plan's prices depend on its position in plans as
        // well as on o.seed.
        plans[i].seed = StreamSeed(o.seed, 1000 + i);
        // A volumeUnit below 1 is treated as 1, which also avoids dividing by zero in WalkPrices.
        plans[i].volumeUnit = std::max(o.volumeUnit, 1);
    }

    // Price files: shares and warrants first (they feed the day totals), then
    // the close-only security, the index and the advance/decline series.
    DayTotals totals(days);
    // Plans are processed in list order, and the index and advance/decline series come last, so
    // DayTotals is complete by the time they read it.
    for (const Plan& p : plans) {
        std::string bytes;
        switch (p.kind) {
            case Kind::Share:
            case Kind::Stopped:
                bytes = WalkPrices(p, m.dates, &totals, false);
                break;
            case Kind::Warrant:
                // Warrants and the close-only security pass no totals, so they leave the index and
                // advance/decline counts unchanged.
                bytes = WalkPrices(p, m.dates, nullptr, false);
                break;
            case Kind::CloseOnly:
                bytes = WalkPrices(p, m.dates, nullptr, true);
                break;
            case Kind::Index:
                bytes = IndexPrices(p, m.dates, totals);
                break;
            case Kind::AdvanceDecline:
                bytes = AdvanceDeclinePrices(m.dates, totals);
                break;
        }
        fs.WriteAllAtomic(PriceFilePath(dataFolder, p.code), bytes);
    }

    // The name file, sorted by code.
    std::vector<const Plan*> order;
    // Pointers into plans stay valid because plans is not resized after this point.
    for (const Plan& p : plans) order.push_back(&p);
    std::sort(order.begin(), order.end(),
              [](const Plan* a, const Plan* b) { return a->code < b->code; });
    std::vector<NameRecord> names;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Plan& p = *order[i];
        names.push_back(MakeNameRecord(p));
        SampleSecurity s;
        s.code = p.code;
        s.recType = names.back().RecType;
        // The record number is the 1-based position in code order, and the chart lists use it as
        // their NameRecNo.
        s.recNo = static_cast<std::int16_t>(i + 1);
        s.records = p.last - p.first + 1;
        s.firstDate = m.dates[p.first];
        s.lastDate = m.dates[p.last];
        m.securities.push_back(std::move(s));
        switch (p.kind) {
            case Kind::Stopped:
                m.stoppedCode = p.code;
                break;
            case Kind::Warrant:
                m.warrantCodes.push_back(p.code);
                break;
            case Kind::CloseOnly:
                m.closeOnlyCode = p.code;
                break;
            case Kind::Index:
                m.indexCode = p.code;
                break;
            case Kind::AdvanceDecline:
                m.advanceDeclineCode = p.code;
                break;
            case Kind::Share:
                break;
        }
        // adjusted and zeroKind are checked apart from the kind switch, because these specials are
        // ordinary Share plans.
        if (p.adjusted) m.adjustedCode = p.code;
        if (p.zeroKind >= 0) m.zeroPriceCodes.push_back(p.code);
    }
    fs.WriteAllAtomic(NameFilePath(dataFolder), EncodeRecords(names));

    // Chart lists, in the editors' order (ascending codes): A holds the first
    // ten plain shares, B one of each special kind.
    for (const Plan* p : order)
        if (p->kind == Kind::Share && m.listA.size() < 10) m.listA.push_back(p->code);
    // Every SampleMarket has at least one warrant, so front() always has an element. The list is
    // then sorted to match the ascending-code order of list A.
    m.listB = {m.indexCode, m.advanceDeclineCode, m.closeOnlyCode, m.stoppedCode,
               m.warrantCodes.front()};
    std::sort(m.listB.begin(), m.listB.end());
    auto writeList = [&](int index, const std::vector<std::string>& codes) {
        std::vector<ChartListRecord> entries;
        for (const std::string& c : codes) {
            ChartListRecord e;
            // Every code in either list came from m.securities, so Find returns a record for each
            // one.
            e.NameRecNo = m.Find(c)->recNo;
            e.Code = PadField(c, 6);
            entries.push_back(e);
        }
        // Chart list 0 is written as list A and list 1 as list B, each replacing a file of the
        // same name in dataFolder.
        fs.WriteAllAtomic(dataFolder + ChartListFileName(index), EncodeRecords(entries));
    };
    writeList(0, m.listA);
    writeList(1, m.listB);
    return m;
}

}  // namespace vorn::sample
