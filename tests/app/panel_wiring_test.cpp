// The property panel of the started designer names its controls as the page
// tables do; an event or a read or write for a name the panel does not have
// is a fault of the wiring and reported with the name, never dropped.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/settings/settings_window_names.h"
#include "app/shell/property_panel.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_widgets.h"
#include "editor/properties/panel_events.h"
#include "platform/programming_errors.h"
#include "support/started_program.h"

namespace {

struct CollectedErrors {
  std::vector<std::string> messages;
  qb::platform::ProgrammingErrorScope scope{[this](const std::string& m) { messages.push_back(m); }};
};

class PanelWiringTest : public qb::apptest::StartedProgramTest {};

}  // namespace

TEST_F(PanelWiringTest, AnEventOrAnAccessForANameThePanelHasNotIsAnErrorThatNamesIt) {
  qb::app::PropertyPanel& panel = window().propertyPanel();
  qb::editor::PanelEvents& events = panel.events();
  qb::editor::WidgetControls& controls = panel.controls();
  // A real name, of another window: a misspelt one does not compile.
  const qb::platform::ControlName missing = qb::app::settings_window::自动备份;
  struct Case {
    const char* what;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"click", [&] { events.clicked(missing); }},
      {"item chosen", [&] { events.itemSelected(missing); }},
      {"spinner", [&] { events.spinner(missing, 1); }},
      {"Enter", [&] { events.enterKey(missing); }},
      {"colour", [&] { events.colourChanged(missing); }},
      {"text changed", [&] { events.textChanged(missing); }},
      {"toolbar", [&] { events.toolbarButton(missing, 0); }},
      {"write", [&] { controls.setText(missing, QStringLiteral("1")); }},
      {"read", [&] { (void)controls.checked(missing); }},
  };
  for (const Case& c : cases) {
    CollectedErrors errors;
    c.run();
    ASSERT_FALSE(errors.messages.empty()) << c.what;
    EXPECT_NE(errors.messages.front().find(missing.utf8()), std::string::npos)
        << c.what << ": " << errors.messages.front();
  }
  // Asking whether a control is there is no fault, and the real name is known.
  CollectedErrors errors;
  EXPECT_FALSE(controls.has(missing));
  EXPECT_TRUE(controls.has(qb::editor::panel::矩形圆角选择框));
  (void)controls.checked(qb::editor::panel::矩形圆角选择框);
  EXPECT_TRUE(errors.messages.empty()) << errors.messages.front();
}
