/*
 * Prints through PainterSurface onto a QPrinter that is either owned (the default printer or a PDF
 * printer) or lent by the caller, reached in both cases through printer_. The document opens
 * lazily when Painter first begins a QPainter on the printer, and EndDoc or KillDoc closes it; the
 * destructor finishes one still open. PrinterOrPdf takes the default printer for each document
 * when any printer is installed and otherwise PDF files from one name asked once, and
 * PrintersOrPdf shares one PrinterOrPdf among a command's copies.
 */
#include "platform/qt/QtPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrinterInfo>

#include "platform/Errors.h"

namespace vorn {

namespace {
constexpr int kPdfDpi = 600;
}  // namespace

QtPrinter::QtPrinter()
    : owned_(std::make_unique<QPrinter>(QPrinter::HighResolution)), printer_(owned_.get()) {}

// printer_ points at the caller's QPrinter, which must outlive this object; owned_ stays empty.
QtPrinter::QtPrinter(QPrinter& printer) : printer_(&printer) {}

namespace {
// A printer of PDF files on A4 at 600 dpi, with no file yet (naming none
// later would turn it back into the native format).
std::unique_ptr<QtPrinter> PdfPrinter() {
    auto p = std::make_unique<QtPrinter>();
    p->Device().setOutputFormat(QPrinter::PdfFormat);
    p->Device().setResolution(kPdfDpi);
    p->Device().setPageSize(QPageSize(QPageSize::A4));
    return p;
}
}  // namespace

std::unique_ptr<QtPrinter> QtPrinter::ToPdf(const QString& fileName) {
    auto p = PdfPrinter();
    p->Device().setOutputFileName(fileName);
    return p;
}

std::unique_ptr<QtPrinter> QtPrinter::ForSetup() {
    if (QPrinterInfo::availablePrinterNames().isEmpty()) return PdfPrinter();
    auto p = std::make_unique<QtPrinter>();
    if (!p->Device().isValid()) throw VbError(err::PrinterError);
    return p;
}

QtPrinter::~QtPrinter() {
    // A document left open is finished, as the old printer did at the end.
    if (painter_) painter_->end();
}

int QtPrinter::PixelWidth() const {
    return printer_->width();
}
int QtPrinter::PixelHeight() const {
    return printer_->height();
}

void QtPrinter::SetOrientation(Orientation o) {
    printer_->setPageOrientation(o == Orientation::Landscape ? QPageLayout::Landscape
                                                             : QPageLayout::Portrait);
}

IPrinter::Orientation QtPrinter::GetOrientation() const {
    return printer_->pageLayout().orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                          : Orientation::Portrait;
}

double QtPrinter::TwipsPerPixelX() const {
    // Both axes use the one resolution; at the PDF's 600 dpi a pixel is 1440 / 600 = 2.4 twips.
    return 1440.0 / printer_->resolution();
}
double QtPrinter::TwipsPerPixelY() const {
    return 1440.0 / printer_->resolution();
}
double QtPrinter::PageWidthTwips() const {
    return PixelWidth() * TwipsPerPixelX();
}
double QtPrinter::PageHeightTwips() const {
    return PixelHeight() * TwipsPerPixelY();
}
double QtPrinter::PaperWidthTwips() const {
    // The paper is the page layout's full rectangle, while the page size uses width() and
    // height(), the printable area.
    return printer_->pageLayout().fullRectPixels(printer_->resolution()).width() * TwipsPerPixelX();
}
double QtPrinter::PaperHeightTwips() const {
    return printer_->pageLayout().fullRectPixels(printer_->resolution()).height() *
           TwipsPerPixelY();
}

QPainter& QtPrinter::Painter() {
    if (!painter_) {
        auto p = std::make_unique<QPainter>();
        // painter_ is set only after begin succeeds, so a failed start leaves Printing() false and
        // the next call tries again.
        if (!p->begin(printer_)) throw VbError(err::PrinterError);
        p->setRenderHint(QPainter::Antialiasing, false);
        painter_ = std::move(p);
    }
    return *painter_;
}

void QtPrinter::NewPage() {
    // Begins the document first, so a NewPage before any drawing opens it and then adds a page.
    Painter();
    if (!printer_->newPage()) throw VbError(err::PrinterError);
    HomePosition();
}

void QtPrinter::EndDoc() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
    HomePosition();
}

void QtPrinter::KillDoc() {
    if (painter_) {
        // Aborting before end discards the job rather than finishing it.
        printer_->abort();
        painter_->end();
        painter_.reset();
        // A PDF file of an abandoned document is not left behind.
        if (printer_->outputFormat() == QPrinter::PdfFormat &&
            !printer_->outputFileName().isEmpty())
            QFile::remove(printer_->outputFileName());
    }
    HomePosition();
}

PrinterOrPdf::PrinterOrPdf(QWidget* over, QString suggestedFile)
    : over_(over), suggested_(std::move(suggestedFile)) {}

QString PrinterOrPdf::DocumentFile(const QString& first, int n) {
    // "out/chart.pdf" as document 3 gives "out/chart (3).pdf", and without a suffix "out/chart
    // (3)"; completeBaseName keeps inner dots, so "a.b.pdf" gives "a.b (3).pdf".
    if (n <= 1) return first;
    const QFileInfo info(first);
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(" (%1)").arg(n) + suffix);
}

std::unique_ptr<QtPrinter> PrinterOrPdf::ForDocument(int n) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) return std::make_unique<QtPrinter>();
    if (!asked_) {
        asked_ = true;
        file_ = QFileDialog::getSaveFileName(over_, QStringLiteral("Print to PDF file"),
                                             QDir::home().filePath(suggested_),
                                             QStringLiteral("PDF files (*.pdf)"));
    }
    // After a cancelled dialog file_ stays empty and asked_ true, so this and every later document
    // of the command get nothing without asking again.
    if (file_.isEmpty()) return nullptr;
    return QtPrinter::ToPdf(DocumentFile(file_, n));
}

PrinterForCopy PrintersOrPdf(QWidget* over, const QString& suggestedFile) {
    // The copies of the returned function share this one chooser through the shared pointer, so
    // the file is asked for once across all copies.
    auto choice = std::make_shared<PrinterOrPdf>(over, suggestedFile);
    return [choice](int copy) -> std::unique_ptr<IPrinter> { return choice->ForDocument(copy); };
}

}  // namespace vorn
