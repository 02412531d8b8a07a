#include "support/panel_test_base.h"

namespace qb::editortest {

void PanelLogicTest::SetUpTestSuite() {
  // Font measurements need a GUI application; no window is shown.
  static int argc = 1;
  static char name[] = "editor_test";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Lives until the process ends, past every static that uses fonts.
  if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
}

void PanelLogicTest::SetUp() {
  editor.attach(&panel, &views, &views, &textEditor);
  events.addRoute(editor::textPageRoute(editor, properties, [this](editor::TextWindow window) {
    windowsOpened.push_back(window);
    return true;
  }));
}

void PanelLogicTest::emptyDocument() {
  views = RecordingViews{};
  doc.objectList.clear();
  doc.guideLines.clear();
  doc.currentObject = 0;
  doc.selection.clear();
  doc.documentOpen = 1;
}

int PanelLogicTest::select(int type) {
  for (size_t i = 0; i < doc.objectList.size(); ++i)
    if (doc.objectList[i].object.objectType() == document::objectTypeOf(type)) {
      doc.currentObject = int(i) + 1;
      editor.fillPropertyPanel(type);
      return int(i) + 1;
    }
  ADD_FAILURE() << "no fixture of type " << type;
  return 0;
}

}  // namespace qb::editortest
