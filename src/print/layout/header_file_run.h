#pragma once
// The page-header file of one run: read when the run is prepared, its
// objects kept in a document of their own beside the label's (so that no
// undo step, saved file or preview of the label ever holds them), their data
// sources opened with the run's, and all of it dropped with the run.

#include <functional>
#include <string>

#include "data/label_content.h"
#include "document/label_document.h"
#include "file/header_file_objects.h"
#include "file/header_file_reader.h"
#include "render/header_file_renderer.h"
#include "text/moment.h"

namespace qb::print {

struct HeaderFileRun {
  bool loaded = false;  // the run prints a header from a header file
  // The header file's objects, placed at the origin and renamed above the
  // label's names; it has the label's path, so that relative paths in it
  // are taken from the label's folder.
  document::LabelDocument document;
  file::HeaderBlock block;
};

// Whether the label prints its page header from a header file.
bool printsHeaderFile(const document::LabelDocument& label);

// The header file the label names, as it is opened.
std::string labelHeaderFilePath(const document::LabelDocument& label);

// The run's header from what was read of the label's header file: nothing
// loaded when the file was refused.
HeaderFileRun prepareHeaderFile(const document::LabelDocument& label, file::HeaderFileRead read,
                                const document::TextTranslator& translate);

// Settles header copy `copyNumber` (from 1): the copy's record of the
// header's data sources is read, and each object's content worked out.
render::SettledHeaderFile settleHeaderFileCopy(HeaderFileRun& header, int copyNumber,
                                               data::OutputDevice device,
                                               const std::function<text::Moment()>& now);

}  // namespace qb::print
