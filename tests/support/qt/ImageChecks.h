#pragma once
// Checks of what a picture shows.

#include <QImage>

namespace vorn::test {

// The share of pixels of an image that differ from its top-left corner's.
inline double Drawn(const QImage& image) {
    const QRgb back = image.pixel(0, 0);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) drawn += image.pixel(x, y) != back;
    return static_cast<double>(drawn) / (image.width() * image.height());
}

}  // namespace vorn::test
