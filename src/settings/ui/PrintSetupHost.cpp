#include "settings/ui/PrintSetupHost.h"

#include <QFontDialog>
#include <algorithm>

#include "common/Context.h"
#include "common/ui/PrintVorn.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

void QtPrintSetupHost::ShowPrintDialog() {
    PrintVorn dialog(ctx_, window_);
    dialog.exec();
}

ChosenFont QtPrintSetupHost::FromQFont(const QFont& font, int minSize, int maxSize) {
    ChosenFont f;
    f.name = FromQString(font.family());
    const double size = font.pointSizeF() > 0 ? font.pointSizeF() : minSize;
    f.size = std::clamp(size, static_cast<double>(minSize), static_cast<double>(maxSize));
    f.bold = font.bold();
    f.italic = font.italic();
    return f;
}

std::optional<ChosenFont> QtPrintSetupHost::ChoosePrinterFont(int minSize, int maxSize) {
    QFont start;
    start.setPointSizeF(
        std::clamp(start.pointSizeF(), static_cast<double>(minSize), static_cast<double>(maxSize)));
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, start, window_, QStringLiteral("Font"));
    if (!ok) return std::nullopt;
    return FromQFont(font, minSize, maxSize);
}

}  // namespace vorn
