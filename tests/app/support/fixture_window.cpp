#include "support/fixture_window.h"

#include "app/canvas/design_canvas.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/shell/document_views.h"
#include "document/label_document.h"
#include "file/load_refresh.h"
#include "support/fixture_objects.h"

namespace qb::apptest {

void FixtureWindowTest::SetUp() {
  FrameTest::SetUp();
  app::labelDocument() = editortest::fixtureDocument();
  // The paper the label sits on, as a label read from a file has it.
  app::labelDocument().labelSettings.paperWidth = 100;
  app::labelDocument().labelSettings.paperHeight = 70;
  window = std::make_unique<app::MainWindow>();
  app::setMainWindow(window.get());
  window->resize(1024, 768);
  window->show();
  // The fixture's zoom is a logic tests' unit; the window keeps its own.
  app::labelDocument().zoomFactor = window->designCanvas().view().zoom();
  // The view as opening the label leaves it: centred and scrolled to it.
  file::refreshAfterLoad(app::labelDocument(), window->documentViews(), {});
  app::undoHistory().resetHistory();
}

void FixtureWindowTest::TearDown() {
  window.reset();
  FrameTest::TearDown();
}

}  // namespace qb::apptest
