#pragma once
// What the picture file-name tool does, without its window: the folder last
// chosen (kept while the program runs), the listing of its pictures, and
// the export of the listed texts as a text file or a workbook, offered as a
// data source of the label.

#include <functional>
#include <string>
#include <vector>

#include "document/data_source_def.h"
#include "export/picture_list.h"

namespace qb::exporting {

// The folder last chosen in the tool; "" until one is chosen and after a
// cancelled browse.
std::string& pictureToolFolder();

struct ListChoice {
  PictureFilter filter = PictureFilter::All;
  NameForm form = NameForm::FullPath;
  ListOrder order = ListOrder::Found;
};

enum class ListExportEnd {
  Written,      // written, and the offer of a data source declined
  SourceAdded,  // written and accepted as a data source: the tool closes
  Refused,      // not written: the type is neither text nor workbook, or too many rows
  Failed,       // the file could not be written
};

class PictureNameTool {
 public:
  // Adds the exported file as a data source of the label.
  using SourceAdder = std::function<void(const document::DataSourceDef& def)>;
  explicit PictureNameTool(SourceAdder addSource) : addSource_(std::move(addSource)) {}

  // Lists the pictures of the tool's folder; false, with the list left as
  // it was, when no folder has been chosen.
  bool list(const ListChoice& choice);
  const std::vector<std::string>& texts() const { return texts_; }

  // Writes the texts to `path` (GBK) by its extension ("txt" or "xls"),
  // then asks whether the file becomes a data source. The messages (a type
  // refused, a file not written) are shown here.
  ListExportEnd exportTo(const std::string& path);

 private:
  ListExportEnd offerAsSource(const document::DataSourceDef& def);

  SourceAdder addSource_;
  std::vector<std::string> names_;
  std::vector<std::string> texts_;
};

}  // namespace qb::exporting
