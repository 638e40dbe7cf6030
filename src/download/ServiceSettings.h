#pragma once
// The data-service settings (the window ModDetails, "Data Download Service
// Details"): the data service, the download folder, the file-name format and
// the volume divisor of the other Internet data service. The window's state
// lives in ServiceForm, whose handlers change it as the window's controls do,
// so the rules run headless; the window mirrors the state into its controls.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "settings/DataService.h"

namespace vorn {

struct Context;

inline constexpr int kServiceCount = 5;
inline constexpr int kFormatCount = 7;

// The service list: texts as shown, and the DataService each position stores.
extern const std::array<const char*, kServiceCount> kServiceTexts;
inline constexpr std::array<DataService, kServiceCount> kServiceOfPosition = {
    DataService::OwnMainFiles, DataService::WholeMarket, DataService::Bourse,
    DataService::Internet, DataService::Eis};
// The list position of a service; nothing for any other value.
std::optional<int> PositionOfService(DataService service);

// The file-name formats: texts as shown and the values stored in InternetDLfmt.
extern const std::array<const char*, kFormatCount> kFormatTexts;
extern const std::array<const char*, kFormatCount> kFormatValues;
// The position whose value equals the upper-cased, trimmed format.
std::optional<int> FormatPosition(const std::string& format);

// The divisor box's text compared as typed with "1", "10", "100", "1000"
// and "10000": the divisor, or nothing.
std::optional<int> DivisorOf(const std::string& text);

inline const char* const kDivisorMessage =
    "Volume divisor can only be either 1, 10,  100,  1000  or 10000";
inline const char* const kBackslashMessage = "Path must end with a backslash \\ ";
inline const char* const kModDetailsCaption = "Data Download Service Details";

// The window's controls as state, and its handlers.
struct ServiceForm {
    explicit ServiceForm(Context& ctx) : ctx_(&ctx) {}

    std::optional<int> ServiceChoice;  // the chosen service position
    std::optional<int> FormatChoice;   // the chosen format position
    std::string DownloadFolder;        // the download folder
    std::string ChartDataFolder;       // the chart data folder
    std::string DivisorText = "100";   // the volume divisor
    bool FormatShown = false;          // the format list, its labels and the divisor box
    bool EditListShown = false;        // the "Edit Update List" button
    bool LoadingForm = false;

    // Shows the package settings modally (a user's choice of service 3).
    std::function<void()> showPackages;

    // Opening: reloads the settings (LoadPaths) and selects the stored service.
    void Open();
    // Selects a service position as the list does: the choice runs at once.
    void SelectService(std::optional<int> position);
    // Selects a format position: InternetDLfmt takes its value.
    void SelectFormat(std::optional<int> position);
    // The divisor box left: true when its text is one of the five divisors
    // (VolumeDivisor takes it); otherwise the message, false (focus back).
    bool CheckDivisor();
    // SAVE: true when saved (the window then closes).
    bool Save();

private:
    void ServiceChosen();
    std::string ProgramDrive() const;

    Context* ctx_;
};

}  // namespace vorn
