#include "chart/SwingLines.h"

#include <cmath>

#include "chart/BarSeries.h"
#include "chart/ChartDrawing.h"
#include "chart/ChartState.h"
#include "chart/DrawingRecord.h"
#include "datafiles/Records.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// The variable engine's two drawing steps.
struct VariableLine {
    VariableSwingState& st;
    SwingPen& pen;
    const SwingBar& bar;

    void Leg(std::int16_t y) {
        pen.Line(st.ColumnX, st.LineEndY, st.ColumnX, y, st.LineColour);
        st.LineEndY = y;
        st.RefHighY = bar.highY;
        st.RefLowY = bar.lowY;
    }
    // Drawn in the colour of the swing that ends.
    void Connector() {
        // Picture coordinates are 16-bit: a line that runs past them cannot be drawn.
        const std::int16_t next = CInt(st.ColumnX + 4);
        pen.Line(st.ColumnX, st.LineEndY, next, st.LineEndY, st.LineColour);
        st.ColumnX = next;
        st.CounterBars = 1;
    }
    void Reverse(std::int16_t direction, Colour colour, std::int16_t y) {
        Connector();
        st.SwingDirection = direction;
        st.LineColour = colour;
        Leg(y);
    }
};

// The bar after the reference sets the line's direction: falling unless
// the bar reaches a higher high and a higher low. The line starts at the
// reference's high (falling) or low (rising). True when rising.
bool FirstDirection(VariableSwingState& st, const VariableSwingSettings& set, const SwingBar& b) {
    const bool rising = !(b.highY >= st.RefHighY || b.lowY >= st.RefLowY);
    st.SwingDirection = rising ? 1 : 2;
    st.LineEndY = rising ? st.RefLowY : st.RefHighY;
    // The colour of the swing under way, for a reversal before any leg.
    st.LineColour = rising ? set.rising : set.falling;
    return rising;
}

// The bar against a swing: rising, a lower low than the reference; falling,
// a higher high. Extending it: the opposite.
struct Sides {
    bool extends, against;
    std::int16_t extendTo, reverseTo;
    Colour colour, reverseColour;
    std::int16_t reverseDirection;
};

Sides SidesOf(const VariableSwingState& st, const VariableSwingSettings& set, const SwingBar& b) {
    if (st.SwingDirection == 1)
        return {
            b.highY<st.RefHighY, b.lowY> st.RefLowY, b.highY, b.lowY, set.rising, set.falling, 2};
    return {
        b.lowY > st.RefLowY, b.highY < st.RefHighY, b.lowY, b.highY, set.falling, set.rising, 1};
}

void XDayStep(VariableSwingState& st, VariableLine& line, const VariableSwingSettings& set,
              const SwingBar& b) {
    if (st.SwingDirection == 0) {
        FirstDirection(st, set, b);
        ++st.CounterBars;
        return;
    }
    const double xLess1 = set.x - 1;
    const Sides s = SidesOf(st, set, b);
    if (s.extends) {
        st.CounterBars = 0;
        st.LineColour = s.colour;
        line.Leg(s.extendTo);
    } else if (s.against && (xLess1 <= 0 || (st.CounterBars != 0 && xLess1 == st.CounterBars))) {
        // The X-th bar against the swing reverses it (a one-day swing: every one).
        line.Reverse(s.reverseDirection, s.reverseColour, s.reverseTo);
    } else if (s.against && st.CounterBars == 0) {
        st.CounterBars = 1;
    } else if (s.against && xLess1 > st.CounterBars) {
        ++st.CounterBars;
    }
}

void XPointStep(VariableSwingState& st, VariableLine& line, const VariableSwingSettings& set,
                const SwingBar& b) {
    if (st.SwingDirection == 0) {
        st.ExtremePrice = FirstDirection(st, set, b) ? b.lowPrice : b.highPrice;
        return;
    }
    // X counts cents of a share and whole points of an index.
    const double divisor = RecordTypeOf(set.recType) == RecordType::Index ? 1 : 100;
    const float m = static_cast<float>(set.x / divisor);
    const bool rising = st.SwingDirection == 1;
    const Sides s = SidesOf(st, set, b);
    const float move = rising ? static_cast<float>(st.ExtremePrice - b.lowPrice)
                              : static_cast<float>(b.highPrice - st.ExtremePrice);
    if (s.extends) {
        st.LineColour = s.colour;
        line.Leg(s.extendTo);
        st.ExtremePrice = rising ? b.highPrice : b.lowPrice;
    } else if (move >= m && s.against) {
        line.Reverse(s.reverseDirection, s.reverseColour, s.reverseTo);
        st.ExtremePrice = rising ? b.lowPrice : b.highPrice;
    }
}

// The standard engine's drawing steps.
struct StandardLine {
    StandardSwingState& st;
    SwingPen& pen;
    const StandardSwingSettings& set;
    const SwingBar& bar;

    void Leg(std::int16_t y) {
        Stretch(y);
        st.RefHighY = bar.highY;
        st.RefLowY = bar.lowY;
    }
    // A leg that leaves the reference as it is.
    void Stretch(std::int16_t y) {
        pen.Line(st.ColumnX, st.LineEndY, st.ColumnX, y, st.LineColour);
        st.LineEndY = y;
    }
    // Drawn in the colour of the leg before it.
    void Connector() {
        const std::int16_t next = CInt(st.ColumnX + set.spacing);
        pen.Line(st.ColumnX, st.LineEndY, next, st.LineEndY, st.LineColour);
        st.ColumnX = next;
    }
    void ColourFor(bool up) { st.LineColour = up ? set.rising : set.falling; }
    // A connector, then a leg up or down to y.
    void Swing(bool up, std::int16_t y) {
        Connector();
        ColourFor(up);
        Leg(y);
    }
    // The same, the line then rising or falling.
    void Turn(bool up, std::int16_t y) {
        Connector();
        st.SwingDirection = up ? 1 : 2;
        ColourFor(up);
        Leg(y);
    }
    void Hold(std::int16_t direction) {
        st.HeldHighY = bar.highY;
        st.HeldLowY = bar.lowY;
        st.SwingDirection = direction;
    }
};

// State 1 or 2: a line rising or falling.
void StandardMove(StandardSwingState& st, StandardLine& line, std::int16_t H, std::int16_t L) {
    const bool rising = st.SwingDirection == 1;
    if (H < st.RefHighY && L <= st.RefLowY) {
        if (rising) {
            line.ColourFor(true);
            line.Leg(H);
        } else {
            line.Turn(true, H);
        }
    } else if (H >= st.RefHighY && L > st.RefLowY) {
        if (!rising) {
            line.ColourFor(false);
            line.Leg(L);
        } else {
            line.Turn(false, L);
        }
    } else if (H < st.RefHighY && L > st.RefLowY) {
        line.Hold(rising ? 4 : 5);  // an outside bar
    } else if (H != st.RefHighY && L != st.RefLowY) {
        line.Hold(rising ? 6 : 7);  // an inside bar
    }
}

// States 4 to 7: a held bar (OH, OL) resolves, or gives way to another.
void StandardHeld(StandardSwingState& st, StandardLine& line, std::int16_t H, std::int16_t L) {
    const std::int16_t OH = st.HeldHighY, OL = st.HeldLowY;
    const bool above = (H < OH) && (L < OL);
    const bool below = (H > OH) && (L > OL);
    const bool insideHeld = H > OH && L < OL, outsideHeld = H < OH && L > OL;
    const bool outsideRef = H < st.RefHighY && L > st.RefLowY;
    const bool insideRef =
        H >= st.RefHighY && L <= st.RefLowY && H != st.RefHighY && L != st.RefLowY;
    switch (st.SwingDirection) {
        case 4:  // outside bar held, the line was rising
            if (above) {
                // The held bar is drawn as a fall to its low before the new rise.
                line.Swing(false, OL);
                line.Turn(true, H);
            } else if (below) {
                // The rise is carried up to the held bar's high.
                line.ColourFor(true);
                line.Stretch(OH);
                line.Turn(false, L);
            } else if (insideHeld) {
                line.Swing(false, OL);
                line.Swing(true, OH);
                line.Hold(6);
            } else if (outsideRef) {
                line.Hold(4);
            }
            return;
        case 5:  // outside bar held, the line was falling
            if (below) {
                line.Swing(true, OH);
                line.Turn(false, L);
            } else if (above) {
                line.ColourFor(false);
                line.Stretch(OL);
                line.Turn(true, H);
            } else if (insideHeld) {
                // The fall goes on in the same column to the held bar's low.
                line.ColourFor(false);
                line.Leg(OL);
                line.Swing(true, OH);
                line.Hold(6);
            } else if (outsideRef) {
                // A bar engulfing the held one is held in its place, as after a rise.
                line.Hold(5);
            }
            return;
        case 6:  // inside bar held, the line counts as rising
            if (above) {
                line.Swing(false, OL);
                line.Turn(true, H);
            } else if (H > OH && L >= OL) {
                line.Turn(false, L);
            } else if (outsideHeld) {
                line.Swing(false, OL);
                line.Hold(5);
            } else if (insideRef) {
                line.Swing(false, OL);
                line.Hold(7);
            }
            return;
        case 7:  // inside bar held, the line counts as falling
            if (below) {
                line.Swing(true, OH);
                line.Turn(false, L);
            } else if (above) {
                line.Turn(true, H);
            } else if (outsideHeld) {
                line.Swing(true, OH);
                line.Hold(4);
            } else if (insideRef) {
                line.Swing(true, OH);
                line.Hold(6);
            }
            return;
        default:
            return;
    }
}

}  // namespace

void SwingPen::Line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, Colour c) {
    pic.Line(x1, y1, x2, y2, c);
    rec.Shape('H', x1, y1, x2, y2, c);
}

SwingMethod SwingMethodOf(std::string_view swingType) {
    if (swingType == "XDay") return SwingMethod::XDay;
    if (swingType == "XPoint" || swingType == "XPointAuto") return SwingMethod::XPoint;
    return SwingMethod::None;
}

void SwingStepVariable(VariableSwingState& st, SwingPen& pen, const VariableSwingSettings& set,
                       const SwingBar& b) {
    if (b.firstBar) {
        st.RefHighY = 0;
        st.RefLowY = 0;
        st.SwingPhase = SwingStage::Start;
        st.SwingStartX = b.swingLeftX;
    }
    if (b.index < 3) {
        // Bars 0 to 2 set the reference; bar 2 is it when bar 3 comes.
        st.RefHighY = b.highY;
        st.RefLowY = b.lowY;
        st.ColumnX = st.SwingStartX;
        st.CounterBars = 0;
        st.LineEndY = b.openY;
        return;
    }
    if (st.RefHighY == 0 || st.RefLowY == 0) {
        st.RefHighY = b.highY;
        st.RefLowY = b.lowY;
        return;
    }
    if (st.SwingPhase == SwingStage::Start) {
        st.SwingPhase = SwingStage::Ok;
        st.SwingDirection = 0;
        return;
    }
    VariableLine line{st, pen, b};
    if (set.method == SwingMethod::XDay)
        XDayStep(st, line, set, b);
    else if (set.method == SwingMethod::XPoint)
        XPointStep(st, line, set, b);
}

void SwingStepStandard(StandardSwingState& st, SwingPen& pen, const StandardSwingSettings& set,
                       const SwingBar& b) {
    if (b.firstBar) {
        st.RefHighY = 0;
        st.RefLowY = 0;
        st.SwingPhase = SwingStage::Start;
        st.SwingStartX = b.swingLeftX;
    }
    const std::int16_t H = b.highY, L = b.lowY;
    if (b.index < 3) {
        st.RefHighY = H;
        st.RefLowY = L;
        st.ColumnX = st.SwingStartX;
        return;
    }
    if (st.RefHighY == 0 || st.RefLowY == 0) {
        st.RefHighY = H;
        st.RefLowY = L;
        return;
    }
    StandardLine line{st, pen, set, b};
    if (st.SwingPhase == SwingStage::Start) {
        // The line waits for a bar that leaves the reference at both ends.
        if (H < st.RefHighY && L < st.RefLowY) {
            st.SwingPhase = SwingStage::Ok;
            st.SwingDirection = 1;
            line.ColourFor(true);
            pen.Line(st.ColumnX, L, st.ColumnX, H, st.LineColour);
            st.LineEndY = H;
        } else if (H > st.RefHighY && L > st.RefLowY) {
            st.SwingPhase = SwingStage::Ok;
            st.SwingDirection = 2;
            line.ColourFor(false);
            // Drawn downwards, recorded from the low up.
            pen.pic.Line(st.ColumnX, H, st.ColumnX, L, st.LineColour);
            pen.rec.Shape('H', st.ColumnX, L, st.ColumnX, H, st.LineColour);
            st.LineEndY = L;
        } else {
            return;
        }
        st.RefHighY = H;
        st.RefLowY = L;
        return;
    }
    if (st.SwingDirection == 1 || st.SwingDirection == 2)
        StandardMove(st, line, H, L);
    else
        StandardHeld(st, line, H, L);
}

std::string SwingHeading(std::string_view periodCode, std::string_view swingType, double swingX) {
    const std::string period = UCase(periodCode);
    std::string heading = period == "W"   ? "Weekly Swing "
                          : period == "M" ? "Monthly Swing "
                                          : "Daily Swing ";
    const std::string type = Trim(swingType);
    const std::string x = Trim(StrDouble(swingX));
    if (type == "XDay")
        heading += x + " - DAY";
    else if (type == "XPoint")
        heading += x + " - POINT";
    else if (type == "XPointAuto")
        heading += x + " - Point(Auto)";
    else
        heading += " -  Standard";
    return heading;
}

float AutoSwingPoints(const BarSeries& s, std::int16_t recType) {
    enum class Way { Up, Down, Waiting };
    bool started = false;
    Way way = Way::Up;
    float pH = 0, pL = 0;              // the stored high and low
    float outsideH = 0, outsideL = 0;  // the outside bar that interrupted a fall
    float extreme = 0, previous = 0;
    float sum = 0;
    std::int32_t count = 0;
    auto store = [&](const Bar& bar) {
        pH = bar.High;
        pL = bar.Low;
    };
    auto close = [&] {
        const float size = std::fabs(extreme - previous);
        if (size != 0) {
            sum += size;
            ++count;
            previous = extreme;
        }
    };
    for (int i = 0; i <= s.BarCount && i < static_cast<int>(s.Bars.size()); ++i) {
        const Bar& bar = s.Bars[static_cast<size_t>(i)];
        if (bar.High == 0 || bar.Low == 0 || bar.Open == 0) continue;
        const float H = bar.High, L = bar.Low;
        if (!started) {
            if (H > pH && L > pL) {
                way = Way::Up;
                extreme = previous = H;
            } else if (H < pH && L < pL) {
                way = Way::Down;
                extreme = previous = L;
            } else {
                continue;
            }
            store(bar);
            started = true;
            continue;
        }
        if (way == Way::Waiting) {
            if (L < outsideL && H < outsideH) {
                way = Way::Down;
                store(bar);
                extreme = L;
            } else if (L > outsideL && H > outsideH) {
                extreme = outsideL;
                close();
                way = Way::Up;
                store(bar);
                extreme = H;
            }
            continue;
        }
        if (H > pH && L > pL) {
            if (way == Way::Down) close();
            way = Way::Up;
            store(bar);
            extreme = H;
        } else if (way == Way::Up && H > pH && L <= pL) {
            store(bar);
            extreme = H;
        } else if (L < pL && H > pH) {
            outsideH = H;
            outsideL = L;
            store(bar);
            extreme = L;
            way = Way::Waiting;
        } else if (H < pH && L < pL) {
            if (way == Way::Up) close();
            way = Way::Down;
            store(bar);
            extreme = L;
        } else if (way == Way::Down && H >= pH && L < pL) {
            store(bar);
            extreme = L;
        }
    }
    if (count == 0) return 5;
    const float mean = sum / static_cast<float>(count);
    if (RecordTypeOf(recType) == RecordType::Share) return mean * 100.0f;
    if (RecordTypeOf(recType) == RecordType::Index) return mean;
    return 5;
}

void PrintSwingTitle(ChartDrawing& d, int bar, bool firstBar, std::int16_t highY, std::int16_t lowY,
                     std::int16_t openY, float& highPrice, float& lowPrice) {
    const std::string& swingType = d.in.swingType;
    const std::int16_t swingX = static_cast<std::int16_t>(d.swingStartX);
    if (firstBar) {
        const Colour text = d.ColourOf(27);
        d.pic.SetForeColour(text);
        d.pic.SetCurrentX(swingX);
        d.pic.SetCurrentY(d.chart.PriceTop + 4);
        if (Trim(swingType) == "XPointAuto") {
            d.out.swingX = Int(AutoSwingPoints(d.chart.Series, d.in.name.RecType));
            d.out.swingX = Int(d.out.swingX * 0.75);
        }
        const std::string heading = SwingHeading(d.in.periodCode, swingType, d.out.swingX);
        d.pic.Print(heading);
        // Recorded lower than drawn, as the printed heading has always stood.
        d.rec.Text('T', Trim(d.in.settings.cFontSize), swingX, d.chart.PriceTop + 12.0f,
                   heading, text);
    }
    SwingPen pen{d.pic, d.rec};
    SwingBar b{bar, swingX, firstBar, highY, lowY, openY, 0, 0};
    if (swingType == "NORM") {
        const StandardSwingSettings set{d.spacing, d.ColourOf(38), d.ColourOf(40)};
        SwingStepStandard(d.chart.StandardSwing, pen, set, b);
        return;
    }
    const Bar& prices = d.chart.Series.Bars.at(static_cast<size_t>(bar));
    highPrice = prices.High;
    lowPrice = prices.Low;
    b.highPrice = highPrice;
    b.lowPrice = lowPrice;
    const VariableSwingSettings set{SwingMethodOf(swingType), d.out.swingX, d.in.name.RecType,
                                    d.ColourOf(20), d.ColourOf(21)};
    SwingStepVariable(d.chart.VariableSwing, pen, set, b);
}

void SwingDriver::Step(ChartDrawing& d, int bar, bool firstBar, std::int16_t highY,
                       std::int16_t lowY, std::int16_t openY, float& highPrice, float& lowPrice) {
    PrintSwingTitle(d, bar, firstBar, highY, lowY, openY, highPrice, lowPrice);
}

}  // namespace vorn
