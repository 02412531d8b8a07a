#include "export/batch_export_confirm.h"

#include <filesystem>

#include "export/export_file_names.h"
#include "export/export_messages.h"
#include "platform/paths.h"
#include "print/run/data_stop.h"
#include "text/half_width.h"

namespace qb::exporting {

namespace {

using platform::MessageIcon;

std::string savedCount(std::int64_t written) {
  return uiText("已保存 ") + std::to_string(written) + uiText(" 个图片。");
}

OutcomeMessage failed(std::string why) {
  if (!why.empty()) why += "\r\n";
  return {why + uiText("图片保存失败！"), MessageIcon::Stop};
}

std::string failedFilesText(const BatchExportReport& report) {
  std::string text = report.failedFiles.front();
  if (report.failedFiles.size() > 1)
    text += "\r\n" + uiText("共 ") + std::to_string(report.failedFiles.size()) + uiText(" 个图片未能保存。");
  return text;
}

}  // namespace

BatchExportMemory& batchExportMemory() {
  static BatchExportMemory memory;
  return memory;
}

std::vector<OutcomeMessage> outcomeMessages(const BatchExportReport& report) {
  switch (report.end) {
    case BatchExportEnd::NoPrintableRecords:
      return {{uiText("连接的数据源可打印记录数为0，请检查数据源是否连接正常！"), MessageIcon::Exclamation},
              failed({})};
    case BatchExportEnd::CountRefused:
    case BatchExportEnd::CountFailed:
      return {failed(report.refusal)};
    case BatchExportEnd::DataStopped:
      return {failed(print::dataStopText(report.dataMessages))};
    case BatchExportEnd::Stopped:
      if (!report.failedFiles.empty()) return {failed(failedFilesText(report))};
      return {{uiText("图片保存已停止！") + "\r\n" + savedCount(report.written), MessageIcon::Information}};
    case BatchExportEnd::Finished:
      break;
  }
  if (!report.failedFiles.empty()) return {failed(failedFilesText(report))};
  std::string text = uiText("图片保存完成！");
  if (!report.dataMessages.empty()) text = report.dataMessages + "\r\n" + text;
  return {{text, MessageIcon::Information}};
}

ConfirmOutcome confirmBatchExport(print::PrintRun& run, render::DesignContext& design,
                                  const BatchExportFields& fields, BatchExportProgress* progress) {
  BatchExportMemory& memory = batchExportMemory();
  memory.folder = folderWithSeparator(text::trimSpaces(fields.folderText));
  memory.startName = text::trimSpaces(fields.nameText);
  if (memory.folder.empty()) {
    showMessage("请选择要保存的目录！", MessageIcon::Exclamation);
    return ConfirmOutcome::Refused;
  }
  if (memory.startName.empty() && !fields.nameByData) {
    showMessage("请输入要保存的起始文件名！", MessageIcon::Exclamation);
    return ConfirmOutcome::Refused;
  }
  std::error_code error;
  if (!std::filesystem::is_directory(platform::toNativePath(memory.folder), error)) {
    showMessage(uiText("保存目录不存在！") + "\r\n" + memory.folder, MessageIcon::Exclamation);
    return ConfirmOutcome::Refused;
  }
  const BatchExportSettings settings{memory.folder, memory.startName, fields.nameByData, fields.type};
  const BatchExportReport report = exportBarcodeImageBatch(run, design, settings, progress);
  for (const OutcomeMessage& m : outcomeMessages(report)) showMessage(m.text, m.icon);
  return ConfirmOutcome::Ran;
}

}  // namespace qb::exporting
