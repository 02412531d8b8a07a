#include "render/picture_run.h"

#include <utility>

#include "platform/text.h"

namespace qb::render {

namespace {

struct PictureRunState {
  MissingPictureSink sink;
  bool errorShown = false;
};

PictureRunState& state() {
  static PictureRunState run;
  return run;
}

// The reports this thread keeps, if it keeps them.
thread_local KeptPictureReports* keptReports = nullptr;

}  // namespace

KeptPictureReports::KeptPictureReports() : previous_(std::exchange(keptReports, this)) {}

KeptPictureReports::~KeptPictureReports() { keptReports = previous_; }

std::vector<std::string> KeptPictureReports::take() { return std::exchange(paths_, {}); }

MissingPictureSink installMissingPictureSink(MissingPictureSink sink) {
  MissingPictureSink previous = std::move(state().sink);
  state().sink = std::move(sink);
  return previous;
}

std::string missingPictureText(std::string_view gbkPath,
                               const std::function<std::string(std::string_view)>& translate) {
  const auto piece = [&](const char* utf8) { return translate(platform::gbk(utf8)); };
  return piece("读取") + platform::gbk("“") + std::string(gbkPath) + platform::gbk("”") +
         piece("图片失败！") + "\r\n" + piece("请检查图片连接文件是否存在！");
}

void reportMissingPicture(const std::string& gbkPath) {
  if (keptReports != nullptr) {
    keptReports->paths_.push_back(gbkPath);
    return;
  }
  PictureRunState& run = state();
  if (run.errorShown) return;
  // Raised before the message is shown, so that a sink that draws again
  // while its box is open cannot show a second one.
  run.errorShown = true;
  if (run.sink) run.sink(gbkPath);
}

bool pictureErrorShown() { return state().errorShown; }

void resetPictureRun() { state().errorShown = false; }

}  // namespace qb::render
