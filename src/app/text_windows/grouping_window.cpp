#include "app/text_windows/grouping_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/text_windows/grouping_window_names.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/text/processing_and_grouping.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::app {

namespace names = grouping_window;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// One row of the group: the label, the box and its hint.
QLineEdit* row(QWidget* group, const char* caption, platform::ControlName name, const char* hint, int top) {
  (new QLabel(u(caption), group))->setGeometry(12, top, 70, 24);
  auto* box = new QLineEdit(group);
  platform::named(box, name);
  box->setGeometry(84, top, 110, 24);
  (new QLabel(u(hint), group))->setGeometry(200, top, 190, 24);
  return box;
}

}  // namespace

GroupingWindow::GroupingWindow(editor::CanvasEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor) {
  platform::nameWindow(*this, platform::window::kGroupingWindow);
  setWindowTitle(u("字符分段设置"));
  setWindowModality(Qt::ApplicationModal);
  resize(420, 170);
  auto* group = new QGroupBox(u("分段设置:"), this);
  group->setGeometry(10, 8, 400, 100);
  separator_ = row(group, "分段符号:", names::分段符号编辑框, "(默认空格)", 28);
  rule_ = row(group, "分段规则:", names::分段规则编辑框, "(逗号分割,如: 1,2,3,4)", 62);
  auto* ok = new QPushButton(u("确定(&O)"), this);
  platform::named(ok, names::确认);
  ok->setGeometry(120, 124, 86, 28);
  auto* cancel = new QPushButton(u("取消(&C)"), this);
  platform::named(cancel, names::取消);
  cancel->setGeometry(216, 124, 86, 28);
  translateNewWindow(this);
  if (document::LayerEntry* entry = editor::currentLayerEntry(editor_.document()))
    if (editor::GroupingFields fields = editor::groupingFieldsOf(entry->object)) {
      separator_->setText(platform::toQString(*fields.separator));
      rule_->setText(platform::toQString(*fields.rule));
    }
  connect(ok, &QPushButton::clicked, this, [this] {
    editor::storeGrouping(editor_, platform::fromQString(separator_->text()),
                          platform::fromQString(rule_->text()));
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void openGroupingWindow(editor::CanvasEditor& editor) {
  if (!editor.attached()) return;
  // Modal over the whole application, as the other text windows.
  GroupingWindow window(editor);
  window.exec();
}

}  // namespace qb::app
