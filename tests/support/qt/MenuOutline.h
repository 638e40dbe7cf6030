#pragma once
// A window's menu bar as lines of text, to compare with the menus as they
// must stand: one line an item, indented two blanks a level, a separator
// "-", a shortcut after a TAB ("&Sort List\tF2").

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <string>
#include <vector>

namespace vorn::test {

inline void OutlineActions(const QList<QAction*>& actions, const std::string& indent,
                           std::vector<std::string>& lines) {
    for (const QAction* a : actions) {
        if (a->isSeparator()) {
            lines.push_back(indent + "-");
            continue;
        }
        std::string line = indent + a->text().toStdString();
        if (!a->shortcut().isEmpty())
            line += "\t" + a->shortcut().toString(QKeySequence::PortableText).toStdString();
        lines.push_back(line);
        if (const QMenu* sub = a->menu()) OutlineActions(sub->actions(), indent + "  ", lines);
    }
}

inline std::vector<std::string> MenuOutline(const QMenuBar& bar) {
    std::vector<std::string> lines;
    OutlineActions(bar.actions(), "", lines);
    return lines;
}

}  // namespace vorn::test
