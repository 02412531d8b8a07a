/*
 * Asks which pages to print and hands the answer to a controller, which works back on the dialog
 * through the host methods for hiding, messages and closing. The three radio buttons decide
 * whether the page text can be edited; choiceClicked keeps that box in step. On confirmation the
 * choice and the raw text go to the controller together, and no checking of the text is done here.
 */
#include "app/print_windows/page_range_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/frame/frame.h"
#include "app/print_windows/page_range_window_names.h"
#include "platform/gdi/objects/color.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"

namespace qb::app {

using platform::named;

namespace names = page_range_window;

PageRangeWindow::PageRangeWindow(print::PageRangeRun& run, QWidget* parent)
    : QDialog(parent), controller_(*this, run) {
  setWindowTitle(QStringLiteral("打印页码设置"));
  setModal(true);
  buildControls();
  // setChecked in buildControls emits no clicked, so the box's locked state and colour are set by
  // this call, which needs the controls to exist.
  choiceClicked(print::PageChoice::All);
}

void PageRangeWindow::buildControls() {
  auto* group = new QGroupBox(QStringLiteral("页码范围:"), this);
  all_ = named(new QRadioButton(QStringLiteral("全部(&A)"), group), names::单选框1);
  current_ = named(new QRadioButton(QStringLiteral("当前页(&U)"), group), names::单选框2);
  typed_ = named(new QRadioButton(QStringLiteral("页码范围(&G):"), group), names::单选框3);
  pages_ = named(new QLineEdit(group), names::编辑框1);
  auto* hint = new QLabel(QStringLiteral("请输入页码和/或逗号分割的页码范围(例如:1,3,5-12)"), group);
  hint->setWordWrap(true);
  all_->setChecked(true);
  auto* grid = new QGridLayout(group);
  grid->addWidget(all_, 0, 0, 1, 2);
  grid->addWidget(current_, 1, 0, 1, 2);
  grid->addWidget(typed_, 2, 0);
  grid->addWidget(pages_, 2, 1);
  grid->addWidget(hint, 3, 0, 1, 2);

  auto* ok = named(new QPushButton(QStringLiteral("确定(&O)"), this), names::确认);
  auto* cancel = named(new QPushButton(QStringLiteral("取消(&C)"), this), names::取消);
  ok->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(buttons);
  setFixedWidth(360);

  connect(all_, &QRadioButton::clicked, this, [this] { choiceClicked(print::PageChoice::All); });
  connect(current_, &QRadioButton::clicked, this, [this] { choiceClicked(print::PageChoice::Current); });
  connect(typed_, &QRadioButton::clicked, this, [this] { choiceClicked(print::PageChoice::Typed); });
  // The text is passed whatever the choice is, so it may hold pages typed before the user switched
  // to another button.
  connect(ok, &QPushButton::clicked, this,
          [this] { controller_.confirm(choice(), platform::fromQString(pages_->text())); });
  connect(cancel, &QPushButton::clicked, this, [this] { controller_.cancel(); });
}

// The box is enabled before it is given the focus, as a disabled widget cannot take it.
void PageRangeWindow::choiceClicked(print::PageChoice choice) {
  const bool editable = print::pageTextEditable(choice);
  pages_->setEnabled(editable);
  QPalette palette = pages_->palette();
  const QColor background = platform::gdi::toQColor(static_cast<platform::gdi::Rgb>(
      editable ? print::kPageTextEnabledColour : print::kPageTextDisabledColour));
  // The colour is set for the three palette groups because Qt paints a locked box from Disabled
  // and an enabled one from Active or Inactive.
  palette.setColor(QPalette::Active, QPalette::Base, background);
  palette.setColor(QPalette::Inactive, QPalette::Base, background);
  palette.setColor(QPalette::Disabled, QPalette::Base, background);
  pages_->setPalette(palette);
  if (editable) pages_->setFocus();
}

// Falls back to all pages when neither of the other buttons is checked.
print::PageChoice PageRangeWindow::choice() const {
  if (typed_->isChecked()) return print::PageChoice::Typed;
  if (current_->isChecked()) return print::PageChoice::Current;
  return print::PageChoice::All;
}

void PageRangeWindow::hideWindow() { hide(); }

// The controller's texts arrive in GBK, while showMessage is given UTF-8.
void PageRangeWindow::message(const std::string& gbkText, platform::MessageIcon icon) {
  showMessage(platform::gbkToUtf8(gbkText), icon);
}

// The result is Accepted on any call, so it does not tell a caller whether pages were printed.
void PageRangeWindow::closeWindow() { done(QDialog::Accepted); }

}  // namespace qb::app
