#include "support/recording_views.h"

#include "file/label_file_reader.h"

namespace qb::newlabeltest {

bool RecordingViews::openLabelFile(std::string& path, document::LabelDocument& into) {
  opened.push_back(path);
  return file::openLabelFile(path, into, {}).opened;
}

}  // namespace qb::newlabeltest
