#pragma once
// Conversions at the edge between the program and Qt: Windows-1252 text to
// and from QString, and twips to and from screen pixels (15 twips are one
// pixel at 96 dpi; the screen's logical dpi decides).

#include <QString>
#include <string>
#include <string_view>

namespace vorn {

QString ToQString(std::string_view cp1252);
// Characters with no Windows-1252 form become '?'.
std::string FromQString(const QString& s);

// The primary screen's logical dpi (96 when there is no screen).
double LogicalDpiX();
double LogicalDpiY();

// Twips per screen pixel: 1440 / logical dpi.
double TwipsPerPixelX();
double TwipsPerPixelY();

// Rounded to the nearest pixel.
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(double pixels);
double PixelsToTwipsY(double pixels);

}  // namespace vorn
