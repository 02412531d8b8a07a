#pragma once
// The application frame's global objects: the start-up state, the one main
// window, the messages every window shows, and the services that later
// subsystems provide to the frame.
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "app/language/translation.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"

class QWidget;

namespace qb::document {
struct LabelDocument;
}

namespace qb::app {

// The title of every message box.
inline constexpr const char* kMessageTitle = "Quilbar:";
inline constexpr const char* kVersionText = "9.0";
inline constexpr const char* kBuildStamp = ".V190312";

struct FrameState {
  std::vector<std::string> commandLineArgs;
  bool startingUp = false;
  bool mainWindowClosing = false;
  // Print mode: nobody answers a question, and a fault ends the job.
  bool unattendedJob = false;
  std::string batchFilePath;
};

FrameState& frameState();
// The program's designer's document, for the shell and tests.
document::LabelDocument& labelDocument();

// A message box of the system: the text (UTF-8 source text, simplified
// Chinese) goes through translateText, the title is kMessageTitle.
platform::MessageAnswer showMessage(std::string_view utf8Text, platform::MessageIcon icon,
                                    platform::MessageButtons buttons = platform::MessageButtons::Ok);

// Raises suppressControlEvents for one scope and puts back the value found.
using platform::controlEventsSuppressed;
using platform::SuppressControlEvents;

// translateNewWindow, the window convention on creation, is the language's
// (app/language/translation.h).

}  // namespace qb::app
