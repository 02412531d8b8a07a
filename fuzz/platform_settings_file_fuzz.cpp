// Any bytes as a settings file (Qsystem.ini and the other profile files):
// keys of every type read (texts, numbers, colours, the recent files), a
// key written is what the next read sees, and the other keys keep their
// values. Nothing crashes, reaches undefined behaviour, hangs or takes
// memory without bound.
#include <cstddef>
#include <cstdint>
#include <string>

#include "input_file.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "platform/settings_table.h"

namespace {

namespace setting = qb::platform::setting;

// Rows of each type and of sections the file shares with others.
const qb::platform::Setting kRows[] = {
    setting::kPdfFolder,           setting::kQueryTimeout,        setting::kQueryResultLimit,
    setting::kUiLanguage,          setting::kRulerColour,         setting::kCanvasBackground,
    setting::kNewPaperWidth,       setting::kNewCornerSize,       setting::kLoginAtStart,
    setting::kVersionCheckAddress, setting::kClearClipboardOnNew,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = qb::fuzz::inputFolder().write("Qsystem.ini", qb::fuzz::bytesOf(data, size));
  const qb::platform::ProfileFile file(qb::platform::toNativePath(path));
  for (const qb::platform::Setting& row : kRows) {
    (void)qb::platform::settingText(row, file);
    (void)qb::platform::settingNumber(row, file);
    (void)qb::platform::settingColour(row, file);
  }
  for (const qb::platform::Setting& row : setting::kRecentFiles) (void)qb::platform::settingText(row, file);
  // A key written and read back; a key of another section keeps its value.
  const std::string before = qb::platform::settingText(setting::kPdfFolder, file);
  if (!qb::platform::storeSetting(setting::kQueryTimeout, "7", file)) return 0;
  if (qb::platform::settingText(setting::kQueryTimeout, file) != "7") __builtin_trap();
  if (qb::platform::settingText(setting::kPdfFolder, file) != before) __builtin_trap();
  return 0;
}
