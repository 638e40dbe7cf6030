#pragma once
// The process-wide values of the program, grouped by the subsystem that owns
// them, and the platform services the procedures reach the outside through.
// One Context is made by main() (or by each test) and handed to every
// procedure and window; nothing reaches it through a global.

#include "adjust/AdjustState.h"
#include "chart/ChartState.h"
#include "chartsettings/ChartSettingsState.h"
#include "chartwin/ChartWinState.h"
#include "datafiles/DataState.h"
#include "details/DetailsState.h"
#include "download/DownloadState.h"
#include "names/NamesState.h"
#include "oscillators/OscState.h"
#include "platform/FileSystem.h"
#include "platform/Host.h"
#include "platform/Messages.h"
#include "platform/Process.h"
#include "platform/Progress.h"
#include "platform/UserStore.h"
#include "pricedata/PriceDataState.h"
#include "scans/ScansState.h"
#include "settings/ShellState.h"

namespace vorn {

// The platform services; main() points them at the real ones, tests at doubles.
struct Services {
    FileSystem* fs = nullptr;
    IMessages* messages = nullptr;
    IUserStore* store = nullptr;
    IBusy* busy = nullptr;
    ITaskBox* taskBox = nullptr;
    INotice* notice = nullptr;
    IProcessRunner* processes = nullptr;
    IHost* host = nullptr;
};

struct Context {
    Services sys;

    ShellState shell;                  // application shell and settings
    DataState data;                    // market data files
    ChartState chart;                  // the chart window's chart: bars, geometry, scale
    ChartWinState chartwin;            // chart window and chart selection
    OscState osc;                      // oscillator panels
    ChartSettingsState chartsettings;  // chart settings, display options, printing
    PriceDataState pricedata;          // price data maintenance
    NamesState names;                  // name file maintenance
    DownloadState download;            // download and data update
    AdjustState adjust;                // capital-change adjustments
    ScansState scans;                  // chart scans and statistics
    DetailsState details;              // security details, fundamentals, snapshot

    FileSystem& fs() const { return *sys.fs; }
    IMessages& messages() const { return *sys.messages; }
    IUserStore& store() const { return *sys.store; }
    IBusy& busy() const { return *sys.busy; }
    ITaskBox& taskBox() const { return *sys.taskBox; }
    INotice& notice() const { return *sys.notice; }
    IProcessRunner& processes() const { return *sys.processes; }
    IHost& host() const { return *sys.host; }
};

}  // namespace vorn
