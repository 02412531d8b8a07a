#pragma once
// What the new-label window's OK and a double click in its template list
// make of the document: an empty label from the fields, or a template read
// into a document of its own that replaces the open label only once it has
// been read whole.

#include <string>

#include "document/label_document.h"
#include "newlabel/new_label_fields.h"
#include "newlabel/new_label_host.h"

namespace qb::newlabel {

// Why the fields cannot make a label (GBK, translated), or nothing: a label
// or paper without size, counts below one, or a label the paper cannot hold
// once (a label printer's roll is made to hold its labels).
std::string fieldsRefusal(const NewLabelFields& fields);

// The label's page from the fields: a white page of the size and shape,
// no texture, the corner only for the rounded rectangle.
document::LabelPage labelPageFromFields(const NewLabelFields& fields);

// Replaces the document by the empty label of the fields (the view's zoom
// stays) and brings the main window into step with it.
void makeLabelFromFields(document::LabelDocument& document, const NewLabelFields& fields, NewLabelHost& host);

// Reads the template at `path` ("…/entry.qbx") and, when it opened, makes
// it a new untitled label (no file path, not in the recent-file list). False
// when it did not open: the document is as it was.
bool makeLabelFromTemplate(document::LabelDocument& document, const std::string& path, NewLabelHost& host);

}  // namespace qb::newlabel
