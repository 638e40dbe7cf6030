// The program's entry point: the platform services, the process-wide values,
// the splash window and the hand-over to the main window.

#include <QApplication>
#include <QStringList>
#include <exception>

#include "common/Context.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/MountTable.h"
#include "platform/Process.h"
#include "platform/UserStore.h"
#include "platform/qt/QtBusy.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/QtMessages.h"
#include "platform/qt/SingleInstance.h"
#include "pricedata/ui/RecSav.h"
#include "shell/StartUp.h"
#include "shell/ui/Logo.h"
#include "shell/ui/Main.h"
#include "shell/ui/MainCommands.h"
#include "shell/ui/TaskBox.h"

namespace {

// The per-user store's file in the configuration folder.
const char* const kUserStoreFile = "userstore.txt";

// The command line as the program saw it: the arguments after the program's
// name, joined by blanks (Qt's own options already taken out).
std::string CommandLine() {
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty()) args.removeFirst();
    return vorn::FromQString(args.join(QLatin1Char(' ')));
}

// Everything from the single-copy check to the end of the event loop.
int Run(QApplication& app, vorn::QtMessages& messages) {
    const vorn::MountTable mounts = vorn::MountTable::FromEnvironment();
    vorn::SingleInstanceLock lock;
    if (vorn::RefuseSecondCopy(messages, lock, mounts)) return 0;

    vorn::FileSystem fs(mounts);
    vorn::FileUserStore store(mounts.ConfigFolder() / kUserStoreFile);
    vorn::QtBusy busy;
    vorn::HostProcessRunner processes;
    vorn::QtHost host(messages, fs);

    vorn::Context ctx;
    ctx.sys.fs = &fs;
    ctx.sys.messages = &messages;
    ctx.sys.store = &store;
    ctx.sys.busy = &busy;
    ctx.sys.processes = &processes;
    ctx.sys.host = &host;
    vorn::TaskBox taskBox(ctx);
    ctx.sys.taskBox = &taskBox;
    vorn::RecSav notice(ctx);
    ctx.sys.notice = &notice;
    ctx.shell.CommandLine = CommandLine();

    vorn::Main mainWindow(ctx);
    mainWindow.onEnd = [] { QCoreApplication::exit(0); };
    vorn::WireMainMenu(ctx, mainWindow);

    vorn::Logo logo(ctx, mainWindow);
    logo.Form_Load();
    logo.show();
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(vorn::kAppTitle));
    // Closing the main window ends the program through its orderly close.
    QApplication::setQuitOnLastWindowClosed(false);

    // No error ends the program without a word: one that escapes the
    // start-up's own guards is shown before the program ends.
    vorn::QtMessages messages;
    try {
        return Run(app, messages);
    } catch (const vorn::EndProgram&) {
        return 0;
    } catch (const std::exception& e) {
        vorn::ReportUnexpectedError(messages, e);
        return 1;
    }
}
