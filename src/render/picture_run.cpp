#include "render/picture_run.h"

#include "platform/text.h"

namespace qb::render {

void PictureRun::report(const std::string& gbkPath) {
  if (shown_) return;
  // Raised before the message is shown, so that a sink that draws again
  // while its box is open cannot show a second one.
  shown_ = true;
  if (sink_) sink_(gbkPath);
}

std::string missingPictureText(std::string_view gbkPath,
                               const std::function<std::string(std::string_view)>& translate) {
  const auto piece = [&](const char* utf8) { return translate(platform::gbk(utf8)); };
  return piece("读取") + platform::gbk("“") + std::string(gbkPath) + platform::gbk("”") +
         piece("图片失败！") + "\r\n" + piece("请检查图片连接文件是否存在！");
}

}  // namespace qb::render
