#pragma once
// What making a new label asks of the frame around it, beside what it tells
// the document's views: the window's repainting, the label's driver, the
// drawing tool's panel, the canvas's selected guide, the undo history, the
// clipboard, opening a template and help. The main window implements it; tests record the calls. Texts
// are GBK.

#include <optional>
#include <string>
#include <string_view>

#include "document/document_views.h"
#include "document/label_document.h"
#include "file/label_file_reader.h"

namespace qb::newlabel {

class NewLabelHost {
 public:
  virtual ~NewLabelHost() = default;

  // The views told of the new label.
  virtual document::DocumentViews& documentViews() = 0;

  // The main window's repainting, off while the new label is set up.
  virtual void setWindowUpdates(bool on) = 0;
  // The label's driver applied to the print and barcode settings, silently.
  virtual void applyLabelDriver(document::LabelDocument& document) = 0;
  // The tool panel of the last drawing gesture's tool back to its start.
  virtual void resetGestureToolPanel() = 0;
  // The canvas's selected guide let go: the new label's guides are its own.
  virtual void releaseSelectedGuide() = 0;
  // The undo history restarted on the document.
  virtual void resetHistory() = 0;
  // Empties the internal clipboard when the settings ask for it.
  virtual void clearClipboard() = 0;

  // A template: read into `into` with the program's prompts (false when it
  // did not open; the reader has said why); `path` gets ".qbx" when it lacks
  // it.
  virtual bool openLabelFile(std::string& path, document::LabelDocument& into) = 0;
  // How a template preview reads its file: the program's messages and
  // translation (a preview never asks for a password).
  virtual file::OpenOptions templateReadOptions() = 0;
  // After a template became the label: views refreshed from it, its
  // pictures collected, a fresh history, the canvas focused.
  virtual void showOpenedLabel() = 0;
  virtual void showLabelTipIfAsked() = 0;

  // The help file at a topic ("/gnjs/1.htm").
  virtual void openHelpTopic(std::string_view topic) = 0;
  // 打开 of the window: the save question, then the open-file dialog; the
  // chosen label file, or nothing when either was cancelled.
  virtual std::optional<std::string> chooseLabelToOpen() = 0;
};

}  // namespace qb::newlabel
