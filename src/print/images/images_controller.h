#pragma once
// The print-to-images window's logic without its widgets: the checks of the
// OK button, the run of one job at a time, the cancel that closes the window
// only once the job has returned, and what is reported afterwards.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/message_icon.h"
#include "platform/text.h"
#include "print/images/image_job.h"

namespace qb::print {

// What the window's controls hold when OK is pressed (texts GBK).
struct ImagesWindowFields {
  std::string folder;
  std::string prefix;
  std::string dpiXText;
  std::string dpiYText;
  bool zeroPad = false;
  int formatCode = 1;
};

// The window: status texts, messages (GBK) and closing.
class ImagesWindowHost {
 public:
  virtual ~ImagesWindowHost() = default;
  // The window's own texts in the interface language; file names and what
  // the data sources report are shown as they are.
  virtual std::string translate(const std::string& gbkText) { return gbkText; }
  virtual void showStatus(const std::string& gbkText) = 0;
  virtual void showCount(const std::string& text) = 0;
  virtual void message(const std::string& gbkText, platform::MessageIcon icon) = 0;
  virtual void processEvents() = 0;
  virtual void closeWindow() = 0;
};

// What preparing a run came to: laid out, a page size or label count that
// makes no page, or refused for what the label reads (a field its source
// no longer holds, a source that stopped, a count beyond its bound) with
// the reason the print gives for it.
struct RunPreparation {
  enum class End { Prepared, InvalidPages, Refused };
  End end = End::InvalidPages;
  std::string refusal;  // Refused: why (GBK), shown as it is, as a print shows it
  bool prepared() const { return end == End::Prepared; }
};

// The print run's side: the label's refusals, the run's preparation
// (layout, page count, header file, data sources, cut lines), the job of
// the prepared run and the run's reset.
class ImagesRunSource {
 public:
  virtual ~ImagesRunSource() = default;
  virtual bool pageHasTexture() const = 0;
  virtual bool headerIsGraphicOrFile() const = 0;
  // Lays the run out, or says why it is not: nothing is written then.
  virtual RunPreparation prepareRun(PageLayout& layout, PageCount& count) = 0;
  virtual void resetRun() = 0;
  // Prints the prepared run to page images.
  virtual ImageJobResult printImages(const ImageJobOptions& options, ImageJobProgress& progress) = 0;
};

class ImagesController : public ImageJobProgress {
 public:
  ImagesController(ImagesWindowHost& host, ImagesRunSource& source) : host_(host), source_(source) {}

  // The OK button; does nothing while a job runs.
  void confirm(const ImagesWindowFields& fields);
  // The cancel button: stops a running job; the window closes now when idle,
  // else as soon as the job has returned.
  void cancel();
  bool running() const { return running_; }
  // The folder of the last job or the last folder chosen, kept while the
  // program runs: the folder chooser starts there at every opening.
  static const std::string& lastImageFolder();
  // A folder the chooser returned.
  static void folderChosen(const std::string& folder);

  void processEvents() override { host_.processEvents(); }
  bool cancelled() const override { return cancelled_; }
  void pageWritten(std::int64_t counter) override;

 private:
  bool refused(const ImagesWindowFields& fields, ImageJobOptions& options);
  // Says why a run was not prepared; false when it was.
  bool notPrepared(const RunPreparation& preparation, const PageCount& count);
  // A fixed text of the window (UTF-8 source) in the interface language.
  std::string text(std::string_view utf8) { return host_.translate(platform::gbk(utf8)); }
  void report(const ImageJobResult& result);

  ImagesWindowHost& host_;
  ImagesRunSource& source_;
  bool running_ = false;
  bool cancelled_ = false;
  bool closeWhenDone_ = false;
};

}  // namespace qb::print
