#include "export/picture_name_tool_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>

#include "export/export_messages.h"
#include "export/folder_chooser.h"
#include "export/picture_name_tool_window_names.h"
#include "export/window_controls.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/window_convention.h"
#include "platform/ui/window_names.h"

namespace qb::exporting {

namespace names = picture_name_tool_window;

namespace {

// A radio button of a group, at its row and column; the first of a group
// spans the group's columns.
struct RadioItem {
  platform::ControlName name;
  const char* caption;
  int row;
  int column;
};
// In the order of PictureFilter, NameForm and ListOrder.
constexpr RadioItem kFilters[] = {{names::全部单选框, "全部格式(*.bmp;*.jpg;*.gif;*.png)", 0, 0},
                                  {names::BMP单选框, "位图文件(*.bmp)", 1, 0},
                                  {names::JPG单选框, "JPEG文件(*.jpg)", 2, 0},
                                  {names::GIF单选框, "GIF文件(*.gif)", 1, 1},
                                  {names::PNG单选框, "PNG文件(*.png)", 2, 1}};
constexpr RadioItem kForms[] = {{names::全路径单选框, "全路径", 0, 0},
                                {names::只文件名1单选框, "输出文件名(带后缀)", 1, 0},
                                {names::只文件名2单选框, "输出文件名(不带后缀)", 2, 0}};
constexpr RadioItem kOrders[] = {{names::顺序单选框, "正序", 0, 0},
                                 {names::倒序单选框, "倒序", 1, 0},
                                 {names::打乱单选框, "打乱顺序", 2, 0}};

constexpr int kNumberColumnWidth = 48;
constexpr int kPathColumnWidth = 500;

// While a scan or an export runs: the wait cursor, and the window refuses
// to close.
class BusyScope {
 public:
  explicit BusyScope(bool& busy) : busy_(busy) {
    busy_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~BusyScope() {
    QApplication::restoreOverrideCursor();
    busy_ = false;
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& busy_;
};

template <size_t N>
QGroupBox* radioGroup(QWidget* parent, platform::ControlName name, const char* caption,
                      const RadioItem (&items)[N], QRadioButton* (&buttons)[N], int columns) {
  auto* group = named(new QGroupBox(u(caption), parent), name);
  auto* grid = new QGridLayout(group);
  for (size_t i = 0; i < N; ++i) {
    buttons[i] = named(new QRadioButton(u(items[i].caption), group), items[i].name);
    grid->addWidget(buttons[i], items[i].row, items[i].column, 1, i == 0 ? columns : 1);
  }
  buttons[0]->setChecked(true);
  return group;
}

template <size_t N>
int checkedIndex(QRadioButton* const (&buttons)[N]) {
  for (size_t i = 0; i < N; ++i)
    if (buttons[i]->isChecked()) return static_cast<int>(i);
  return 0;
}

}  // namespace

PictureNameToolWindow::PictureNameToolWindow(PictureNameTool::SourceAdder addSource, QWidget* parent)
    : QDialog(parent), tool_(std::move(addSource)) {
  platform::nameWindow(*this, platform::window::kPictureNameToolWindow);
  setWindowTitle(u("图片文件名整理工具"));
  buildControls();
  platform::applyWindowConvention(this);
}

void PictureNameToolWindow::buildControls() {
  auto* folderGroup = named(new QGroupBox(u("选择图片目录: "), this), names::分组框3);
  auto* folderLine = new QHBoxLayout(folderGroup);
  auto* folderCaption = named(new QLabel(u("目录:"), folderGroup), names::标签1);
  folder_ = named(new QLineEdit(folderGroup), names::目录编辑框);
  // The box shows the chosen folder; the folder is chosen with 浏览.
  folder_->setReadOnly(true);
  folderCaption->setBuddy(folder_);
  auto* browse = named(new QPushButton(u("浏览..."), folderGroup), names::浏览按钮);
  folderLine->addWidget(folderCaption);
  folderLine->addWidget(folder_, 1);
  folderLine->addWidget(browse);

  auto* choices = new QHBoxLayout;
  choices->addWidget(radioGroup(this, names::分组框4, "格式过滤:", kFilters, filters_, 2), 2);
  choices->addWidget(radioGroup(this, names::分组框1, "输出路径:", kForms, forms_, 1), 1);
  choices->addWidget(radioGroup(this, names::分组框2, "输出顺序:", kOrders, orders_, 1), 1);

  count_ = named(new QLabel(platform::toQString(fileCountText(0)), this), names::透明标签1);
  auto* list = named(new QPushButton(u("整理(&E) "), this), names::整理按钮);
  auto* exportButton = named(new QPushButton(u("导出(&I)"), this), names::导出按钮);
  auto* quit = named(new QPushButton(u("退出(&Q)"), this), names::超级按钮4);
  for (QPushButton* b : {browse, list, exportButton, quit}) b->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(count_, 1);
  buttons->addWidget(list);
  buttons->addWidget(exportButton);
  buttons->addWidget(quit);

  grid_ = named(new QTableWidget(0, 2, this), names::高级表格1);
  grid_->setAccessibleName(u("图片文件列表"));
  grid_->setHorizontalHeaderLabels(
      {platform::toQString(uiText("序号")), u(" ") + platform::toQString(listHeader())});
  grid_->horizontalHeaderItem(0)->setTextAlignment(Qt::AlignCenter);
  grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid_->setColumnWidth(0, kNumberColumnWidth);
  grid_->setColumnWidth(1, kPathColumnWidth);
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->verticalHeader()->setVisible(false);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(folderGroup);
  layout->addLayout(choices);
  layout->addLayout(buttons);
  layout->addWidget(grid_, 1);
  resize(601, 497);

  connect(browse, &QPushButton::clicked, this, [this] { browseClicked(); });
  connect(list, &QPushButton::clicked, this, [this] { listClicked(); });
  connect(exportButton, &QPushButton::clicked, this, [this] { exportClicked(); });
  connect(quit, &QPushButton::clicked, this, [this] { reject(); });
}

ListChoice PictureNameToolWindow::choice() const {
  return {static_cast<PictureFilter>(checkedIndex(filters_)), static_cast<NameForm>(checkedIndex(forms_)),
          static_cast<ListOrder>(checkedIndex(orders_))};
}

void PictureNameToolWindow::browseClicked() {
  if (busy_) return;
  pictureToolFolder() = chooseFolder({}, uiText("请选择图片目录:"));
  folder_->setText(platform::toQString(pictureToolFolder()));
  if (!pictureToolFolder().empty()) listClicked();
}

void PictureNameToolWindow::listClicked() {
  if (busy_) return;
  if (pictureToolFolder().empty()) {
    showMessage("请先选择图片目录！", platform::MessageIcon::Exclamation);
    return;
  }
  BusyScope busy(busy_);
  tool_.list(choice());
  showList();
}

void PictureNameToolWindow::showList() {
  const std::vector<std::string>& texts = tool_.texts();
  grid_->setRowCount(static_cast<int>(texts.size()));
  for (size_t r = 0; r < texts.size(); ++r) {
    auto* number = new QTableWidgetItem(QString::number(r + 1));
    number->setTextAlignment(Qt::AlignCenter);
    grid_->setItem(static_cast<int>(r), 0, number);
    grid_->setItem(static_cast<int>(r), 1, new QTableWidgetItem(platform::toQString(texts[r])));
  }
  count_->setText(platform::toQString(fileCountText(texts.size())));
  count_->repaint();
}

void PictureNameToolWindow::exportClicked() {
  if (busy_) return;
  if (tool_.texts().empty()) {
    showMessage("没有需要导出的数据！", platform::MessageIcon::Exclamation);
    return;
  }
  platform::FileRequest request;
  request.title = platform::toQString(uiText("数据导出为:"));
  request.filter = u("文本文件(TXT) (*.txt);;Excel文件(xls) (*.xls)");
  request.save = true;
  request.defaultSuffix = u("txt");
  request.suffixFollowsFilter = true;
  const std::optional<QString> chosen = platform::dialogs().chooseFile(request);
  if (!chosen) return;
  ListExportEnd end = ListExportEnd::Refused;
  {
    BusyScope busy(busy_);
    end = tool_.exportTo(platform::fromQString(*chosen));
  }
  if (end != ListExportEnd::SourceAdded) return;
  sourceAdded_ = true;
  QDialog::accept();
}

void PictureNameToolWindow::reject() {
  if (!busy_) QDialog::reject();
}

bool runPictureNameTool(QWidget* parent, PictureNameTool::SourceAdder addSource) {
  PictureNameToolWindow window(std::move(addSource), parent);
  window.exec();
  return window.sourceAdded();
}

}  // namespace qb::exporting
