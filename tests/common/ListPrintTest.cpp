// The one print command of the lists: rows from the selection, copies, and
// what a failing printer leaves: the document ended and a message.
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/ListReport.h"
#include "platform/Errors.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

using test::RecordingPicture;

// A printer that fails at its n-th text or at its first new page, and leaves
// what it recorded to the test when it goes.
class FailingPrinter : public RecordingPicture {
public:
    FailingPrinter(std::vector<RecordingPicture>& docs, int failAtPrint, bool failAtNewPage)
        : docs_(docs), failAtPrint_(failAtPrint), failAtNewPage_(failAtNewPage) {}
    ~FailingPrinter() override { docs_.emplace_back().calls = calls; }
    void Print(const std::string& text) override {
        if (failAtPrint_ > 0 && --failAtPrint_ == 0) throw VbError(err::PrinterError);
        RecordingPicture::Print(text);
    }
    void NewPage() override {
        if (failAtNewPage_) throw VbError(err::DiskFull);
        RecordingPicture::NewPage();
    }

private:
    std::vector<RecordingPicture>& docs_;
    int failAtPrint_;
    bool failAtNewPage_;
};

struct ListPrintTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    std::vector<RecordingPicture> docs;
    std::vector<std::string> printed;  // the rows each copy printed

    // A print of rows "R1".."R<count>", two rows a page, on document of its
    // own per copy.
    GridPrint Print(int count, int selFirst, int selLast, FailedDocument onFailure) {
        GridPrint p;
        p.caption = "Test List";
        p.grid = GridRows{count, selFirst, selLast};
        p.take = [this](int first, int last) {
            for (int r = first; r <= last; ++r) printed.push_back("R" + std::to_string(r));
        };
        p.printCopy = [this, onFailure](IPrinter& printer) {
            PrintDocument document(printer, onFailure);
            BeginListDocument(ctx.chartsettings, printer);
            for (size_t i = 0; i < printed.size(); ++i) {
                if (i > 0 && i % 2 == 0) printer.NewPage();
                PrintAt(printer, 0, 0, printed[i]);
            }
            document.Finish();
        };
        return p;
    }
    PrinterForCopy Printers(int failAtPrint = 0, bool failAtNewPage = false) {
        return [=, this](int) -> std::unique_ptr<IPrinter> {
            return std::make_unique<FailingPrinter>(docs, failAtPrint, failAtNewPage);
        };
    }
};

TEST_F(ListPrintTest, RowsOfTheSelectionOrAllAndEachCopyItsOwnDocument) {
    ctx.chartsettings.Orient = 0;
    ctx.shell.PrintCopies = 2.5;  // halves to even
    PrintGridSelection(ctx, Print(5, 2, 3, FailedDocument::Abandoned), Printers());
    EXPECT_EQ(ctx.shell.PrintRange, 1);
    EXPECT_EQ(ctx.chartsettings.Orient, 1);
    EXPECT_EQ(printed, (std::vector<std::string>{"R2", "R3"}));
    ASSERT_EQ(docs.size(), 2u);
    for (const RecordingPicture& d : docs) {
        EXPECT_EQ(d.Texts(), (std::vector<std::string>{"R2", "R3"}));
        EXPECT_EQ(d.Calls("EndDoc").size(), 1u);
    }
    EXPECT_TRUE(t.messages.shown.empty());

    // One row selected: every row.
    printed.clear();
    docs.clear();
    ctx.shell.PrintCopies = 1;
    PrintGridSelection(ctx, Print(3, 2, 2, FailedDocument::Abandoned), Printers());
    EXPECT_EQ(ctx.shell.PrintRange, 0);
    EXPECT_EQ(printed, (std::vector<std::string>{"R1", "R2", "R3"}));
    EXPECT_EQ(docs.size(), 1u);
}

TEST_F(ListPrintTest, AFailingPrinterEndsTheDocumentAndSaysSo) {
    struct Case {
        const char* what;
        int failAtPrint;
        bool failAtNewPage;
        FailedDocument onFailure;
        const char* ending;  // the call that ended the document
        const char* message;
    };
    const Case cases[] = {
        {"first text, abandoned", 1, false, FailedDocument::Abandoned, "KillDoc",
         "The list could not be printed: Printer error"},
        {"third text, kept", 3, false, FailedDocument::KeptAsPrinted, "EndDoc",
         "The list could not be printed: Printer error"},
        {"new page, kept", 0, true, FailedDocument::KeptAsPrinted, "EndDoc",
         "The list could not be printed: Disk full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        docs.clear();
        printed.clear();
        t.messages.shown.clear();
        ctx.shell.PrintCopies = 2;
        PrintGridSelection(ctx, Print(4, 0, 0, c.onFailure),
                           Printers(c.failAtPrint, c.failAtNewPage));
        ASSERT_EQ(docs.size(), 1u);  // the first copy failed: no second
        const RecordingPicture& d = docs[0];
        ASSERT_FALSE(d.calls.empty());
        EXPECT_EQ(d.calls.back().op, c.ending);
        EXPECT_EQ(d.Calls("EndDoc").size() + d.Calls("KillDoc").size(), 1u);
        ASSERT_EQ(t.messages.shown.size(), 1u);
        EXPECT_EQ(t.messages.shown[0].text, c.message);
        EXPECT_EQ(t.messages.shown[0].title, "Test List");
    }

    // A printer that cannot be had says so too; the program's end passes.
    t.messages.shown.clear();
    PrintGridSelection(ctx, Print(1, 0, 0, FailedDocument::Abandoned),
                       [](int) -> std::unique_ptr<IPrinter> { throw VbError(err::PrinterError); });
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_THROW(PrintGridSelection(ctx, Print(1, 0, 0, FailedDocument::Abandoned),
                                    [](int) -> std::unique_ptr<IPrinter> { throw EndProgram(); }),
                 EndProgram);
}

TEST_F(ListPrintTest, AFailureWhileEndingAFailedDocumentIsNotTheOneReported) {
    struct Refusing : RecordingPicture {
        void Print(const std::string&) override { throw VbError(err::PrinterError); }
        void KillDoc() override { throw VbError(err::DeviceIOError); }
    } printer;
    EXPECT_FALSE(RunPrint(ctx, "Test List", [&] {
        PrintDocument document(printer, FailedDocument::Abandoned);
        printer.Print("x");
        document.Finish();
    }));
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, "The list could not be printed: Printer error");
}

TEST_F(ListPrintTest, TextIsKeptWithinThePrintableAreasRightEdge) {
    // 15 twips a pixel; at 8.25 points a character is 90 twips wide.
    RecordingPicture p(768, 1056);
    p.SetScale(-500, -720, 11520, 15840);
    p.SetFont(FontSpec{"Arial", 8.25, false, false});
    struct Case {
        double x;
        std::string text;
        double printedAt;
    };
    const Case cases[] = {
        {100, "ABC", 100},            // room enough
        {10800, "ABC", 11020 - 270},  // ends at the right edge, 11020
        {10930, "ABCDEFGHIJ", 11020 - 900},
        {0, std::string(200, 'W'), -500},  // wider than the page: from its left edge
    };
    for (const Case& c : cases) {
        p.Forget();
        PrintAt(p, c.x, 42, c.text);
        const auto prints = p.Calls("Print");
        ASSERT_EQ(prints.size(), 1u);
        EXPECT_DOUBLE_EQ(prints[0].x1, c.printedAt) << c.text;
        EXPECT_DOUBLE_EQ(prints[0].y1, 42);
    }
}

}  // namespace
}  // namespace vorn
