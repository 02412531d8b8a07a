// The designer opened on a label with one object of every kind: each object
// holds its own kind's record alone, and keeps it through the Edit menu's
// copy and paste, undo, and a save opened again.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/frame/frame.h"
#include "document/label_document.h"
#include "document/label_object.h"
#include "file/label_file_reader.h"
#include "platform/paths.h"
#include "support/fixture_objects.h"
#include "support/header_labels.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace document = qb::document;
using qb::apptest::ProgramStart;
using qb::apptest::runMenu;

namespace {

class ObjectRecordsProgram : public qb::apptest::StartedProgramTest {
 protected:
  ProgramStart start() override {
    EXPECT_TRUE(folder.isValid());
    document::LabelDocument label = qb::editortest::fixtureDocument();
    for (document::LayerEntry& entry : label.objectList) entry.locked = 0;
    EXPECT_TRUE(qb::print::test::saveLabel(path(), label));
    return {.args = {path()}, .newLabel = {}};
  }
  std::string path() const { return folder.filePath("kinds.qbx").toStdString(); }
  std::vector<document::LayerEntry>& objects() { return qb::app::labelDocument().objectList; }

  QTemporaryDir folder;
};

// The own record of `a` and `b`, compared; both hold no other.
void expectSameOwnRecord(const document::LayerEntry& a, const document::LayerEntry& b) {
  SCOPED_TRACE(a.name);
  ASSERT_EQ(a.object.objectType(), b.object.objectType());
  const document::ObjectType type = a.object.objectType();
  const std::size_t own = static_cast<std::size_t>(document::typeCode(type));
  EXPECT_EQ(a.object.heldRecord().index(), own);
  EXPECT_TRUE(a.object.heldRecord() == b.object.heldRecord());
}

TEST_F(ObjectRecordsProgram, EveryKindKeepsItsRecordThroughCopyPasteUndoAndSave) {
  const std::vector<document::LayerEntry> opened = objects();
  ASSERT_EQ(opened.size(), 13u);
  for (const document::LayerEntry& entry : opened) expectSameOwnRecord(entry, entry);

  runMenu(window(), "全选(&A)");
  runMenu(window(), "复制(&C)");
  runMenu(window(), "粘贴(&V)");
  ASSERT_EQ(objects().size(), 2 * opened.size()) << "every object pasted";
  // The label holds one object of each kind: each pasted object is matched
  // with the original of its kind.
  for (std::size_t i = opened.size(); i < objects().size(); ++i) {
    const document::LayerEntry& pasted = objects()[i];
    for (const document::LayerEntry& original : opened) {
      if (original.object.objectType() == pasted.object.objectType()) expectSameOwnRecord(pasted, original);
    }
  }

  runMenu(window(), "撤消(&U)");
  ASSERT_EQ(objects().size(), opened.size());
  for (std::size_t i = 0; i < opened.size(); ++i) expectSameOwnRecord(objects()[i], opened[i]);

  runMenu(window(), "粘贴(&V)");
  runMenu(window(), "保存(&S)");
  document::LabelDocument saved;
  std::string savedPath = qb::platform::fromNativePath(path());
  ASSERT_TRUE(qb::file::openLabelFile(savedPath, saved, {}).opened);
  ASSERT_EQ(saved.objectList.size(), objects().size());
  for (std::size_t i = 0; i < saved.objectList.size(); ++i)
    expectSameOwnRecord(saved.objectList[i], objects()[i]);
}

}  // namespace
