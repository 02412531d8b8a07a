#include "app/print_windows/barcode_check_prompt.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "app/print_windows/barcode_check_prompt_names.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"

namespace qb::app {

using platform::named;

namespace names = barcode_check_prompt;

namespace {

// Where 静默选择框 stands when only skip and end are offered.
constexpr int kSilentLeftAlone = 353;

}  // namespace

BarcodeCheckPrompt::BarcodeCheckPrompt(const barcode::BarcodeCheckResult& result, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("Quilbar"));
  setModal(true);
  setFixedSize(460, 130);
  auto* question = named(new QLabel(platform::toQString(result.question), this), names::标签1);
  question->setWordWrap(true);
  question->setGeometry(16, 12, 428, 64);
  silent_ = named(new QCheckBox(QStringLiteral("不再提示"), this), names::静默选择框);
  silent_->setGeometry(16, 92, 96, 24);
  struct Button {
    platform::ControlName name;
    const char* caption;
    print::BarcodeCheckAnswer answer;
    int x;
    bool forFix;  // one of the three offered with a correction
  };
  using A = print::BarcodeCheckAnswer;
  const Button buttons[] = {{names::修正按钮, "修正(&M)", A::Fix, 190, true},
                            {names::跳过按钮, "跳过(&S)", A::Skip, 276, true},
                            {names::结束打印按钮, "结束打印(&E)", A::End, 362, true},
                            {names::跳过按钮1, "跳过(&S)", A::Skip, 16, false},
                            {names::结束打印按钮1, "结束打印(&E)", A::End, 102, false}};
  const bool fixable = result.kind != 1;
  for (const Button& b : buttons) {
    auto* button = named(new QPushButton(QString::fromUtf8(b.caption), this), b.name);
    button->setGeometry(b.x, 88, b.answer == A::End ? 84 : 80, 30);
    button->setVisible(b.forFix == fixable);
    connect(button, &QPushButton::clicked, this, [this, answer = b.answer] { this->answer(answer); });
  }
  if (!fixable) silent_->move(kSilentLeftAlone, silent_->y());
}

void BarcodeCheckPrompt::answer(print::BarcodeCheckAnswer answer) {
  reply_ = {answer, silent_->isChecked()};
  answered_ = true;
  accept();
}

void BarcodeCheckPrompt::closeEvent(QCloseEvent* event) {
  if (answered_) {
    QDialog::closeEvent(event);
  } else {
    event->ignore();
  }
}

print::BarcodeCheckReply askBarcodeCheck(const barcode::BarcodeCheckResult& result, QWidget* owner) {
  BarcodeCheckPrompt prompt(result, owner);
  prompt.exec();
  return prompt.reply();
}

render::BarcodeCheck barcodeCheckAskedOver(QWidget* owner) {
  return print::barcodeCheckThrough(
      [owner](const barcode::BarcodeCheckResult& result) { return askBarcodeCheck(result, owner); });
}

}  // namespace qb::app
