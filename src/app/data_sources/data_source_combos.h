#pragma once
// The data-source pickers of the five property pages and the tree of the
// main window's 数据库 page, rebuilt from the document after every change of
// the object list or of a definition.

class QTreeWidget;

namespace qb::document {
struct LabelDocument;
}
namespace qb::editor {
class PanelControls;
}

namespace qb::app {

class CanvasHost;

// Every source picker: "＠不连接" (value 0, current), then the data-source
// objects by name (value: the position in the object list); every field
// picker empty. The picture page's pair keeps its enabled state.
void refillSourcePickers(editor::PanelControls& controls, const document::LabelDocument& document);

// The tree 数据源树型框 from the document, the current object's node current
// and unfolded; nothing while an existing source is being edited.
void refreshDataSourceTree(QTreeWidget& tree, const document::LabelDocument& document);
void refreshDataSourceTree(CanvasHost& window);

// The pickers, the canvas (unless skipRedraw) and then the tree.
void refillDataSourceCombos(CanvasHost& window, bool skipRedraw);
// The same on the main window of this moment, nothing while there is none:
// for the data-source windows, which are handed their document alone.
void refillDataSourceCombos(bool skipRedraw);

// Images of the tree's nodes by their image number (0 root, 1 detail, 2 source).
inline constexpr int kSourceTreeImages = 3;

}  // namespace qb::app
