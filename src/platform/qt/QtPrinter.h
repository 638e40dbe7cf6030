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
#include <QString>
#include <memory>

#include "platform/qt/PainterSurface.h"

namespace vorn {

class QtPrinter : public PainterSurface<IPrinter> {
public:
    // The system's default printer at its high resolution.
    QtPrinter();
    // Prints on a printer the caller set up (a print dialog's choice); not owned.
    explicit QtPrinter(QPrinter& printer);
    // Prints into a PDF file on A4 at 600 dpi.
    static std::unique_ptr<QtPrinter> ToPdf(const QString& fileName);
    // The printer the page set-ups measure: the system's default printer,
    // or, on a system without any printer, the PDF printer of ToPdf (which
    // never starts a document here). A default printer that cannot be used
    // throws VbError 482.
    static std::unique_ptr<QtPrinter> ForSetup();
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
    double PaperWidthTwips() const override;
    double PaperHeightTwips() const override;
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

// Where a print command's documents go: the system's default printer, or,
// on a system without any printer, PDF files. The file is asked for once
// (Qt's file dialog over `over`, starting at `suggestedFile` in the home
// folder); a further document of the same command goes beside it as
// "<name> (2).pdf", "<name> (3).pdf", ...
class PrinterOrPdf {
public:
    PrinterOrPdf(QWidget* over, QString suggestedFile);
    // The printer for document `n` (from 1); nothing when the user gave up
    // choosing a file.
    std::unique_ptr<QtPrinter> ForDocument(int n);
    // The file of document n of a PDF run named `first`.
    static QString DocumentFile(const QString& first, int n);

private:
    QWidget* over_;
    QString suggested_;
    QString file_;
    bool asked_ = false;
};

// The printers of one print command's copies, from one PrinterOrPdf: a PDF
// file is asked for once, at the first copy.
PrinterForCopy PrintersOrPdf(QWidget* over, const QString& suggestedFile);

}  // namespace vorn
