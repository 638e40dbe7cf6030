/*
 * Keeps the drawing state a real picture would and appends one PictureCall per call through
 * Record, which copies in the font, draw width, style and mode in force. The scale starts equal to
 * the pixel size, so a user unit is a pixel until SetScale. Text metrics are worked out in pixels
 * and converted by the ratio of scale to pixels. Print and the shapes move the current position as
 * a picture does, and the query methods filter the recorded list.
 */
#include "support/RecordingPicture.h"

namespace vorn::test {

RecordingPicture::RecordingPicture(int pixelWidth, int pixelHeight)
    : pixelWidth_(pixelWidth),
      pixelHeight_(pixelHeight),
      width_(pixelWidth),
      height_(pixelHeight) {}

PictureCall& RecordingPicture::Record(std::string op) {
    PictureCall c;
    c.op = std::move(op);
    c.font = font_;
    c.drawWidth = drawWidth_;
    c.drawStyle = drawStyle_;
    c.drawMode = drawMode_;
    calls.push_back(std::move(c));
    // The reference is to the list's last element and holds only until the next call is recorded.
    return calls.back();
}

std::vector<PictureCall> RecordingPicture::Calls(std::string_view op) const {
    std::vector<PictureCall> out;
    for (const auto& c : calls)
        if (c.op == op) out.push_back(c);
    return out;
}

std::vector<PictureCall> RecordingPicture::SinceCls() const {
    size_t start = 0;
    for (size_t i = 0; i < calls.size(); ++i)
        if (calls[i].op == "Cls") start = i + 1;
    return {calls.begin() + static_cast<std::ptrdiff_t>(start), calls.end()};
}

std::vector<PictureCall> RecordingPicture::SinceClear() const {
    size_t start = 0;
    for (size_t i = 0; i < calls.size(); ++i)
        if (calls[i].op == "Cls" || calls[i].op == "SetBackColour") start = i + 1;
    return {calls.begin() + static_cast<std::ptrdiff_t>(start), calls.end()};
}

std::vector<std::string> RecordingPicture::Texts() const {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.op == "Print") out.push_back(c.text);
    return out;
}

void RecordingPicture::SetScale(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    auto& c = Record("SetScale");
    c.x1 = left;
    c.y1 = top;
    c.x2 = width;
    c.y2 = height;
}

void RecordingPicture::Cls() {
    Record("Cls").colour = back_;
    curX_ = left_;
    curY_ = top_;
}

void RecordingPicture::SetBackColour(Colour c) {
    back_ = c;
    Record("SetBackColour").colour = c;
}

void RecordingPicture::SetForeColour(Colour c) {
    fore_ = c;
    Record("SetForeColour").colour = c;
}

void RecordingPicture::SetDrawWidth(int pixels) {
    drawWidth_ = pixels;
    Record("SetDrawWidth").x1 = pixels;
}

void RecordingPicture::SetDrawStyle(DrawStyle s) {
    drawStyle_ = s;
    // The new style reaches the record through the state that Record copies, not through a field
    // of its own.
    Record("SetDrawStyle");
}

void RecordingPicture::SetDrawMode(DrawMode m) {
    drawMode_ = m;
    Record("SetDrawMode");
}

void RecordingPicture::SetFont(const FontSpec& f) {
    font_ = f;
    Record("SetFont");
}

void RecordingPicture::SetCurrentX(double x) {
    curX_ = x;
    Record("SetCurrentX").x1 = x;
}

void RecordingPicture::SetCurrentY(double y) {
    curY_ = y;
    Record("SetCurrentY").x1 = y;
}

void RecordingPicture::Print(const std::string& text) {
    auto& c = Record("Print");
    c.x1 = curX_;
    c.y1 = curY_;
    c.colour = fore_;
    c.text = text;
    // On to the start of the next line.
    curX_ = left_;
    curY_ += TextHeight(text);
}

double RecordingPicture::TextWidth(const std::string& text) const {
    // For example, "ABC" at 8.25 points is 18 pixels, which is 18 units on the default 600 pixel
    // scale; a zero pixel width leaves the width in pixels.
    const double pixels = 6.0 * static_cast<double>(text.size()) * font_.size / 8.25;
    return pixelWidth_ > 0 ? pixels * width_ / pixelWidth_ : pixels;
}

double RecordingPicture::TextHeight(const std::string&) const {
    // The height is the same for every text: 12 pixels at 8.25 points and 24 at 16.5.
    const double pixels = 12.0 * font_.size / 8.25;
    return pixelHeight_ > 0 ? pixels * height_ / pixelHeight_ : pixels;
}

TextRows RecordingPicture::TextInkRows(const std::string& text) const {
    // An empty or all-blank text has no ink rows.
    if (text.find_first_not_of(' ') == std::string::npos) return {};
    const double line = TextHeight(text);
    return {line * 2 / 12, line * 10 / 12};
}

void RecordingPicture::RecordShape(const char* kind, double x1, double y1, double x2, double y2,
                                   Colour col) {
    auto& c = Record(kind);
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.colour = col;
    // The current position ends at the second point, as after drawing.
    curX_ = x2;
    curY_ = y2;
}

void RecordingPicture::Line(double x1, double y1, double x2, double y2, Colour col) {
    RecordShape("Line", x1, y1, x2, y2, col);
}

void RecordingPicture::Box(double x1, double y1, double x2, double y2, Colour col) {
    RecordShape("Box", x1, y1, x2, y2, col);
}

void RecordingPicture::FillBox(double x1, double y1, double x2, double y2, Colour col) {
    RecordShape("FillBox", x1, y1, x2, y2, col);
}

void RecordingPicture::PSet(double x, double y, Colour col) {
    auto& c = Record("PSet");
    c.x1 = x;
    c.y1 = y;
    c.colour = col;
    curX_ = x;
    curY_ = y;
}

void RecordingPicture::SetOrientation(Orientation o) {
    orientation_ = o;
    // The orientation is recorded as its number in x1.
    Record("SetOrientation").x1 = static_cast<double>(o);
}

void RecordingPicture::NewPage() {
    Record("NewPage");
}
void RecordingPicture::EndDoc() {
    Record("EndDoc");
}
void RecordingPicture::KillDoc() {
    Record("KillDoc");
}

}  // namespace vorn::test
