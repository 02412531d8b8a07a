#include "newlabel/label_header.h"

#include "file/saving_time.h"
#include "text/half_width.h"
#include "text/translation_hook.h"

namespace qb::newlabel {

std::string labelPassword(const std::string& typed) { return text::trimSpaces(typed); }

bool passwordsAgree(const std::string& typed, const std::string& repeated) {
  return labelPassword(typed) == labelPassword(repeated);
}

std::string currentTimeText() { return text::translated(file::formatSavingTime(file::currentLocalTime())); }

document::DesignHeaderFields newLabelHeaderFields(const std::string& description, bool showTipOnOpen,
                                                  const std::string& password) {
  document::DesignHeaderFields f;
  f.workName = "";
  f.workDescription = description;
  f.author = f.postcode = f.address = f.phone = f.fax = f.email = f.homePage = "";
  f.showTipOnOpen = showTipOnOpen ? 1 : 0;
  f.buildStamp = document::kBuildStamp;
  f.password = labelPassword(password);
  f.createdTime = currentTimeText();
  f.modifiedTime = currentTimeText();
  return f;
}

}  // namespace qb::newlabel
