#pragma once
// Maps the program's Windows-form paths ("C:\vornwin\data\Names.dat") to host
// paths and back. Prefixes are matched longest first, drive letters regardless
// of case. The defaults put "C:\WINDOWS\" on the per-user configuration folder,
// "C:\" on the home folder and "Z:\" on "/". The environment variable
// VORN_ROOT points the whole table under another root folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

class MountTable {
public:
    struct Entry {
        std::string prefix;           // Windows form, ends in "\" ("C:\WINDOWS\")
        std::filesystem::path host;   // host folder
    };

    MountTable() = default;

    // The table of this user: honours VORN_ROOT, else home and config folders.
    static MountTable FromEnvironment();
    // Every default prefix under one root folder: "C:\WINDOWS\" -> root/windows,
    // "C:\" -> root/c, "D:\" .. "Y:\" -> root/<letter> when present, "Z:\" -> "/".
    static MountTable UnderRoot(const std::filesystem::path& root);

    void Add(std::string prefix, std::filesystem::path host);
    const std::vector<Entry>& entries() const { return entries_; }

    // The host path of a Windows-form path, components not yet resolved for
    // case. Relative paths and paths with no mapped prefix give nullopt.
    // Backslashes and forward slashes both separate components.
    std::optional<std::filesystem::path> ToHost(const std::string& winPath) const;

    // The mapped folder of a path and its remaining components (Windows-1252
    // text, "." and ".." already applied; ".." stops at the mapped folder).
    struct Mapped {
        std::filesystem::path base;
        std::vector<std::string> parts;
    };
    std::optional<Mapped> Map(const std::string& winPath) const;
    // The host path of ToHost as text, made without a path object (a file
    // opened by its name needs no more).
    std::optional<std::string> ToHostText(std::string_view winPath) const;

    // The Windows form of a host path through the closest entry ("Z:" + path
    // when nothing closer fits). Folders keep no trailing separator here.
    std::string ToWindows(const std::filesystem::path& hostPath) const;

    // The per-user configuration folder (holds the settings file, the user
    // store and the single-instance lock): the host of "C:\WINDOWS\".
    std::filesystem::path ConfigFolder() const;

private:
    // The entry whose prefix begins the path and the path's components
    // ("." and ".." applied, views into winPath); `taken` counts those the
    // prefix stands for. nullptr when no entry fits.
    const Entry* Find(std::string_view winPath, std::vector<std::string_view>& parts,
                      std::size_t& taken) const;

    std::vector<Entry> entries_;  // kept sorted, longest prefix first
    // The components of each entry's prefix after the drive, split once.
    std::vector<std::vector<std::string>> prefixParts_;
};

}  // namespace vorn
