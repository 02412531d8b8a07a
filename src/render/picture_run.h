#pragma once
// The missing-picture message of a run (a print, a preview or a print to
// images): a linked picture file that is missing is reported once, for the
// first such file, and then quietly left out until the run is reset. Where
// the message goes is installed by the program: a message box in the
// designer, the print mode's output when printing from the command line.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::render {

// Shows the message for the missing file `gbkPath` (GBK, as stored).
using MissingPictureSink = std::function<void(const std::string& gbkPath)>;

// Installs `sink` (an empty one shows nothing) and returns the one it
// replaces.
MissingPictureSink installMissingPictureSink(MissingPictureSink sink);

// Installs a sink for one scope and puts the previous one back.
class MissingPictureSinkScope {
 public:
  explicit MissingPictureSinkScope(MissingPictureSink sink)
      : previous_(installMissingPictureSink(std::move(sink))) {}
  ~MissingPictureSinkScope() { installMissingPictureSink(std::move(previous_)); }
  MissingPictureSinkScope(const MissingPictureSinkScope&) = delete;
  MissingPictureSinkScope& operator=(const MissingPictureSinkScope&) = delete;

 private:
  MissingPictureSink previous_;
};

// The message's text (GBK) on two lines, 读取“<path>”图片失败！ and
// 请检查图片连接文件是否存在！; the fixed pieces go through `translate`
// (the display language), the path is shown unchanged.
std::string missingPictureText(std::string_view gbkPath,
                               const std::function<std::string(std::string_view)>& translate);

// Shows the message through the installed sink unless it was shown in this
// run already; on a thread that keeps its reports, keeps it instead.
void reportMissingPicture(const std::string& gbkPath);

// A page drawn on another thread than the job's keeps its missing-picture
// reports while this is open on its thread; the job's thread shows them,
// in page order, through reportMissingPicture.
class KeptPictureReports {
 public:
  KeptPictureReports();
  ~KeptPictureReports();
  KeptPictureReports(const KeptPictureReports&) = delete;
  KeptPictureReports& operator=(const KeptPictureReports&) = delete;
  // The paths reported since the last take, in order.
  std::vector<std::string> take();

 private:
  friend void reportMissingPicture(const std::string& gbkPath);
  std::vector<std::string> paths_;
  KeptPictureReports* previous_;
};
// Whether the message was shown in the current run.
bool pictureErrorShown();
// The start and the end of every run.
void resetPictureRun();

}  // namespace qb::render
