#pragma once
// Bringing the main window into step with a document just read from a
// label file or restored from an undo snapshot, and the label tip that
// ends every open. The views belong to the main window: it implements
// LoadRefreshTargets, and the refresh only decides what is asked of them
// and in which order. Texts are GBK.

#include <string>

#include "document/label_document.h"
#include "document/object_names.h"

namespace qb::file {

class UndoHistory;

// What the refresh asks of the main window. Every operation does nothing
// unless the window overrides it.
class LoadRefreshTargets {
 public:
  virtual ~LoadRefreshTargets() = default;

  // The design canvas (CanvasView): paper size in mm, label centred, scroll
  // factors computed again.
  virtual void setPaperSize(float /*width*/, float /*height*/) {}
  virtual void centreLabelOnCanvas() {}
  virtual void updateScrollFactors() {}
  // The data-source and field lists of the property groups, refilled from
  // the document's data sources without a redraw.
  virtual void refillDataSourceCombos() {}
  // Objects bound to a data source or field the document lacks go back to
  // fixed content.
  virtual void repairSourceBindings() {}
  // Both scroll bars to their middle, rulers and canvas redrawn.
  virtual void scrollToBars() {}
  // The canvas redrawn at the scroll position it has.
  virtual void redrawCanvas() {}
  // The label-page group of the property panel shows the label page.
  virtual void showLabelPageInPanel() {}
  // 图层组合框: selects the first item with exactly this text and keeps
  // the selection it had when there is none.
  virtual void selectObjectComboItem(const std::string& /*text*/) {}
  // 图层组合框's last item (the label page), and page 1 of 选择夹2.
  virtual void selectLabelPageItem() {}
  virtual void setCaption(const std::string& /*caption*/) {}
  // 状左边框 and 状顶边框 of the status bar.
  virtual void showPositionReadout() {}
  // The property panel shows the current object, or the label page.
  virtual void showSelectionInPanel() {}
  virtual void focusCanvas() {}
  // suppressControlEvents raised and put back around the refresh.
  virtual void suppressControlEvents(bool /*on*/) {}
  // The canvas editor's gesture mode goes to selecting.
  virtual void enterSelectingMode() {}

  // The label tip window "标签提示" (work name and description).
  virtual bool labelTipOpen() const { return false; }
  virtual void showLabelTip(const std::string& /*workName*/, const std::string& /*description*/) {}
};

struct RefreshOptions {
  // After an open the view is centred; after an undo or redo the canvas is
  // redrawn where it stands.
  bool rescroll = true;
  // The history whose snapshots the refresh must not record; none in tests.
  UndoHistory* history = nullptr;
  document::TextTranslator translate;
};

// The main window's caption for a document: the product title, then " - "
// and the file path when there is one.
std::string windowCaption(const document::LabelDocument& document, const document::TextTranslator& translate);

void refreshAfterLoad(const document::LabelDocument& document, LoadRefreshTargets& targets,
                      const RefreshOptions& options = {});

// Shows the label tip when the label asks for it and none is open.
void showLabelTipIfAsked(const document::LabelDocument& document, LoadRefreshTargets& targets);

}  // namespace qb::file
