#pragma once
// What 确认 of the batch export window does with what the window holds: the
// folder and start name stored for the next opening (also when they are
// refused), an empty folder or a missing start name refused, the run, and
// its outcome told to the user. Success is told only when every picture the
// run made was written; otherwise the message names what was not.

#include <string>
#include <vector>

#include "document/label_document.h"
#include "export/batch_export_run.h"
#include "platform/ui/dialogs.h"

namespace qb::exporting {

// The folder and start name of the last 确认, kept while the program runs;
// the folder is where the chooser opens.
struct BatchExportMemory {
  std::string folder;  // ends in a separator when not empty
  std::string startName;
};
BatchExportMemory& batchExportMemory();

struct BatchExportFields {
  std::string folderText;  // GBK, as typed or chosen
  std::string nameText;
  bool nameByData = false;
  PictureType type = PictureType::Emf;
};

enum class ConfirmOutcome { Refused, Ran };

ConfirmOutcome confirmBatchExport(print::PrintRun& run, render::DesignContext& design,
                                  const BatchExportFields& fields, BatchExportProgress* progress);

// The message that tells the user how the run ended (GBK, in the UI
// language) and its icon; the first of two messages for a label whose
// sources have no record.
struct OutcomeMessage {
  std::string text;
  platform::MessageIcon icon = platform::MessageIcon::Information;
};
std::vector<OutcomeMessage> outcomeMessages(const BatchExportReport& report);

}  // namespace qb::exporting
