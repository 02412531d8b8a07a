#include "print/images/images_controller.h"

#include <string_view>

#include "platform/numbers.h"
#include "platform/text.h"
#include "print/run/data_stop.h"

namespace qb::print {

namespace {

using platform::MessageIcon;

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// Clears the job flags on every way out of a job.
class RunningGuard {
 public:
  RunningGuard(bool& running, bool& cancelled) : running_(running), cancelled_(cancelled) { running_ = true; }
  ~RunningGuard() {
    running_ = false;
    cancelled_ = false;
  }
  RunningGuard(const RunningGuard&) = delete;
  RunningGuard& operator=(const RunningGuard&) = delete;

 private:
  bool& running_;
  bool& cancelled_;
};

std::string& lastFolder() {
  static std::string folder;
  return folder;
}

}  // namespace

const std::string& ImagesController::lastImageFolder() { return lastFolder(); }

void ImagesController::folderChosen(const std::string& folder) { lastFolder() = folder; }

bool ImagesController::refused(const ImagesWindowFields& fields, ImageJobOptions& options) {
  lastFolder() = trimmed(fields.folder);
  options.folder = lastFolder();
  options.prefix = trimmed(fields.prefix);
  options.zeroPad = fields.zeroPad;
  options.formatCode = fields.formatCode;
  options.dpiX = platform::leadingInteger(fields.dpiXText);
  options.dpiY = options.dpiX < 1 ? 0 : platform::leadingInteger(fields.dpiYText);
  std::string refusal;
  if (options.dpiX < 1 || options.dpiY < 1)
    refusal = "分辨率无效！";
  else if (options.folder.empty())
    refusal = "请选择要保存的目录！";
  else if (source_.pageHasTexture())
    refusal = "您好，本功能不支持页面底纹！";
  else if (source_.headerIsGraphicOrFile())
    refusal = "您好，本功能不支持页眉图形和页眉文件！";
  if (refusal.empty()) return false;
  host_.message(text(refusal), MessageIcon::Exclamation);
  return true;
}

void ImagesController::confirm(const ImagesWindowFields& fields) {
  if (running_) return;
  ImageJobOptions options;
  if (refused(fields, options)) return;
  host_.showStatus(text("正在处理，请稍后 ……"));
  PageLayout layout;
  PageCount count;
  if (notPrepared(source_.prepareRun(layout, count), count)) return;
  ImageJobResult result;
  {
    RunningGuard guard(running_, cancelled_);
    result = source_.printImages(options, *this);
    source_.resetRun();
  }
  if (closeWhenDone_) {
    host_.closeWindow();
    return;
  }
  report(result);
}

bool ImagesController::notPrepared(const RunPreparation& preparation, const PageCount& count) {
  using enum RunPreparation::End;
  if (preparation.prepared() && count.pages > 0) return false;
  host_.showStatus({});
  // What the label reads is refused as a print refuses it: in the print's
  // own words, and no picture is written.
  if (preparation.end == Refused)
    host_.message(preparation.refusal, MessageIcon::Stop);
  else
    host_.message(text("您好，页面尺寸或标签数量无效！"), MessageIcon::Exclamation);
  return true;
}

void ImagesController::report(const ImageJobResult& result) {
  if (result.end == ImageJobEnd::PageTooLarge) {
    host_.showStatus({});
    host_.message(text("分辨率过高，页面图片无法生成！"), MessageIcon::Stop);
    return;
  }
  if (result.end == ImageJobEnd::Cancelled) {
    // Ended at the barcode-check question (取消 closes the window instead):
    // the images before that label stay, no more were written.
    host_.showStatus({});
    host_.showCount({});
    host_.message(text("图片保存未完成！"), MessageIcon::Exclamation);
    return;
  }
  if (result.end == ImageJobEnd::Stopped) {
    // The images written before the failure stay; the rest never came.
    host_.showStatus({});
    host_.showCount({});
    host_.message(dataStopText(result.dataMessages) + "\r\n" + text("图片保存未完成！"), MessageIcon::Stop);
    return;
  }
  // A source that failed for an object that tolerates empty data: the
  // images were written, and the user still learns of the failure.
  if (!result.dataMessages.empty()) host_.message(result.dataMessages, MessageIcon::Exclamation);
  if (!result.failedFiles.empty()) {
    host_.showStatus({});
    host_.showCount({});
    std::string shown = text("图片保存失败：") + result.failedFiles.front();
    if (!result.failureReason.empty()) shown += "\r\n" + text(result.failureReason);
    host_.message(shown, MessageIcon::Stop);
    return;
  }
  host_.showStatus(text("图片保存完成！"));
  host_.message(text("图片保存完成！"), MessageIcon::Information);
  host_.showStatus({});
  host_.showCount({});
}

void ImagesController::cancel() {
  if (!running_) {
    host_.closeWindow();
    return;
  }
  cancelled_ = true;
  closeWhenDone_ = true;
}

void ImagesController::pageWritten(std::int64_t counter) { host_.showCount(std::to_string(counter)); }

}  // namespace qb::print
