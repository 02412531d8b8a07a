#include "file/label_file_writer.h"

#include "file/file_access.h"
#include "file/label_password.h"
#include "file/record_transfers.h"
#include "platform/settings_table.h"

namespace qb::file {

using namespace qb::document;

namespace {

void stampHeader(DesignHeader& header) {
  DesignHeaderFields stamp;
  stamp.fileTag = kFileTag;
  stamp.formatVersion = kFormatVersion;
  stamp.trailerMark = kTrailerMark;
  stamp.buildStamp = kBuildStamp;
  setDesignHeaderFields(header, stamp);
}

}  // namespace

std::string writeLabelImage(const LabelDocument& document, const WriteOptions& options) {
  // The transfers settle flags and texts in place, so they work on a copy.
  LabelDocument image = document;
  stampHeader(image.designHeader);
  WriteBuffer out;
  Archive ar(out);
  out.putRaw(kFileTag);
  out.putFloat(kFormatVersion);
  transferHeaderFields(ar, image.designHeader);
  out.putText(image.designHeader.password.empty() ? std::string()
                                                  : encodeLabelPassword(image.designHeader.password));
  out.putText(image.designHeader.createdTime);
  out.putText(formatSavingTime(options.now ? options.now() : currentLocalTime()));
  transferBody(ar, image);
  out.putInt(kTrailerMark);
  return out.take();
}

bool saveLabelFile(const std::string& path, LabelDocument& document, const SaveOptions& options) {
  stampHeader(document.designHeader);
  const std::string image = writeLabelImage(document, options.write);
  if (fileExists(path)) {
    const bool autoBackup = platform::settingFlag(platform::setting::kAutoBackup,
                                                  options.settings.value_or(platform::settingsFile()));
    // A failed backup does not stop the save.
    if (autoBackup) copyFileReplacing(path, path + ".bak");
  }
  return writeFileReplacing(path, image);
}

}  // namespace qb::file
