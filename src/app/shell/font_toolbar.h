#pragma once
// The font controls of the main window's toolbar: 全局字体组合框,
// 全局字号组合框 and 全局字型工具条, which apply to the selection.
class QToolBar;
class QWidget;

namespace qb::editor {
class PanelEvents;
}

namespace qb::app {

// Appends the three controls to `toolbar`.
void buildFontToolbar(QToolBar* toolbar);
// Their user events go to the panel's handlers.
void connectFontToolbar(QWidget* window, editor::PanelEvents& events);

}  // namespace qb::app
