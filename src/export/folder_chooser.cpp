#include "export/folder_chooser.h"

#include <optional>

#include "export/export_messages.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"
#include "text/half_width.h"

namespace qb::exporting {

std::string chooseFolder(const std::string& initialFolder, const std::string& prompt, bool includeFiles) {
  platform::FolderRequest request;
  request.prompt = platform::toQString(prompt.empty() ? uiText("请选择一个文件夹") : prompt);
  request.initialFolder = platform::toQString(initialFolder);
  request.includeFiles = includeFiles;
  const std::optional<QString> chosen = platform::dialogs().chooseFolder(request);
  if (!chosen) return {};
  return text::trimSpaces(platform::fromQString(*chosen));
}

}  // namespace qb::exporting
