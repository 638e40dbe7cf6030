// Sets up the demo program folder under a root folder of its own.
//
//   make_demo_folder <root>
//
// The root is the one the program is started with (VORN_ROOT): "C:\WINDOWS\"
// is <root>/windows and "C:\" is <root>/c. The first run writes the program
// folder "C:\vornwin\" with the sample market in its data folder and the
// settings file that points at it; later runs find it and leave it as it is.

#include <exception>
#include <filesystem>
#include <iostream>

#include "common/Context.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/MountTable.h"
#include "sample/DemoFolder.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_demo_folder <root>\n"
                     "  Writes a demo program folder with a sample market under <root>\n"
                     "  (the folder the program is started on with VORN_ROOT=<root>).\n";
        return 2;
    }
    try {
        const std::filesystem::path root = std::filesystem::absolute(argv[1]);
        std::filesystem::create_directories(root / "windows");
        std::filesystem::create_directories(root / "c");
        vorn::FileSystem fs(vorn::MountTable::UnderRoot(root));
        vorn::Context ctx;
        ctx.sys.fs = &fs;

        if (vorn::sample::DemoFolderExists(ctx)) {
            std::cout << "Demo folder " << root.string() << " is ready.\n";
            return 0;
        }
        const auto market =
            vorn::sample::MakeDemoFolder(ctx, vorn::sample::DemoMarketOptions(vorn::TodayYmd()));
        std::cout << "Demo folder " << root.string() << ": " << market.securities.size()
                  << " securities from " << market.dates.front() << " to " << market.dates.back()
                  << ".\n";
    } catch (const vorn::VbError& e) {
        std::cerr << "make_demo_folder: error " << e.number() << " " << e.description() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "make_demo_folder: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
