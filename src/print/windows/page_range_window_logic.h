#pragma once
// The page-range window's logic without its widgets: which choice lets the
// page text be typed, and 确定, which prints every page, the page the preview
// shows or the typed list, or refuses the list.

#include <string>
#include <vector>

#include "platform/message_icon.h"

namespace qb::print {

enum class PageChoice { All, Current, Typed };

// The background of the page text box: white while it can be typed in.
inline constexpr int kPageTextEnabledColour = 0xFFFFFF;
inline constexpr int kPageTextDisabledColour = 0xECECEC;

inline bool pageTextEditable(PageChoice choice) { return choice == PageChoice::Typed; }

class PageRangeHost {
 public:
  virtual ~PageRangeHost() = default;
  virtual void hideWindow() = 0;
  virtual void message(const std::string& gbkText, platform::MessageIcon icon) = 0;
  virtual void closeWindow() = 0;
};

// The prepared run the window prints.
class PageRangeRun {
 public:
  virtual ~PageRangeRun() = default;
  virtual int pageCount() = 0;
  // The page the preview shows; 0 without a preview.
  virtual int previewPage() const = 0;
  virtual void print(std::vector<int> pages, bool filterPages) = 0;
};

class PageRangeController {
 public:
  PageRangeController(PageRangeHost& host, PageRangeRun& run) : host_(host), run_(run) {}
  void confirm(PageChoice choice, const std::string& gbkPageText);
  void cancel() { host_.closeWindow(); }

 private:
  PageRangeHost& host_;
  PageRangeRun& run_;
};

}  // namespace qb::print
