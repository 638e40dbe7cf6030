#pragma once
// IPrintSetupHost for a Qt window: the Print dialog over it, and its font
// dialog for the printer font (SelectChartFont).

#include <QPointer>
#include <QWidget>

#include "settings/ChartFont.h"

namespace vorn {

struct Context;

class QtPrintSetupHost : public IPrintSetupHost {
public:
    QtPrintSetupHost(Context& ctx, QWidget* window) : ctx_(ctx), window_(window) {}

    // PrintVorn, modally.
    void ShowPrintDialog() override;
    // A font dialog; a size outside minSize..maxSize is brought into it.
    std::optional<ChosenFont> ChoosePrinterFont(int minSize, int maxSize) override;
    // The font dialog titled and started as `choice` says; the printer's
    // fonts are the scalable ones, their size held to the limits (the
    // toolkit's dialog has none).
    std::optional<ChosenFont> ChooseFont(const FontChoice& choice) override;

    // The font the dialog chose, with the size limits applied (none when
    // maxSize is 0) (tests).
    static ChosenFont FromQFont(const QFont& font, int minSize, int maxSize);
    // The font the dialog starts on.
    static QFont StartFont(const FontChoice& choice);

private:
    Context& ctx_;
    QPointer<QWidget> window_;
};

}  // namespace vorn
