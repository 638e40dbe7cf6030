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

    // The font the dialog chose, with the size limits applied (tests).
    static ChosenFont FromQFont(const QFont& font, int minSize, int maxSize);

private:
    Context& ctx_;
    QPointer<QWidget> window_;
};

}  // namespace vorn
