#pragma once
// The printer: the picture's drawing calls on a QPrinter, plus orientation,
// page size, new page and end of document. The default scale is twips over
// the printable area with the origin at its top-left corner; a scale origin
// (margins) is set with SetScale. Pen widths are device pixels.
//
// The document starts with the first drawing call (or NewPage) and is
// finished by EndDoc; KillDoc abandons it. A file printed to PDF uses 600 dpi,
// so a chart has the same printed size on every machine.

#include <QPrinter>
#include <memory>

#include "platform/qt/PainterSurface.h"

namespace vorn {

class QtPrinter : public PainterSurface<IPrinter> {
public:
    // The system's default printer at its high resolution.
    QtPrinter();
    // Prints on a printer the caller set up (a print dialog's choice); not owned.
    explicit QtPrinter(QPrinter& printer);
    // Prints into a PDF file at 600 dpi.
    static std::unique_ptr<QtPrinter> ToPdf(const QString& fileName);
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    // The QPrinter, for page size, printer name and the print dialog; set
    // these before the first drawing call.
    QPrinter& Device() { return *printer_; }

    // The printable area in device pixels.
    int PixelWidth() const override;
    int PixelHeight() const override;

    void SetOrientation(Orientation o) override;
    Orientation GetOrientation() const override;
    double PageWidthTwips() const override;
    double PageHeightTwips() const override;
    double TwipsPerPixelX() const override;
    double TwipsPerPixelY() const override;
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() override;

    // True while a document is open.
    bool Printing() const { return painter_ != nullptr; }

protected:
    QPainter& Painter() override;
    const QPaintDevice& MetricDevice() const override { return *printer_; }
    double DefaultTwipsPerPixelX() const override { return TwipsPerPixelX(); }
    double DefaultTwipsPerPixelY() const override { return TwipsPerPixelY(); }

private:
    std::unique_ptr<QPrinter> owned_;
    QPrinter* printer_;
    std::unique_ptr<QPainter> painter_;
};

}  // namespace vorn
