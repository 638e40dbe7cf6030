#pragma once
// The price labels left of a chart's frame, right-aligned against their
// ticks: one rule for every chart type, so that they stand whole inside the
// picture and apart from each other at every chart font size.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Picture.h"

namespace vorn {

// A text's box on the picture: its left and top edges, width and height.
struct TextBox {
    double left = 0, top = 0, width = 0, height = 0;
    // Both texts stand in some of the same rows.
    bool SharesRows(const TextBox& o) const {
        return top < o.top + o.height && o.top < top + height;
    }
    bool Overlaps(const TextBox& o) const {
        return width > 0 && o.width > 0 && left < o.left + o.width && o.left < left + width &&
               SharesRows(o);
    }
};

// The box of the ink of `text` printed with its top-left corner at (left,
// top) in the picture's font: its advance across, the rows it inks down.
TextBox InkBox(const IPicture& pic, const std::string& text, double left, double top,
               double width);

// One step of a price scale: the y of its tick and its label, when it has one
// (printed 6 units above the tick).
struct PriceLabel {
    std::int32_t y = 0;
    bool labelled = false;
    std::string text;
};

// How a label's width is taken for right-aligning it: rounded to a whole
// unit, or as measured.
enum class LabelWidth { Whole, AsMeasured };

// Where the price labels go: their font and, by step, whether a label is
// printed and its left edge.
struct PriceLabelLayout {
    FontSpec font;
    std::vector<bool> shown;
    std::vector<double> left;
};

// Fits the price labels, right-aligned at `right`, into the room left of the
// frame: while a label would reach past the picture's left edge or run into
// the label next to it, the labels get a smaller font (half a point at a
// time, down to 4 points); a label that still does not fit then, that stands
// above the picture's top edge, or that runs into one of the other texts
// printed there (`others`), is left out. Labels
// that fit as they are stay in `chartFont`, the font the picture holds, which
// it keeps.
PriceLabelLayout LayOutPriceLabels(IPicture& pic, const FontSpec& chartFont, double right,
                                   const std::vector<PriceLabel>& steps,
                                   const std::vector<TextBox>& others, LabelWidth widths);

}  // namespace vorn
