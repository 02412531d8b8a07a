#include "app/frame/frame.h"

#include "app/common/dialog_parent.h"
#include "app/frame/frame_window.h"
#include "app/frame/main_window.h"
#include "app/language/translation.h"
#include "document/label_document.h"
#include "platform/ui/accessible_names.h"

namespace qb::app {
namespace {

MainWindow* theMainWindow = nullptr;

}  // namespace

FrameState& frameState() {
  static FrameState state;
  return state;
}

document::LabelDocument& labelDocument() { return document::labelDocument(); }

MainWindow* mainWindow() { return theMainWindow; }
void setMainWindow(MainWindow* window) { theMainWindow = window; }

QWidget* dialogParent() { return theMainWindow; }

FrameWindow* currentFrameWindow() { return theMainWindow; }

FrameWindowSource mainWindowSource() { return currentFrameWindow; }

platform::MessageAnswer showMessage(std::string_view utf8Text, platform::MessageIcon icon,
                                    platform::MessageButtons buttons) {
  platform::MessageRequest request;
  request.text = translateText(QString::fromUtf8(utf8Text.data(), qsizetype(utf8Text.size())));
  request.title = QString::fromUtf8(kMessageTitle);
  request.icon = icon;
  request.buttons = buttons;
  return platform::dialogs().message(request);
}

void translateNewWindow(QWidget* window) {
  platform::nameUnnamedControls(window);
  if (uiLanguage() == 0) return;
  SuppressControlEvents guard;
  translateWindow(window);
}

}  // namespace qb::app
