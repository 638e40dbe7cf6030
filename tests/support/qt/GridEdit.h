#pragma once
// Runs an in-cell edit of a grid the way the view ends one: the editor is
// made, takes the typed text and hands it to the model through the grid's
// delegate (which asks the grid's end-of-edit handler).

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QStyleOptionViewItem>

#include "platform/qt/Grid.h"

namespace vorn::test {

inline void EditCell(Grid& g, int row, int col, const QString& typed) {
    const QModelIndex idx = g.model()->index(row - 1, col - 1);
    QStyleOptionViewItem opt;
    QWidget* editor = g.itemDelegate()->createEditor(g.viewport(), opt, idx);
    ASSERT_NE(editor, nullptr);
    g.itemDelegate()->setEditorData(editor, idx);
    auto* line = qobject_cast<QLineEdit*>(editor);
    ASSERT_NE(line, nullptr);
    line->setText(typed);
    g.itemDelegate()->setModelData(editor, g.model(), idx);
    delete editor;
}

}  // namespace vorn::test
