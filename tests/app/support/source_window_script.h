#pragma once
// A scripted stand-in for the per-kind data-source windows, in the place of
// the command Command::openDataSourceWindow: it records the kind it was opened
// for and, answered with a definition, stores it into the object at
// currentObject as the window's OK does; unanswered it changes nothing, as
// a cancelled window. And a driver for the modal windows the panel opens.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "document/label_document.h"
#include "platform/ui/control_names.h"
#include "support/command_stand_ins.h"

class QWidget;

namespace qb::apptest {

class SourceWindowScript {
 public:
  SourceWindowScript();
  ~SourceWindowScript();
  SourceWindowScript(const SourceWindowScript&) = delete;
  SourceWindowScript& operator=(const SourceWindowScript&) = delete;

  std::optional<document::DataSourceDef> answer;
  // Runs while the window is "open", after the kinds are recorded.
  std::function<void()> whileOpen;
  std::vector<int> kindsOpened;

 private:
  CommandStandIns standIn_;
};

// A text-file source over `path` with its chosen fields (GBK names).
document::DataSourceDef textFileSource(const std::string& path, const std::vector<std::string>& fields,
                                       int recordCount);

// Runs `drive` on the modal window that the next call opens (its caption
// checked), and rejects the window if the drive left it open.
void whenModalOpens(const QString& caption, std::function<void(QWidget&)> drive);

// A real click on the named button of a window.
void clickButton(QWidget& window, platform::ControlName name);

}  // namespace qb::apptest
