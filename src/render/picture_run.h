#pragma once
// The missing-picture message of a run (a print, a preview or a print to
// images): a picture that cannot be read is reported once, for the first
// such file, and then quietly left out until the run is reset. Where the
// message goes is the run's sink: a message box in the designer, the print
// mode's output when printing from the command line.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qb::render {

// Shows the message for the missing file `gbkPath` (GBK, as stored).
using MissingPictureSink = std::function<void(const std::string& gbkPath)>;

// Where a drawing says that a picture could not be read.
class MissingPictures {
 public:
  virtual ~MissingPictures() = default;
  virtual void report(const std::string& gbkPath) = 0;
};

// The run's reports: the first is shown through the sink, the others are
// left out until reset() (the start and the end of every run).
class PictureRun final : public MissingPictures {
 public:
  void setSink(MissingPictureSink sink) { sink_ = std::move(sink); }
  void report(const std::string& gbkPath) override;
  // Whether the message was shown in this run.
  bool shown() const { return shown_; }
  void reset() { shown_ = false; }

 private:
  MissingPictureSink sink_;
  bool shown_ = false;
};

// The reports of a page drawn on another thread than the job's: kept in
// order, for the job's thread to hand to the run's in page order.
class KeptPictureReports final : public MissingPictures {
 public:
  void report(const std::string& gbkPath) override { paths_.push_back(gbkPath); }
  // The paths reported since the last take, in order.
  std::vector<std::string> take() { return std::exchange(paths_, {}); }

 private:
  std::vector<std::string> paths_;
};

// The message's text (GBK) on two lines, 读取“<path>”图片失败！ and
// 请检查图片连接文件是否存在！; the fixed pieces go through `translate`
// (the display language), the path is shown unchanged.
std::string missingPictureText(std::string_view gbkPath,
                               const std::function<std::string(std::string_view)>& translate);

}  // namespace qb::render
