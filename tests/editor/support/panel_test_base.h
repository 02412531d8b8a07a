#pragma once
// The logic tests' set-up: the fixture document, a headless panel, recording
// views and a fake in-place editor, wired to a fresh canvas editor.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

#include "editor/canvas/canvas_editor.h"
#include "editor/properties/object_property_editor.h"
#include "editor/properties/panel_events.h"
#include "editor/text/text_page_events.h"
#include "support/fixture_objects.h"
#include "support/panel_model.h"

namespace qb::editortest {

class PanelLogicTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;

  // Makes the first object of the type current and fills its page.
  int select(int type);
  // An open label without objects, guide lines or selection, and fresh
  // recording views.
  void emptyDocument();

  document::LabelDocument doc = fixtureDocument();
  PanelModel panel;
  RecordingViews views;
  FakeTextEditor textEditor;
  render::DesignContext design{doc};
  editor::CanvasEditor editor{design};
  editor::ObjectPropertyEditor properties{editor};
  editor::PanelEvents events{editor, properties};
  // The windows the panel's routes asked the frame to open.
  std::vector<editor::TextWindow> windowsOpened;
};

}  // namespace qb::editortest
