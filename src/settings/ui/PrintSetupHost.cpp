/*
 * Qt side of the print set-up: ShowPrintDialog runs PrintVorn modally over the window. ChooseFont
 * opens QFontDialog on the font StartFont builds and turns the result into a ChosenFont with
 * FromQFont. ChoosePrinterFont only fills a FontChoice with the title "Font" and the limits and
 * passes it to ChooseFont. The choice's printerFonts flag decides both the scalable-only dialog
 * option and whether the size limits are applied.
 */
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
    // A font with no point size (pointSizeF gives -1 for a pixel-sized font) takes minSize, or 8
    // when minSize is not positive.
    const double size = font.pointSizeF() > 0 ? font.pointSizeF() : (minSize > 0 ? minSize : 8);
    // A maxSize of 0 or less means no limits; otherwise, for example, size 30 with limits 8..24
    // gives 24. std::clamp needs minSize <= maxSize here.
    f.size = maxSize <= 0
                 ? size
                 : std::clamp(size, static_cast<double>(minSize), static_cast<double>(maxSize));
    f.bold = font.bold();
    f.italic = font.italic();
    return f;
}

std::optional<ChosenFont> QtPrintSetupHost::ChoosePrinterFont(int minSize, int maxSize) {
    FontChoice choice;
    choice.title = "Font";
    choice.minSize = minSize;
    choice.maxSize = maxSize;
    return ChooseFont(choice);
}

QFont QtPrintSetupHost::StartFont(const FontChoice& choice) {
    QFont start;
    if (choice.start) {
        if (!choice.start->name.empty()) start.setFamily(ToQString(choice.start->name));
        if (choice.start->size > 0) start.setPointSizeF(choice.start->size);
        start.setBold(choice.start->bold);
        start.setItalic(choice.start->italic);
    }
    // For printer fonts the start size is held to the limits before the dialog shows it, e.g. a 12
    // pt start with limits 14..20 opens at 14.
    if (choice.printerFonts)
        start.setPointSizeF(std::clamp(start.pointSizeF(), static_cast<double>(choice.minSize),
                                       static_cast<double>(choice.maxSize)));
    return start;
}

std::optional<ChosenFont> QtPrintSetupHost::ChooseFont(const FontChoice& choice) {
    const QFontDialog::FontDialogOptions options =
        choice.printerFonts ? QFontDialog::ScalableFonts : QFontDialog::FontDialogOptions();
    bool ok = false;
    const QFont font =
        QFontDialog::getFont(&ok, StartFont(choice), window_, ToQString(choice.title), options);
    // Cancel gives no font.
    if (!ok) return std::nullopt;
    // Only printer fonts are limited; other choices pass 0, 0 so FromQFont keeps the chosen size
    // as it is.
    return choice.printerFonts ? FromQFont(font, choice.minSize, choice.maxSize)
                               : FromQFont(font, 0, 0);
}

}  // namespace vorn
