#pragma once
// A window's print command in one place: the Print dialog and the printer
// font dialog over the window, the printers its documents go to (the
// system's printer, or PDF files when there is none), and the mark of a
// print under way.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/Picture.h"
#include "settings/ChartFont.h"

namespace vorn {

struct Context;

class PrintCommand {
public:
    // `pdfFile`: the file name offered when the documents go to PDF files.
    PrintCommand(Context& ctx, QWidget* window, QString pdfFile);

    // Stand-ins that tests put in place; empty ones show the real dialogs
    // and print on the system's printer or to PDF files.
    std::function<void()> ShowPrintDialog;
    std::function<std::optional<ChosenFont>(const FontChoice&)> ChooseFont;
    PrinterForCopy MakePrinter;

    // True while a print runs. Events run between its pages: the window
    // neither closes nor starts another print meanwhile.
    bool Printing() const { return printing_; }

    // Runs `print` with the window's print set-up and the printers of one
    // command (a PDF file is asked for once); nothing while a print runs.
    void Run(const std::function<void(IPrintSetupHost&, const PrinterForCopy&)>& print);

private:
    Context& ctx_;
    QPointer<QWidget> window_;
    QString pdfFile_;
    bool printing_ = false;
};

}  // namespace vorn
