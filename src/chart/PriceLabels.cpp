/*
 * Lays out price labels by measuring each labelled step's ink box and stepping the font down until
 * the in-picture labels clear the left edge and each other, then decides per label whether it is
 * printed. The size search and the final pass share the boxes measured at the chosen size. The
 * picture's font changes only during the search and is set back to the chart font after it.
 */
#include "chart/PriceLabels.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace vorn {

TextBox InkBox(const IPicture& pic, const std::string& text, double left, double top,
               double width) {
    const TextRows rows = pic.TextInkRows(text);
    // A text that inks no rows gets width 0, and Overlaps never counts a zero-width box, so such a
    // text collides with nothing.
    return {left, top + rows.top, rows.bottom > rows.top ? width : 0, rows.bottom - rows.top};
}

PriceLabelLayout LayOutPriceLabels(IPicture& pic, const FontSpec& chartFont, double right,
                                   const std::vector<PriceLabel>& steps,
                                   const std::vector<TextBox>& others, LabelWidth widths) {
    PriceLabelLayout out;
    const double edge = pic.ScaleLeft(), top = pic.ScaleTop();
    // With a chart font of 8 the sizes tried run 8, 7.5 and so on down to 4; a chart font under
    // 4.5 is tried at its own size only.
    const double floor = std::min(4.0, chartFont.size);
    std::vector<TextBox> boxes(steps.size());
    // A smaller font brings no label down from above the top edge: such a
    // label is left out on its own, and only the left edge and the labels
    // next to each other decide the font.
    auto belowTop = [&](const TextBox& b) { return b.top >= top; };
    FontSpec font = chartFont;
    for (;; font.size -= 0.5) {
        const bool last = font.size - 0.5 < floor;
        if (font.size != chartFont.size) pic.SetFont(font);
        bool fits = true;
        const TextBox* below = nullptr;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (!steps[i].labelled) continue;
            const double measured = pic.TextWidth(steps[i].text);
            const double w = widths == LabelWidth::Whole ? CLng(measured) : measured;
            boxes[i] = InkBox(pic, steps[i].text, right - w, steps[i].y - 6, w);
            if (!belowTop(boxes[i])) continue;
            if (boxes[i].left < edge || (below && boxes[i].Overlaps(*below))) fits = false;
            below = &boxes[i];
        }
        if (fits || last) break;
    }
    if (font.size != chartFont.size) pic.SetFont(chartFont);
    out.font = font;
    out.shown.assign(steps.size(), false);
    out.left.assign(steps.size(), 0);
    const TextBox* below = nullptr;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i].labelled) continue;
        const TextBox& b = boxes[i];
        out.left[i] = b.left;
        bool shown = b.left >= edge && belowTop(b) && !(below && b.Overlaps(*below));
        // Other texts only drop labels here and play no part in the font choice; below moves only
        // to printed labels, so a dropped label lets the next one be compared with the last
        // printed one.
        for (const TextBox& o : others) shown = shown && !b.Overlaps(o);
        out.shown[i] = shown;
        if (shown) below = &b;
    }
    return out;
}

}  // namespace vorn
