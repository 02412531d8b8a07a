#pragma once
// The barcode-check prompt (captioned with the product name): the question
// of a failed data check and the answers fix, skip or end printing, with
// 不再提示 for the rest of the run. A wrong length or format offers only
// skip and end. Its close box does nothing.

#include <QDialog>

#include "print/run/barcode_check_answers.h"

class QCheckBox;

namespace qb::app {

class BarcodeCheckPrompt : public QDialog {
 public:
  BarcodeCheckPrompt(const barcode::BarcodeCheckResult& result, QWidget* parent = nullptr);
  print::BarcodeCheckReply reply() const { return reply_; }

  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void answer(print::BarcodeCheckAnswer answer);

  QCheckBox* silent_ = nullptr;
  print::BarcodeCheckReply reply_{print::BarcodeCheckAnswer::End, false};
  bool answered_ = false;
};

// Shows the prompt modally over `owner` and waits for its answer.
print::BarcodeCheckReply askBarcodeCheck(const barcode::BarcodeCheckResult& result, QWidget* owner);

// The run's check with the prompt over `owner`: what printing, the page
// images and the preview ask of a code that fails its check or cannot print
// as asked.
render::BarcodeCheck barcodeCheckAskedOver(QWidget* owner);

}  // namespace qb::app
