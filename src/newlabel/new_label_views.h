#pragma once
// What making a new label asks of the main window and the frame around it:
// the canvas view, the property panel, the object combo, the caption, the
// undo history, the clipboard, opening a template and help. The main window
// implements it; tests record the calls. Texts are GBK. Every operation
// does nothing unless overridden.

#include <optional>
#include <string>
#include <string_view>

#include "document/label_document.h"
#include "file/label_file_reader.h"

namespace qb::newlabel {

class NewLabelViews {
 public:
  virtual ~NewLabelViews() = default;

  // The main window's repainting, off while the new label is set up.
  virtual void setWindowUpdates(bool /*on*/) {}
  // The label's driver applied to the print and barcode settings, silently.
  virtual void applyLabelDriver(document::LabelDocument& /*document*/) {}
  // The canvas view: paper size (mm), label centred, scroll factors, and
  // the scroll position from the bars with rulers and a full redraw.
  virtual void setPaperSize(float /*width*/, float /*height*/) {}
  virtual void centreLabelOnCanvas() {}
  virtual void updateScrollFactors() {}
  virtual void scrollToBars() {}
  // The data-source combos and tree rebuilt from the (empty) object list.
  virtual void refillDataSourceCombos() {}
  // 图层组合框 holds only the label-page item, selected and enabled.
  virtual void showOnlyLabelPageItem() {}
  // 选择夹2 on its label-page page, and that page showing the label page.
  virtual void showLabelPagePage() {}
  virtual void showLabelPageInPanel() {}
  // The global font and size combos follow the (empty) selection.
  virtual void syncGlobalFontCombos() {}
  // The tool panel of the last drawing gesture's tool back to its start.
  virtual void resetGestureToolPanel() {}
  virtual void setCaption(const std::string& /*caption*/) {}
  // The undo history restarted on the document; its buttons look disabled.
  virtual void resetHistory() {}
  virtual void showUndoRedoDisabled() {}
  // Empties the internal clipboard when the settings ask for it.
  virtual void clearClipboard() {}

  // A template: read into `into` with the program's prompts (false when it
  // did not open; the reader has said why); `path` gets ".qbx" when it lacks
  // it.
  virtual bool openLabelFile(std::string& /*path*/, document::LabelDocument& /*into*/) { return false; }
  // How a template preview reads its file: the program's messages and
  // translation (a preview never asks for a password).
  virtual file::OpenOptions templateReadOptions() { return {}; }
  // After a template became the label: views refreshed from it, its
  // pictures collected, a fresh history, the canvas focused.
  virtual void showOpenedLabel() {}
  virtual void showLabelTipIfAsked() {}

  // The help file at a topic ("/gnjs/1.htm").
  virtual void openHelpTopic(std::string_view /*topic*/) {}
  // 打开 of the window: the save question, then the open-file dialog; the
  // chosen label file, or nothing when either was cancelled.
  virtual std::optional<std::string> chooseLabelToOpen() { return std::nullopt; }
};

}  // namespace qb::newlabel
