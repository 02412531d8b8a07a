#include "data/db/workbook_reasons.h"

#include <utility>

#include "platform/text.h"
#include "text/translation_hook.h"

namespace qb::data::db {

namespace {

constexpr std::pair<WorkbookReason, const char*> kReasons[] = {
    {WorkbookReason::DoesNotOpen, "工作簿打不开"},
    {WorkbookReason::SheetDoesNotRead, "工作簿中有工作表读不出"},
    {WorkbookReason::ClaimsTooMuch, "工作簿中有工作表声称的单元格多于文件所能容纳的"},
    {WorkbookReason::DoesNotRead, "工作簿读不出"},
    {WorkbookReason::KindNotRead, "不是可读的工作簿类型（只读 .xls、.xlsx 和 .xlsm）"},
};

std::string reasonText(WorkbookReason reason) {
  for (const auto& [known, text] : kReasons)
    if (known == reason) return text;
  return {};
}

}  // namespace

std::string workbookReason(WorkbookReason reason, std::string_view library, std::string_view libraryWords) {
  std::string text = text::translated(platform::gbk(reasonText(reason)));
  if (libraryWords.empty()) return text;
  return text + text::translated(platform::gbk("（")) + std::string(library) +
         text::translated(platform::gbk("：“")) + std::string(libraryWords) +
         text::translated(platform::gbk("”）"));
}

}  // namespace qb::data::db
