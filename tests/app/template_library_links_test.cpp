// The template page of the started designer on a library whose folders
// link to themselves and to the library: the tree fills at the click on
// the page, each folder once, the links that lead back showing as items
// with nothing below them, and a folder linked in from elsewhere with its
// templates. The label the user works on stays as it was.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <filesystem>
#include <fstream>

#include "app/frame/main_window_names.h"
#include "app/templates/template_panel_names.h"
#include "platform/ui/named_controls.h"
#include "support/started_program.h"

namespace qb::apptest {
namespace {

namespace fs = std::filesystem;
QString u(const char* s) { return QString::fromUtf8(s); }

// The tree as paths of captions below the root ("循环/a"), in tree order.
QStringList treePaths(QTreeWidget* tree) {
  QStringList paths;
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    QStringList parts;
    for (QTreeWidgetItem* item = *it; item && item->parent(); item = item->parent())
      parts.prepend(item->text(0));
    if (!parts.isEmpty()) paths << parts.join(u("/"));
  }
  return paths;
}

class TemplateLibraryLinksTest : public StartedProgramTest {};

TEST_F(TemplateLibraryLinksTest, ALibraryThatLinksToItselfFillsTheTreeOnce) {
  const fs::path library = program->folder() / "Template";
  const fs::path loop = library / fs::u8path("循环");
  fs::create_directories(loop);
  std::ofstream(loop / "box.qbx") << "label";
  // Two links to the folder itself make 2^n paths for a walk that follows them.
  fs::create_directory_symlink(".", loop / "a");
  fs::create_directory_symlink(".", loop / "b");
  fs::create_directory_symlink("..", loop / "library");
  fs::create_directory_symlink(library, library / "again");
  const fs::path shared = program->home() / "shared";
  fs::create_directories(shared);
  std::ofstream(shared / "shelf.qbx") << "label";
  fs::create_directory_symlink(shared, library / fs::u8path("共享"));

  chooseTool(static_cast<int>(document::ObjectType::Rectangle));
  drag(at(500, 500), at(2500, 2000));
  ASSERT_EQ(objects(), 1);

  auto* panel = platform::findControl<QTabWidget>(window(), app::main_window::总选择夹);
  auto* tree = platform::findControl<QTreeWidget>(window(), app::template_panel::模板树型框);
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(tree, nullptr);
  QTabBar* bar = panel->tabBar();
  int page = -1;
  for (int i = 0; i < bar->count(); ++i)
    if (bar->tabText(i) == u("模板")) page = i;
  ASSERT_GE(page, 0);
  QElapsedTimer clock;
  clock.start();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
  const qint64 filled = clock.elapsed();
  EXPECT_LT(filled, 1000) << "the tree took " << filled << " ms";

  const QStringList paths = treePaths(tree);
  for (const char* expected :
       {"循环", "循环/a", "循环/b", "循环/library", "循环/box.qbx", "again", "共享", "共享/shelf.qbx"})
    EXPECT_EQ(paths.count(u(expected)), 1) << expected;
  for (const QString& path : paths)
    EXPECT_FALSE(path.startsWith(u("循环/a/")) || path.startsWith(u("循环/b/")) ||
                 path.startsWith(u("循环/library/")) || path.startsWith(u("again/")))
        << path.toStdString() << ": a link back was walked";
  // The starter set is listed once, with the library's own categories.
  EXPECT_EQ(paths.count(u("A4 标签纸")), 1);
  EXPECT_EQ(objects(), 1) << "the label on the canvas stays";
}

}  // namespace
}  // namespace qb::apptest
