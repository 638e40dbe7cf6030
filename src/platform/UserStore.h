#pragma once
// The per-user store (the old registry): named text values under an
// application and a section. Value names match regardless of case; values
// are kept as exact text (comma lists and blanks included), with no length
// cut.

#include <compare>
#include <filesystem>
#include <map>
#include <string>

namespace vorn {

class IUserStore {
public:
    virtual ~IUserStore() = default;
    virtual std::string GetSetting(const std::string& app, const std::string& section,
                                   const std::string& key, const std::string& def) const = 0;
    virtual void SaveSetting(const std::string& app, const std::string& section,
                             const std::string& key, const std::string& value) = 0;
    virtual void DeleteSetting(const std::string& app, const std::string& section,
                               const std::string& key) = 0;
};

// Kept in memory only (tests).
class MemoryUserStore : public IUserStore {
public:
    std::string GetSetting(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& def) const override;
    void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) override;
    void DeleteSetting(const std::string& app, const std::string& section,
                       const std::string& key) override;

protected:
    // Application, section and the upper-cased value name, each whole (a name
    // may hold any byte).
    struct Key {
        std::string app, section, name;
        auto operator<=>(const Key&) const = default;
    };
    // The value name as first saved, and the value.
    std::map<Key, std::pair<std::string, std::string>> values_;
    static Key MakeKey(const std::string& app, const std::string& section, const std::string& key);
};

// A file in the configuration folder; every save or delete rewrites it
// atomically and throws VbError (host error mapped) when it cannot. Deleting a
// value that is not there does nothing.
class FileUserStore : public MemoryUserStore {
public:
    explicit FileUserStore(std::filesystem::path file);
    void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) override;
    void DeleteSetting(const std::string& app, const std::string& section,
                       const std::string& key) override;

private:
    void Load();
    void Save() const;
    std::filesystem::path file_;
};

}  // namespace vorn
