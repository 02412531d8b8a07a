#include "app/canvas/canvas_context_menus.h"

#include <QAction>
#include <QMenu>

#include "document/content_modes.h"

namespace qb::app {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

using document::ObjectType;
using document::typeCode;

const char* const kPaste = "粘贴(&V)";

bool exportableCode(const document::LabelObject& o) {
  if (o.objectType() == ObjectType::Barcode)
    return o.barcode().contentMode != std::int32_t(document::BarcodeContentMode::Combined);
  if (o.objectType() == ObjectType::Code2D)
    return o.code2d().contentMode != std::int32_t(document::Code2DContentMode::Combined);
  return false;
}

MenuPlan paragraphMenu(const document::LayerEntry& entry, bool paste) {
  const bool open = entry.locked == 0;
  return {"文字2",
          {{"锁定", open},
           {"区域居中对齐", open},
           {"剪切(&X)", open},
           {"删除...", open},
           {"复制(&C)", open},
           {"解除锁定", !open},
           {kPaste, paste}},
          {},
          {},
          {}};
}

MenuPlan shapeMenu(const document::LayerEntry& entry, bool paste) {
  const bool open = entry.locked == 0;
  const bool exportable = exportableCode(entry.object);
  return {"右键图形",
          {{"导出选中条码图片", exportable},
           {"批量导出条码图片", exportable},
           {"锁定", open},
           {"区域居中对齐", open},
           {"解除锁定", !open},
           {kPaste, paste}},
          {{"批量导出条码图片", exportable}},
          {},
          {}};
}

MenuPlan selectionMenu(bool paste) {
  return {"右键图形",
          {{"设置图层别名", false},
           {"锁定", true},
           {"解除锁定", false},
           {kPaste, paste},
           {"导出选中条码图片", false},
           {"批量导出条码图片", false}},
          {{"区域居中对齐", false}, {"批量导出条码图片", false}},
          {{"设置图层别名", true}},
          {{"区域居中对齐", true}}};
}

void show(QMenu& menu, const std::vector<std::pair<const char*, bool>>& items, bool separators) {
  for (const auto& [caption, visible] : items)
    if (QAction* a = separators ? separatorAfter(menu, caption) : menuItem(menu, caption))
      a->setVisible(visible);
}

}  // namespace

MenuPlan planContextMenu(const document::LabelDocument& doc, const render::EditingState& e,
                         const MenuSituation& s) {
  if (e.resizeActive != 0 || e.drawingActive != 0) return {};
  const int current = doc.currentObject;
  if (current > 0 && current <= int(doc.objectList.size()) && s.onCurrentObject) {
    const document::LayerEntry& entry = doc.objectList[size_t(current - 1)];
    if (entry.hidden != 0) return {"可见", {}, {}, {}, {}};
    if (entry.object.objectType() == ObjectType::Paragraph)
      return paragraphMenu(entry, s.clipboardHasObjects);
    return shapeMenu(entry, s.clipboardHasObjects);
  }
  if (!doc.selection.empty()) return selectionMenu(s.clipboardHasObjects);
  return {"右键页面", {{kPaste, s.clipboardHasObjects}}, {}, {}, {}};
}

QMenu* popupMenu(QWidget& window, const char* caption) {
  return window.findChild<QMenu*>(u(caption) + u("_弹出"));
}

QAction* menuItem(QMenu& menu, const char* caption) {
  for (QAction* a : menu.actions())
    if (!a->isSeparator() && a->objectName() == u(caption)) return a;
  return nullptr;
}

QAction* separatorAfter(QMenu& menu, const char* caption) {
  const QList<QAction*> actions = menu.actions();
  for (qsizetype i = 0; i + 1 < actions.size(); ++i)
    if (!actions[i]->isSeparator() && actions[i]->objectName() == u(caption))
      return actions[i + 1]->isSeparator() ? actions[i + 1] : nullptr;
  return nullptr;
}

void applyMenuPlan(QMenu& menu, const MenuPlan& plan) {
  show(menu, plan.items, false);
  show(menu, plan.separatorsAfter, true);
}

void restoreMenuPlan(QMenu& menu, const MenuPlan& plan) {
  show(menu, plan.restoreItems, false);
  show(menu, plan.restoreSeparatorsAfter, true);
}

}  // namespace qb::app
