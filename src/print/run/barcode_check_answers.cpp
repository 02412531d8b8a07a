#include "print/run/barcode_check_answers.h"

#include "data/run/record_numbers.h"
#include "platform/print/print_messages.h"
#include "platform/text.h"
#include "text/translation_hook.h"

namespace qb::print {

render::BarcodeCheckAction BarcodeCheckAnswers::decide(const barcode::BarcodeCheckResult& result,
                                                       const BarcodeCheckAsker& ask) {
  const bool badFormat = result.kind == 1;
  if (!silent_) {
    const BarcodeCheckReply reply = ask ? ask(result) : BarcodeCheckReply{BarcodeCheckAnswer::End, false};
    answer_ = reply.answer;
    if (answer_ != BarcodeCheckAnswer::End) silent_ = reply.silent;
  } else if (badFormat) {
    return render::BarcodeCheckAction::Skip;
  }
  switch (answer_) {
    case BarcodeCheckAnswer::Fix:
      // Data of a bad length or format has nothing to be fixed to.
      return badFormat ? render::BarcodeCheckAction::Skip : render::BarcodeCheckAction::Fix;
    case BarcodeCheckAnswer::Skip:
      return render::BarcodeCheckAction::Skip;
    case BarcodeCheckAnswer::End:
      break;
  }
  return render::BarcodeCheckAction::End;
}

std::optional<render::BarcodeCheckAction> RecordAnswers::find(int record, int objectIndex,
                                                              const std::string& question) const {
  if (record != record_) return std::nullopt;
  for (const Answer& answer : answers_)
    if (answer.objectIndex == objectIndex && answer.question == question) return answer.action;
  return std::nullopt;
}

void RecordAnswers::keep(int record, int objectIndex, const std::string& question,
                         render::BarcodeCheckAction action) {
  if (record != record_) {
    answers_.clear();
    record_ = record;
  }
  answers_.push_back({objectIndex, question, action});
}

BarcodeCheckAnswers& barcodeCheckAnswers() {
  static BarcodeCheckAnswers answers;
  return answers;
}

render::BarcodeCheck barcodeCheckThrough(BarcodeCheckAsker ask) {
  return [ask = std::move(ask)](const barcode::BarcodeCheckResult& result, int) {
    return barcodeCheckAnswers().decide(result, ask);
  };
}

barcode::BarcodeCheckResult checkOfRecord(const document::LabelDocument& document, int objectIndex,
                                          int record, barcode::BarcodeCheckResult result) {
  // The user finds the record in the source as its window numbers it: a
  // range from the 11th record on prints the 11th record first.
  const std::int32_t sourceRecord = data::sourceRecordNumber(document, objectIndex, record);
  if (sourceRecord < 1) return result;
  result.question = barcode::checkPiece("第 ") + std::to_string(sourceRecord) +
                    barcode::checkPiece(" 条记录：") + result.question;
  return result;
}

std::string failedCheckLine(const document::LabelDocument& document, int objectIndex,
                            const barcode::BarcodeCheckResult& result) {
  namespace said = platform::gdi::print_text;
  auto text = [](const char* utf8) { return text::translated(platform::gbk(utf8)); };
  const std::string number = std::to_string(objectIndex);
  const std::string object =
      objectIndex >= 1 && objectIndex <= static_cast<int>(document.objectList.size())
          ? said::fillIn(text(said::kObjectNamed),
                         {number, document.objectList[static_cast<std::size_t>(objectIndex - 1)].name})
          : said::fillIn(text(said::kObjectNumber), {number});
  return said::fillIn(text(said::kBarcodeCheckEnded), {document.currentFilePath, object, result.question});
}

render::BarcodeCheck endAtFailedCheck(const document::LabelDocument& document,
                                      std::function<void(const std::string&)> tell) {
  return [&document, tell = std::move(tell)](const barcode::BarcodeCheckResult& result, int objectIndex) {
    if (tell) tell(failedCheckLine(document, objectIndex, result));
    return render::BarcodeCheckAction::End;
  };
}

}  // namespace qb::print
