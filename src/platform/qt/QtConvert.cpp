/*
 * Converts text between Windows-1252 and QString by way of UTF-8, and twips to and from screen
 * pixels by the primary screen's logical dpi, falling back to 96 dpi when there is no screen.
 */
#include "platform/qt/QtConvert.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "platform/Text.h"

namespace vorn {

QString ToQString(std::string_view cp1252) {
    const std::string utf8 = Cp1252ToUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQString(const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    return Utf8ToCp1252(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

namespace {
// Only a QGuiApplication has screens; under a plain QCoreApplication, or with no application at
// all, this gives null and the callers take 96 dpi.
QScreen* Screen() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::primaryScreen()
               : nullptr;
}
// Rounds half up and clamps to ±1e9 so the int cast cannot overflow; at 15 twips a pixel, 22 twips
// give floor(1.47 + 0.5) = 1 and -7.5 twips give floor(-0.5 + 0.5) = 0.
int ToPixels(double twips, double perPixel) {
    const double px = std::floor(twips / perPixel + 0.5);
    if (!(px > -1e9)) return -1000000000;  // also NaN
    if (px > 1e9) return 1000000000;
    return static_cast<int>(px);
}
}  // namespace

double LogicalDpiX() {
    QScreen* s = Screen();
    return s && s->logicalDotsPerInchX() > 0 ? s->logicalDotsPerInchX() : 96.0;
}

double LogicalDpiY() {
    QScreen* s = Screen();
    return s && s->logicalDotsPerInchY() > 0 ? s->logicalDotsPerInchY() : 96.0;
}

double TwipsPerPixelX() {
    return 1440.0 / LogicalDpiX();
}
double TwipsPerPixelY() {
    return 1440.0 / LogicalDpiY();
}

int TwipsToPixelsX(double twips) {
    return ToPixels(twips, TwipsPerPixelX());
}
int TwipsToPixelsY(double twips) {
    return ToPixels(twips, TwipsPerPixelY());
}
double PixelsToTwipsX(double pixels) {
    return pixels * TwipsPerPixelX();
}
double PixelsToTwipsY(double pixels) {
    return pixels * TwipsPerPixelY();
}

}  // namespace vorn
