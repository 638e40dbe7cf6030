#pragma once
// The kind windows of a manual adjustment: bonus issue `AdjustB`, share
// split `AdjustSS`, cash issue `AdjustC`, call `AdjustCC` and dividend
// `AdjustD`. Each takes the terms and the date of one event, finds its record
// through the picker and hands the factor and description on.

#include <QWidget>
#include <optional>
#include <string>

#include "adjust/ui/AdjustLinks.h"
#include "platform/Fixed4.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QGridLayout;

namespace vorn {

struct Context;

class AdjustKindWindow : public QWidget {
    Q_OBJECT
public:
    QPushButton* Command3;  // "OK": the date step
    QPushButton* Command1;  // "Adjust Data"
    QPushButton* Command2;  // "Close"

    // The kind ("B", "SS", "C", "CC", "D").
    const std::string& Kind() const { return kind_; }
    virtual QLineEdit* DateBox() const = 0;
    // True for the kinds whose date box shows the picker's chosen date.
    bool TakesPickedDate() const { return kind_ == "B" || kind_ == "C"; }

    void Command3_Click();
    void Command1_Click();
    void Command2_Click();

protected:
    AdjustKindWindow(Context& ctx, IAdjustWindows& windows, std::string kind, const QString& title,
                     const QString& objectName);
    // Lays out the boxes (with captions) in a column, the buttons at the
    // right, the result line below and the instruction panel above.
    void Arrange(QLabel* panel, const std::vector<std::pair<QWidget*, QWidget*>>& rows,
                 QLabel* result);
    // Makes an entry box that moves on with Enter and reports being left.
    QLineEdit* Box(const char* name);
    QLabel* Caption(const char* name, const QString& text);
    QLabel* Panel(const char* name, const QStringList& lines);

    // Window-specific steps.
    virtual void BoxLeft(QLineEdit* box) = 0;
    virtual bool DateStepCheck() = 0;
    virtual bool AdjustCheck() = 0;
    virtual std::optional<float> Factor(float close) const = 0;
    virtual std::string Desc() const = 0;
    virtual QLabel* ResultLine() const = 0;

    // Helpers of the steps.
    static double ValueOf(const QLineEdit* box);
    static bool Blank(const QLineEdit* box);
    void NumericWarning(const QLineEdit* box);
    void Incomplete(const char* text = "Data incomplete");

    Context& ctx_;
    IAdjustWindows& windows_;
    ManualAdjustState& st_;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A closing window leaves its boxes without checking them.
    void closeEvent(QCloseEvent* event) override;

private:
    std::string kind_;
    bool leaving_ = false;  // a leave handler runs: its message boxes start no other
};

// Bonus issue and share split: two ratio terms and the date.
class AdjustRatioWindow : public AdjustKindWindow {
    Q_OBJECT
public:
    QLineEdit* Text1;  // a
    QLineEdit* Text2;  // b
    QLineEdit* Text4;  // date
    QLabel* Result;    // Label2 (bonus) or Label4 (split)
    QLineEdit* DateBox() const override { return Text4; }

protected:
    AdjustRatioWindow(Context& ctx, IAdjustWindows& windows, bool bonus);
    void BoxLeft(QLineEdit* box) override;
    bool DateStepCheck() override;
    bool AdjustCheck() override;
    std::optional<float> Factor(float close) const override;
    std::string Desc() const override;
    QLabel* ResultLine() const override { return Result; }

private:
    bool bonus_;
};

class AdjustB : public AdjustRatioWindow {
    Q_OBJECT
public:
    AdjustB(Context& ctx, IAdjustWindows& windows) : AdjustRatioWindow(ctx, windows, true) {}
};

class AdjustSS : public AdjustRatioWindow {
    Q_OBJECT
public:
    AdjustSS(Context& ctx, IAdjustWindows& windows) : AdjustRatioWindow(ctx, windows, false) {}
};

// Cash issue: the ratio, the cost of a new share and the date.
class AdjustC : public AdjustKindWindow {
    Q_OBJECT
public:
    AdjustC(Context& ctx, IAdjustWindows& windows);
    QLineEdit* Text1;  // a
    QLineEdit* Text2;  // b
    QLineEdit* Text4;  // cost p
    QLineEdit* Text3;  // date
    QLabel* Label11;   // result line
    QLineEdit* DateBox() const override { return Text3; }

protected:
    void BoxLeft(QLineEdit* box) override;
    bool DateStepCheck() override;
    bool AdjustCheck() override;
    std::optional<float> Factor(float close) const override;
    std::string Desc() const override;
    QLabel* ResultLine() const override { return Label11; }

private:
    Fixed4 NewShareCost;
};

// Call and dividend: one amount per share and the date.
class AdjustAmountWindow : public AdjustKindWindow {
    Q_OBJECT
public:
    QLineEdit* Text1;  // amount
    QLineEdit* Text4;  // date
    QLabel* Label2;    // result line
    QLineEdit* DateBox() const override { return Text4; }

protected:
    AdjustAmountWindow(Context& ctx, IAdjustWindows& windows, bool call);
    void BoxLeft(QLineEdit* box) override;
    bool DateStepCheck() override;
    bool AdjustCheck() override;
    std::optional<float> Factor(float close) const override;
    std::string Desc() const override;
    QLabel* ResultLine() const override { return Label2; }

private:
    bool call_;
    Fixed4 amount_;  // CallAmount or DividendAmount
};

class AdjustCC : public AdjustAmountWindow {
    Q_OBJECT
public:
    AdjustCC(Context& ctx, IAdjustWindows& windows) : AdjustAmountWindow(ctx, windows, true) {}
};

class AdjustD : public AdjustAmountWindow {
    Q_OBJECT
public:
    AdjustD(Context& ctx, IAdjustWindows& windows) : AdjustAmountWindow(ctx, windows, false) {}
};

}  // namespace vorn
