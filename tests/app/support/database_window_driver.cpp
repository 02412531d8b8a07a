#include "support/database_window_driver.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "app/data_sources/data_source_wizard.h"
#include "app/data_sources/data_source_wizard_names.h"
#include "app/data_sources/database_source_window.h"
#include "app/frame/command_registry.h"
#include "app/frame/main_window_names.h"
#include "editor/combined/combined_data_window_names.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"
#include "support/source_window_script.h"

namespace qb::apptest {

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

template <typename W>
W* find(QWidget& window, platform::ControlName name) {
  W* w = platform::findControl<W>(window, name);
  EXPECT_NE(w, nullptr) << name.utf8();
  return w;
}

}  // namespace

namespace {

// Looks every 10 ms, for at most 15 s.
constexpr int kLooks = 1500;

void whenReady(const QString& caption, std::function<void(QWidget&)> drive, int looksLeft) {
  QTimer::singleShot(10, [caption, drive, looksLeft] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* database = qobject_cast<app::DatabaseSourceWindow*>(modal);
    // Not shown yet, or still connecting to a stored source: look again later.
    if (!modal || modal->windowTitle() != caption || (database && database->busy())) {
      if (looksLeft > 0) {
        whenReady(caption, drive, looksLeft - 1);
        return;
      }
      ADD_FAILURE() << "no window " << caption.toStdString() << " became ready; the modal window is "
                    << (modal ? modal->windowTitle().toStdString() : std::string("none"))
                    << (database && database->busy() ? ", busy" : "");
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      return;
    }
    drive(*modal);
    if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible()) {
      ADD_FAILURE() << "the window was left open";
      dialog->reject();
    }
  });
}

}  // namespace

void whenSourceWindowReady(const QString& caption, std::function<void(QWidget&)> drive) {
  whenReady(caption, std::move(drive), kLooks);
}

void DatabaseWindowTest::SetUp() {
  StartedProgramTest::SetUp();
  ASSERT_EQ(doc().documentOpen, 1);
  folder = program->folder().parent_path() / (program->folder().filename().string() + "-files");
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // The user works on the 数据库 page.
  window().control<QTabWidget>(qb::app::main_window::总选择夹)->setCurrentIndex(1);
}

bool DatabaseWindowTest::throughWizard(platform::ControlName radio, const char* caption,
                                       std::function<void(QWidget&)> drive,
                                       std::function<void(QWidget&)> bind) {
  bool finished = false;
  whenModalOpens(qb::platform::window::kDataSourceWizard.text(), [&](QWidget& wizard) {
    QRadioButton* kind = platform::findControl<QRadioButton>(wizard, radio);
    ASSERT_NE(kind, nullptr) << radio.utf8();
    kind->click();
    whenSourceWindowReady(u(caption), drive);
    clickButton(wizard, qb::app::data_source_wizard::下一步);
    auto& w = dynamic_cast<app::DataSourceWizard&>(wizard);
    if (w.pageTag() == u("1")) {
      if (bind) bind(wizard);
      clickButton(wizard, qb::app::data_source_wizard::下一步);
      finished = true;
    } else {
      clickButton(wizard, qb::app::data_source_wizard::取消);
    }
  });
  clickButton(window(), qb::app::main_window::新建数据源按钮);
  return finished;
}

void DatabaseWindowTest::reopen(int kind, const char* caption, std::function<void(QWidget&)> drive) {
  whenSourceWindowReady(u(caption), drive);
  app::commands().run(app::Command::openDataSourceWindow, kind);
}

const document::DataSourceDef& DatabaseWindowTest::source() {
  static const document::DataSourceDef none;
  EXPECT_FALSE(doc().objectList.empty()) << "the label has no data-source object";
  return doc().objectList.empty() ? none : doc().objectList.back().object.dataSource();
}

void typeInto(QWidget& window, platform::ControlName edit, const QString& text) {
  QLineEdit* box = find<QLineEdit>(window, edit);
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  box->insert(text);  // as typed: Chinese goes through the input method
}

void click(QWidget& window, platform::ControlName button) {
  auto* b = find<QAbstractButton>(window, button);
  ASSERT_TRUE(b->isEnabled()) << button.utf8();
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

void clickItem(QWidget& window, platform::ControlName list, int row) {
  QListWidget* l = find<QListWidget>(window, list);
  ASSERT_LT(row, l->count()) << list.utf8();
  const QRect r = l->visualItemRect(l->item(row));
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(r.right() - 4, r.center().y()));
}

void tick(QWidget& window, platform::ControlName list, int row) {
  QListWidget* l = find<QListWidget>(window, list);
  ASSERT_LT(row, l->count()) << list.utf8();
  l->item(row)->setCheckState(l->item(row)->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

QStringList items(QWidget& window, platform::ControlName list) {
  QStringList texts;
  QListWidget* l = find<QListWidget>(window, list);
  for (int i = 0; l && i < l->count(); ++i) texts << l->item(i)->text();
  return texts;
}

int currentRow(QWidget& window, platform::ControlName list) {
  return find<QListWidget>(window, list)->currentRow();
}

std::vector<int> ticked(QWidget& window, platform::ControlName list) {
  std::vector<int> rows;
  QListWidget* l = find<QListWidget>(window, list);
  for (int i = 0; l && i < l->count(); ++i)
    if (l->item(i)->checkState() == Qt::Checked) rows.push_back(i);
  return rows;
}

QStringList column(QWidget& window, platform::ControlName grid, int c) {
  QStringList cells;
  QTableWidget* g = find<QTableWidget>(window, grid);
  for (int r = 0; g && r < g->rowCount(); ++r) cells << (g->item(r, c) ? g->item(r, c)->text() : QString());
  return cells;
}

QStringList titles(QWidget& window, platform::ControlName grid) {
  QStringList texts;
  QTableWidget* g = find<QTableWidget>(window, grid);
  for (int c = 0; g && c < g->columnCount(); ++c) texts << g->horizontalHeaderItem(c)->text();
  return texts;
}

QString labelText(QWidget& window, platform::ControlName label) {
  return find<QLabel>(window, label)->text();
}

QString statusOf(QWidget& window, platform::ControlName bar) {
  QWidget* found = find<QWidget>(window, bar);
  return found ? found->findChildren<QLabel*>().at(1)->text() : QString();
}

}  // namespace qb::apptest
