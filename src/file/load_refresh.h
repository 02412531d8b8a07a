#pragma once
// Bringing the views into step with a document just read from a label file
// or restored from an undo snapshot, and the label tip that ends every open.
// The refresh decides what the views are told and in which order; the views
// (the main window's) decide what each control shows. Texts are GBK.

#include <string>

#include "document/document_views.h"
#include "document/label_document.h"
#include "document/object_names.h"

namespace qb::file {

class UndoHistory;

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

void refreshAfterLoad(const document::LabelDocument& document, document::DocumentViews& views,
                      const RefreshOptions& options = {});

// Shows the label tip when the label asks for it and none is open.
void showLabelTipIfAsked(const document::LabelDocument& document, document::DocumentViews& views);

}  // namespace qb::file
