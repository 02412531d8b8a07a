#include "app/canvas/double_click_editors.h"

#include "app/editing/barcode_commands.h"
#include "app/frame/command_names.h"
#include "barcode_ui/barcode_window_buttons.h"
#include "document/content_modes.h"
#include "render/canvas/editing_state.h"

namespace qb::app {
namespace {

using document::ObjectType;
using document::typeCode;

// The data-source windows by kind code; any other code opens the first.
const char* const kDataSourceWindows[] = {
    "数据源窗口_文本文件(*.txt;*.csv)",     "数据源窗口_Excel 文件(*.xls;*.xlsx)", "数据源窗口_Access 数据库(*.mdb;*.accdb)",
    "数据源窗口_MySQL 数据库",               "数据源窗口_SQL Server 数据库",       "数据源窗口_EDB数据库(*.edb)",
    "数据源窗口_DBF数据库(*.dbf)",           "数据源窗口_Oracle 数据库",           "数据源窗口_Sqlite 数据库",
    "数据源窗口_DB2 数据库",                 "自定义数据源窗口",
};

bool opensWhenLockedOrHidden(std::int32_t type) {
  return type == typeCode(ObjectType::Paragraph) || type == typeCode(ObjectType::Text) ||
         type == typeCode(ObjectType::DataSource) || type == typeCode(ObjectType::Barcode);
}

DoubleClickChoice window(const char* caption, const char* command, int argument = 0) {
  return {DoubleClickEditor::Window, caption, command, argument};
}

DoubleClickChoice code2dWindow(std::int32_t symbology) {
  // The window the page's 二维码辅助输入 button opens for the symbology.
  const barcode_ui::Code2DAssistant assistant = barcode_ui::code2DAssistantFor(symbology);
  return window(assistant.caption, barcodeWindowCommand(assistant.window));
}

}  // namespace

DoubleClickChoice chooseDoubleClickEditor(const document::LabelDocument& doc, int hoverHandle,
                                          int selectionMemberPressed) {
  const int current = doc.currentObject;
  if (current <= 0 || current > int(doc.objectList.size())) return {};
  const document::LayerEntry& entry = doc.objectList[size_t(current - 1)];
  const document::LabelObject& o = entry.object;
  if ((entry.hidden != 0 || entry.locked != 0) && !opensWhenLockedOrHidden(o.objectType)) return {};
  if (entry.locked != 0 && !entry.lockPassword.empty()) return {};
  const bool onObject = hoverHandle == render::kCentreHandle || hoverHandle == render::kLineBody ||
                        hoverHandle == render::kInsideObject || selectionMemberPressed != 0;
  if (!onObject) return {};
  switch (static_cast<ObjectType>(o.objectType)) {
    case ObjectType::Paragraph:
      if (o.paragraph->contentMode == std::int32_t(document::ParagraphContentMode::SourceField)) return {};
      return {DoubleClickEditor::InPlaceText};
    case ObjectType::DataSource: {
      const int kind = o.dataSource->kind;
      const bool known = kind >= 1 && kind <= int(std::size(kDataSourceWindows));
      return window(kDataSourceWindows[known ? kind - 1 : 0], cmd::openDataSourceWindow, known ? kind : 1);
    }
    case ObjectType::Text:
      return window("字体属性设置", cmd::openFontPropertiesWindow);
    case ObjectType::Barcode:
      return window("条码字符辅助输入", cmd::openBarcodeInputAssistant);
    case ObjectType::Code2D:
      return code2dWindow(o.code2d->symbology);
    default:
      return {};
  }
}

}  // namespace qb::app
