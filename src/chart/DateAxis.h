#pragma once
// The date axis of a price chart: no scale of its own, but a mark under the
// chart at the first bar of every month (a tick, or on daily charts with the
// grid on a full-height line), the month's letter on daily charts, and at a
// new year a dashed marker with the year.
//
// The letters and years stand whole inside the picture and apart, as shown
// and as printed (the print gives them the recorded size in its own font):
// their font gets smaller (down to 4 points) while they would reach below the
// picture, and a text that would reach past its right edge, or start less
// than a blank after the end of the last one written, is left out.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Picture.h"

namespace vorn {

struct ChartDrawing;

class DateAxis {
public:
    // True when the date ("yyyymmdd") starts a month later, as text, than
    // the last one marked; the first bar of a chart always does.
    bool IsNewMonth(std::string_view date) const;

    // Marks the month of a bar dated `date` at x (the bars' loops call it
    // for each bar that starts a new month). True when it drew the new-year
    // marker. The second chart of a superimposed pair marks nothing.
    bool Mark(ChartDrawing& d, std::string_view date, std::int16_t x);

private:
    // Writes a letter or year at x under the chart unless it does not fit;
    // true when it was written.
    bool Write(ChartDrawing& d, std::int16_t x, const std::string& text);
    // The font of the date texts, worked out at the first one: the picture's
    // font, smaller while the texts would reach below the picture. None when
    // no size lets them stand inside it.
    void ChooseFont(ChartDrawing& d);

    std::string lastMonth_;  // "yyyymm"
    std::string lastYear_;   // "yyyy"
    std::int32_t lastTickColumn_ = 0;
    // Where the last text written ends, as shown or as printed (the further).
    double lastTextEnd_ = -std::numeric_limits<double>::infinity();
    bool fontChosen_ = false;
    std::optional<FontSpec> font_;
    FontSpec printFont_;  // the recorded size in the print's font, as measured here
};

}  // namespace vorn
