// Writes the deterministic sample market into a folder of this machine.
//
//   make_sample_market <host folder> [--securities N] [--days M] [--seed S] [--end yyyymmdd]
//
// The host folder is created when missing and becomes the data folder itself:
// it is mapped as the drive "S:\" through a one-entry mount table, so
// "Names.dat", the price files and the chart lists land straight in it. Point
// the program's chart data folder at it (for example through a mount table
// entry) to chart the sample market.

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "sample/SampleMarket.h"

namespace {

int Usage() {
    std::cerr << "usage: make_sample_market <host folder> [--securities N] [--days M] "
                 "[--seed S] [--end yyyymmdd]\n"
                 "  Writes Names.dat, one price file per security (code.WDT) and chart lists\n"
                 "  A and B into <host folder>, created when missing (mapped as drive S:\\).\n"
                 "  Defaults: 40 securities (8 to 10000), 300 trading days (2 to 32767),\n"
                 "  seed 1, last day on or before 20240628. The same arguments always give\n"
                 "  the same bytes.\n";
    return 2;
}

bool ParseInt(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end && *end == '\0' && end != text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::filesystem::path host = argv[1];
    vorn::sample::SampleOptions options;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const char* value = argv[++i];
        long long n = 0;
        if (arg == "--end") {
            options.endDate = value;
            continue;
        }
        if (!ParseInt(value, n)) return Usage();
        if (arg == "--securities")
            options.securities = static_cast<int>(n);
        else if (arg == "--days")
            options.days = static_cast<int>(n);
        else if (arg == "--seed")
            options.seed = static_cast<std::uint64_t>(n);
        else
            return Usage();
    }

    const bool existed = std::filesystem::exists(host);
    try {
        std::filesystem::create_directories(host);
        vorn::MountTable table;
        table.Add("S:\\", std::filesystem::absolute(host));
        vorn::FileSystem fs(std::move(table));
        auto market = vorn::sample::WriteSampleMarket(fs, "S:\\", options);
        std::cout << "Wrote " << market.securities.size() << " securities over "
                  << market.dates.size() << " trading days (" << market.dates.front() << " to "
                  << market.dates.back() << ") into " << host.string() << "\n";
    } catch (const std::invalid_argument& e) {
        std::error_code ec;
        if (!existed) std::filesystem::remove(host, ec);  // made just now, still empty
        std::cerr << "make_sample_market: " << e.what() << "\n";
        return Usage();
    } catch (const vorn::VbError& e) {
        std::cerr << "make_sample_market: error " << e.number() << " " << e.description() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "make_sample_market: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
