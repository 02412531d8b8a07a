#pragma once
// The answers of the barcode-check prompt during one print run: fix, skip or
// end when a linear barcode's data fails its check, and 不再提示, which keeps
// the answer for the rest of the run.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "barcode/linear/data_check.h"
#include "document/label_document.h"
#include "render/label_renderer.h"

namespace qb::print {

enum class BarcodeCheckAnswer { Fix = 0, Skip = 1, End = 2 };

struct BarcodeCheckReply {
  BarcodeCheckAnswer answer = BarcodeCheckAnswer::Fix;
  bool silent = false;  // 静默选择框; taken with fix and skip only
};

// Shows the prompt for the failed check and waits for a button.
using BarcodeCheckAsker = std::function<BarcodeCheckReply(const barcode::BarcodeCheckResult&)>;

class BarcodeCheckAnswers {
 public:
  // What the printer does with the barcode: asks unless silenced; silenced,
  // a bad length or format is skipped and a wrong check digit gets the
  // stored answer again.
  render::BarcodeCheckAction decide(const barcode::BarcodeCheckResult& result, const BarcodeCheckAsker& ask);
  void reset() { *this = {}; }
  BarcodeCheckAnswer answer() const { return answer_; }
  bool silent() const { return silent_; }

 private:
  BarcodeCheckAnswer answer_ = BarcodeCheckAnswer::Fix;
  bool silent_ = false;
};

// The answers given for the record being printed, by object and question:
// its further copies print the same data and get the same answer.
class RecordAnswers {
 public:
  std::optional<render::BarcodeCheckAction> find(int record, int objectIndex,
                                                 const std::string& question) const;
  // Keeps an answer; an answer for another record forgets the record before.
  void keep(int record, int objectIndex, const std::string& question, render::BarcodeCheckAction action);

 private:
  struct Answer {
    int objectIndex;
    std::string question;
    render::BarcodeCheckAction action;
  };
  int record_ = 0;
  std::vector<Answer> answers_;
};

// The run's answers; cleared by every run reset.
BarcodeCheckAnswers& barcodeCheckAnswers();

// The renderer's check over the run's answers and `ask`.
render::BarcodeCheck barcodeCheckThrough(BarcodeCheckAsker ask);

// The check as the user reads it in a data-bound job: the question begins
// with the source's record whose data failed (`record`, the job's record
// from 1, counted from the start of the source's range), when the object
// takes its content from a data source, directly or through combined
// data; otherwise as it is.
barcode::BarcodeCheckResult checkOfRecord(const document::LabelDocument& document, int objectIndex,
                                          int record, barcode::BarcodeCheckResult result);

// The line (GBK) that names the label file, the barcode object and its
// failed check.
std::string failedCheckLine(const document::LabelDocument& document, int objectIndex,
                            const barcode::BarcodeCheckResult& result);

// The check of a run that nobody can answer (print mode without a display):
// printing bars that no reader decodes, or data other than the label's, is
// worse than printing nothing, so the first failed check ends the job and
// `tell` gets the line that says which label and object failed.
render::BarcodeCheck endAtFailedCheck(const document::LabelDocument& document,
                                      std::function<void(const std::string&)> tell);

}  // namespace qb::print
