// The property panel hands each control event to its routes in turn and the
// first that answers ends it: a second route answering the same event is a
// handler the program never runs. Every event of every panel control, with
// each kind of content object current, is answered by one route at most.
#include <gtest/gtest.h>

#include <exception>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "barcode_ui/code_2d/code_2d_events.h"
#include "barcode_ui/linear/linear_panel_events.h"
#include "barcode_ui/windows/barcode_window_buttons.h"
#include "editor/content/content_route.h"
#include "editor/panel/panel_names.h"
#include "editor/text/text_page_events.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/panel_test_base.h"

namespace qb::barcodeuitest {
namespace {

using Kind = editor::PanelEventKind;

struct KindName {
  Kind kind;
  const char* name;
};
constexpr KindName kKinds[] = {{Kind::ItemSelected, "item selected"},
                               {Kind::Spinner, "spinner"},
                               {Kind::EnterKey, "Enter"},
                               {Kind::Clicked, "clicked"},
                               {Kind::ColourChanged, "colour"},
                               {Kind::TextChanged, "text changed"},
                               {Kind::ToolbarButton, "toolbar button"},
                               {Kind::PicturePressed, "picture"},
                               {Kind::FocusLost, "focus lost"}};

// The object types whose pages the routes below serve.
constexpr int kContentTypes[] = {8, 14, 10, 6, 7};

class PanelRoutesTest : public editortest::PanelLogicTest {
 protected:
  // The panel's routes of the barcode, code, content and text pages, each
  // on its own, named for the failure message.
  std::vector<std::pair<std::string, editor::PanelRoute>> routes() {
    return {
        {"content modes", editor::contentModeRoute(editor)},
        {"code page",
         [this](const editor::PanelEvent& e) { return barcode_ui::routeCode2DEvent(editor, e); }},
        {"barcode window buttons",
         barcode_ui::barcodeWindowButtonsRoute(editor, [](barcode_ui::BarcodeWindow) { return true; })},
        {"linear page", barcode_ui::linearPanelRoute(editor)},
        {"text page", editor::textPageRoute(editor, properties, [](editor::TextWindow) { return true; })},
    };
  }
  // Whether the route answers the event on a fresh fixture with an object
  // of `type` current; a route that fails on it has taken it as well.
  bool answers(const editor::PanelRoute& route, int type, const editor::PanelEvent& event) {
    doc = editortest::fixtureDocument();
    select(type);
    try {
      return route(event);
    } catch (const std::exception&) {
      return true;
    }
  }
};

TEST_F(PanelRoutesTest, EachControlEventHasOneRoute) {
  platform::ScriptedDialogs dialogs;
  platform::DialogsScope scope(dialogs);
  const auto all = routes();
  std::set<std::string> doubled;
  for (int type : kContentTypes)
    for (const KindName& kind : kKinds)
      for (platform::ControlName control : editor::panel::kControlNames) {
        std::string answered;
        int answers = 0;
        for (const auto& [name, route] : all)
          if (this->answers(route, type, {kind.kind, control, 1})) {
            answered += (answers++ ? ", " : "") + name;
          }
        if (answers > 1) doubled.insert(std::string(control.utf8()) + " " + kind.name + ": " + answered);
      }
  EXPECT_TRUE(doubled.empty()) << [&] {
    std::string list;
    for (const std::string& d : doubled) list += "\n  " + d;
    return list;
  }();
}

}  // namespace
}  // namespace qb::barcodeuitest
