#include "print/windows/page_range_window_logic.h"

#include <optional>

#include "print/windows/page_range.h"

namespace qb::print {

void PageRangeController::confirm(PageChoice choice, const std::string& gbkPageText) {
  host_.hideWindow();
  switch (choice) {
    case PageChoice::All:
      run_.print({}, false);
      break;
    case PageChoice::Current: {
      const int page = run_.previewPage();
      run_.print({page == 0 ? 1 : page}, true);
      break;
    }
    case PageChoice::Typed: {
      const std::optional<std::vector<int>> pages = parsePageRange(gbkPageText, run_.pageCount());
      if (!pages) {
        host_.message(pageRangeRefusal(), platform::MessageIcon::Stop);
        break;
      }
      run_.print(*pages, true);
      break;
    }
  }
  host_.closeWindow();
}

}  // namespace qb::print
