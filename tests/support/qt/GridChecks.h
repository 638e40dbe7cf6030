#pragma once
// Checks a grid on the screen as a user reads it: every shown column as wide
// as its heading (in bold, as the active column's heading shows; word by word
// where headings wrap) and as each of its texts, as the grid's own style lays
// them out.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <cmath>
#include <string>

#include "platform/qt/Grid.h"

namespace vorn::test {

inline ::testing::AssertionResult TextsWhole(const Grid& g) {
    QApplication::processEvents();  // the widths follow the texts once the events are done
    const QHeaderView* header = g.horizontalHeader();
    const bool wraps = header->defaultAlignment() & Qt::TextWordWrap;
    const int margin = g.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    auto fail = [&](int c, const QString& text, double needs) {
        return ::testing::AssertionFailure()
               << g.objectName().toStdString() << " column " << c + 1 << " (" << g.columnWidth(c)
               << " pixels) cuts \"" << text.toStdString() << "\", which needs " << needs;
    };
    for (int c = 0; c < g.columnCount(); ++c) {
        if (g.isColumnHidden(c)) continue;
        const int width = g.columnWidth(c);
        if (const QTableWidgetItem* h = g.horizontalHeaderItem(c)) {
            QFont bold = h->data(Qt::FontRole).isValid() ? h->font() : header->font();
            bold.setBold(true);
            const QFontMetricsF fm(bold);
            const QString text = h->text();
            const double room = width - 2 * margin;
            // A word too long for the room overruns it: wrapping breaks no word.
            const double needs =
                wraps ? fm.boundingRect(QRectF(0, 0, room, 1e6), Qt::AlignCenter | Qt::TextWordWrap,
                                        text)
                            .width()
                      : [&] {
                            double w = 0;
                            for (const QString& line : text.split(QChar('\n')))
                                w = std::max(w, fm.horizontalAdvance(line));
                            return w;
                        }();
            if (needs > room) return fail(c, text, needs + 2 * margin);
        }
        for (int r = 0; r < g.rowCount(); ++r) {
            const QModelIndex index = g.model()->index(r, c);
            if (index.data().toString().isEmpty()) continue;
            QStyleOptionViewItem opt;
            opt.initFrom(&g);
            opt.widget = &g;
            opt.font = g.font();
            opt.fontMetrics = g.fontMetrics();
            // The style's room for the text with its margins, and the grid line.
            const int needs = g.itemDelegate()->sizeHint(opt, index).width() + (g.showGrid() ? 1 : 0);
            if (needs > width) return fail(c, index.data().toString(), needs);
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace vorn::test
