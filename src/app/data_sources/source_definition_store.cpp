#include "app/data_sources/source_definition_store.h"

#include <QString>
#include <filesystem>

#include "app/data_sources/data_source_combos.h"
#include "app/frame/label_history.h"
#include "app/frame/services.h"
#include "data/sources/source_lists.h"
#include "data/ui/wizard_flags.h"
#include "document/label_document.h"
#include "editor/tools/tool_defaults.h"
#include "platform/paths.h"

namespace qb::app {
namespace {

void afterChange(document::LabelDocument& document, bool refillPickers) {
  if (data::sourceWizardFlags().active) return;
  if (refillPickers) refillDataSourceCombos(false);
  data::repairSourceBindings(document);
  // A window opened without the designer's canvas has nothing to redraw.
  redrawDesignCanvas();
  takeFrameSnapshot();
}

}  // namespace

document::DataSourceDef& workingSourceDefinition() { return editor::toolDefaults().dataSource; }

document::DataSourceDef* editedSourceDefinition(document::LabelDocument& doc) {
  const int current = doc.currentObject;
  if (current <= 0 || current > int(doc.objectList.size())) return nullptr;
  document::LabelObject& object = doc.objectList[std::size_t(current - 1)].object;
  if (object.objectType() != document::ObjectType::DataSource) return nullptr;
  return &object.dataSource();
}

std::string trimmedName(std::string_view gbkText) {
  const std::size_t first = gbkText.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = gbkText.find_last_not_of(' ');
  return std::string(gbkText.substr(first, last - first + 1));
}

std::string openedPath(const document::LabelDocument& document, std::string_view gbkName) {
  return platform::resolveStoredPath(trimmedName(gbkName), document.currentFilePath);
}

bool sourceFileExists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  const auto status = std::filesystem::status(platform::toNativePath(path), ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

void storeWorkingDefinition(document::LabelDocument& document) {
  if (document::DataSourceDef* def = editedSourceDefinition(document)) *def = workingSourceDefinition();
  afterChange(document, true);
}

void withdrawSourceKind(document::LabelDocument& document, bool refillPickers) {
  if (document::DataSourceDef* def = editedSourceDefinition(document)) def->kind = 0;
  afterChange(document, refillPickers);
}

}  // namespace qb::app
