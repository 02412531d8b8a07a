#include "editor/combined/interface_variables_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/document_views.h"
#include "document/object_names.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/combined/interface_variables_window_names.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_convention.h"
#include "platform/ui/window_names.h"

namespace qb::editor {

namespace names = interface_variables_window;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }
QString fromModel(const std::string& gbk) { return QString::fromStdString(platform::gbkToUtf8(gbk)); }

bool markable(document::ObjectType type) {
  using document::ObjectType;
  return type == ObjectType::Paragraph || type == ObjectType::Picture || type == ObjectType::Barcode ||
         type == ObjectType::Text || type == ObjectType::Code2D;
}

// The stored design content an object is shown by.
const std::string& storedContent(const document::LabelObject& o) {
  switch (o.objectType()) {
    case document::ObjectType::Paragraph:
      return o.paragraph().text;
    case document::ObjectType::Picture:
      return o.picture().path;
    case document::ObjectType::Barcode:
      return o.barcode().data;
    case document::ObjectType::Code2D:
      return o.code2d().data;
    default:
      return o.text().text;
  }
}

}  // namespace

std::vector<int> markableObjects(const document::LabelDocument& document) {
  std::vector<int> indices;
  const auto& objects = document.objectList;
  for (size_t i = 0; i < objects.size(); ++i)
    if (markable(objects[i].object.objectType())) indices.push_back(int(i) + 1);
  return indices;
}

InterfaceVariablesWindow::InterfaceVariablesWindow(CanvasEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor) {
  platform::nameWindow(*this, platform::window::kInterfaceVariablesWindow);
  setWindowTitle(u("设置接口变量"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(platform::named(new QLabel(u(" 请选择设为接口变量的图形："), this), names::说明标签));
  list_ = platform::named(new QListWidget(this), names::选择列表框1);
  layout->addWidget(list_, 1);
  content_ = platform::named(new QLineEdit(u("*"), this), names::编辑框1);
  content_->setReadOnly(true);
  content_->setAccessibleName(u("图形内容"));
  layout->addWidget(content_);
  auto* buttons = new QHBoxLayout;
  auto button = [this, buttons](platform::ControlName name, const char* caption) {
    auto* b = platform::named(new QPushButton(u(caption), this), name);
    buttons->addWidget(b);
    return b;
  };
  buttons->addStretch();
  connect(button(names::超级按钮4, "确定(&O)"), &QPushButton::clicked, this, [this] { confirm(); });
  connect(button(names::超级按钮1, "取消(&C)"), &QPushButton::clicked, this, &QDialog::reject);
  connect(button(names::超级按钮2, "帮助(&H)"), &QPushButton::clicked, this, [this] {
    if (help_) help_();
  });
  layout->addLayout(buttons);
  connect(list_, &QListWidget::currentItemChanged, this, [this] { showContent(); });
  fill();
  resize(420, 460);
  platform::applyWindowConvention(this);
}

void InterfaceVariablesWindow::fill() {
  list_->clear();
  const auto& objects = editor_.document().objectList;
  for (int index : markableObjects(editor_.document())) {
    const document::LayerEntry& entry = objects[size_t(index - 1)];
    auto* item = new QListWidgetItem(fromModel(document::objectDisplayName(entry)), list_);
    item->setData(Qt::UserRole, index);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(entry.object.interfaceVariable == 1 ? Qt::Checked : Qt::Unchecked);
  }
}

void InterfaceVariablesWindow::showContent() {
  const QListWidgetItem* item = list_->currentItem();
  const int index = item ? item->data(Qt::UserRole).toInt() : 0;
  const auto& objects = editor_.document().objectList;
  if (index < 1 || index > int(objects.size())) return;
  content_->setText(fromModel(storedContent(objects[size_t(index - 1)].object)));
}

void InterfaceVariablesWindow::confirm() {
  auto& objects = editor_.document().objectList;
  for (int row = 0; row < list_->count(); ++row) {
    const QListWidgetItem* item = list_->item(row);
    const int index = item->data(Qt::UserRole).toInt();
    // The list was made from this document while the window is modal.
    if (index < 1 || index > int(objects.size())) continue;
    objects[size_t(index - 1)].object.interfaceVariable = item->checkState() == Qt::Checked ? 1 : 0;
  }
  editor_.documentViews().documentEdited();
  accept();
}

void openInterfaceVariablesWindow(CanvasEditor& editor, QWidget* parent, std::function<void()> help) {
  InterfaceVariablesWindow window(editor, parent);
  window.setHelp(std::move(help));
  window.exec();
}

}  // namespace qb::editor
