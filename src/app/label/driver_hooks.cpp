/*
 * Builds the callbacks through which a driver check asks, informs and shows its decisions in the
 * property panel. messageDriverHooks gives the message boxes alone; frameDriverHooks starts from
 * those and adds the redraw and the panel controls. The panel helpers skip a control that the
 * window does not have.
 */
#include "app/label/driver_hooks.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/frame/label_history.h"
#include "app/frame/services.h"
#include "editor/panel/panel_names.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace qb::app {
namespace {

// Disabling also goes back to the first entry, with control events suppressed so that this does
// not run as a user's choice. Enabling leaves the selection alone.
void enableMagnification(FrameWindow& window, bool enabled) {
  auto* combo = window.control<QComboBox>(editor::panel::条码缩放组合框);
  if (!combo) return;
  combo->setEnabled(enabled);
  if (enabled || combo->count() == 0) return;
  SuppressControlEvents guard;
  combo->setCurrentIndex(0);
}

// The guard stands before clear(), since emptying and refilling change the index too. With three
// items, a selected of -1 or 3 is ignored and the combo stays on the first item, which Qt picks
// itself.
void fillRatios(FrameWindow& window, const std::vector<std::string>& items, int selected) {
  auto* combo = window.control<QComboBox>(editor::panel::条码比率组合框);
  if (!combo) return;
  SuppressControlEvents guard;
  combo->clear();
  for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
  if (selected >= 0 && selected < combo->count()) combo->setCurrentIndex(selected);
}

void writeModuleWidth(FrameWindow& window, bool twoD, float mils) {
  auto* box = window.control<QLineEdit>(twoD ? editor::panel::二维条码窄单元值 : editor::panel::条码窄单元值);
  if (!box) return;
  SuppressControlEvents guard;
  box->setText(QString::fromStdString(platform::formatG(mils, 7)));
}

// The snapshot is taken even when there is no canvas to redraw.
void redrawWithSnapshot() {
  redrawDesignCanvas();
  takeFrameSnapshot();
}

}  // namespace

print::DriverHooks messageDriverHooks() {
  print::DriverHooks hooks;
  // The texts arrive in GBK and are converted for showMessage; any answer but Yes counts as no.
  hooks.askContinue = [](const std::string& gbk) {
    return showMessage(platform::gbkToUtf8(gbk), platform::MessageIcon::Question,
                       platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes;
  };
  hooks.notice = [](const std::string& gbk) {
    showMessage(platform::gbkToUtf8(gbk), platform::MessageIcon::Information);
  };
  return hooks;
}

// The callbacks keep the bare pointer, so a window given here has to outlive the hooks.
print::DriverHooks frameDriverHooks(FrameWindow* window) {
  print::DriverHooks hooks = messageDriverHooks();
  hooks.designChanged = redrawWithSnapshot;
  // Without a window there is no panel to show the decisions in; the hooks
  // are given all the same, so that the check runs the same steps.
  hooks.magnificationEnabled = [window](bool enabled) {
    if (window) enableMagnification(*window, enabled);
  };
  hooks.ratioList = [window](const std::vector<std::string>& items, int selected) {
    if (window) fillRatios(*window, items, selected);
  };
  hooks.currentModuleWidth = [window](bool twoD, float mils) {
    if (window) writeModuleWidth(*window, twoD, mils);
  };
  return hooks;
}

}  // namespace qb::app
