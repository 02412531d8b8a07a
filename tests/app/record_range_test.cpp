#include "app/data_sources/record_range.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest/QTest>
#include <optional>

#include "app/data_sources/data_source_window_access_names.h"
#include "app/data_sources/record_range_controls.h"
#include "app/data_sources/source_window_names.h"
#include "platform/ui/named_controls.h"
#include "support/app_fixture.h"

namespace app = qb::app;
namespace access_window = qb::app::data_source_window_access;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

struct BoxCase {
  const char* typed;
  std::optional<std::string> written;  // nothing: the box keeps what was typed
  int line;
};

TEST(RecordRangeRules, LeavingTheStartBoxWritesOneForAnythingBelowIt) {
  const BoxCase cases[] = {
      {"", "1", __LINE__},
      {"0", "1", __LINE__},
      {"-4", "1", __LINE__},
      {"0.5", "1", __LINE__},
      {"abc", "1", __LINE__},
      {"1", std::nullopt, __LINE__},
      {"1.5", std::nullopt, __LINE__},
      {"30", std::nullopt, __LINE__},
  };
  for (const BoxCase& c : cases) EXPECT_EQ(app::startAfterLeaving(c.typed), c.written) << "line " << c.line;
}

TEST(RecordRangeRules, LeavingTheEndBoxWritesTheBoundForAnythingOutside) {
  const BoxCase cases[] = {
      {"121", "120", __LINE__},      {"0", "120", __LINE__},           {"-3", "120", __LINE__},
      {"", "120", __LINE__},         {"word", "120", __LINE__},        {"120", std::nullopt, __LINE__},
      {"1", std::nullopt, __LINE__}, {"57.5", std::nullopt, __LINE__},
  };
  for (const BoxCase& c : cases)
    EXPECT_EQ(app::endAfterLeaving(c.typed, 120), c.written) << "line " << c.line;
}

TEST(RecordRangeRules, SpinnersStepByOneAndWrapTheEndToTheBound) {
  struct StepCase {
    bool endBox;
    const char* before;
    bool up;
    const char* after;
    int line;
  };
  const StepCase cases[] = {
      {false, "1", false, "1", __LINE__},    {false, "1", true, "2", __LINE__},
      {false, "2.5", true, "3.5", __LINE__}, {false, "x", true, "1", __LINE__},
      {true, "120", true, "120", __LINE__},  {true, "1", false, "120", __LINE__},
      {true, "0", false, "-1", __LINE__},    {true, "7", true, "8", __LINE__},
      {true, "-1", true, "120", __LINE__},
  };
  for (const StepCase& c : cases) {
    const std::string after =
        c.endBox ? app::endAfterStep(c.before, c.up, 120) : app::startAfterStep(c.before, c.up);
    EXPECT_EQ(after, c.after) << "line " << c.line;
  }
}

TEST(RecordRangeRules, TheCountIsEndLessStartPlusOneAndNothingWhenTheEndComesFirst) {
  struct CountCase {
    const char* start;
    const char* end;
    std::int32_t recordCount;
    std::optional<double> count;
    int line;
  };
  const CountCase cases[] = {
      {"5", "5", 10, 1.0, __LINE__},       {"1", "100", 100, 100.0, __LINE__},
      {"20", "300", 300, 281.0, __LINE__}, {"8", "5", 10, std::nullopt, __LINE__},
      {"8", "5", 0, 0.0, __LINE__},        {"abc", "3", 5, 4.0, __LINE__},
  };
  for (const CountCase& c : cases) {
    const app::RangeCheck check = app::checkRange(c.start, c.end, c.recordCount);
    EXPECT_EQ(check.count, c.count) << "line " << c.line;
    EXPECT_EQ(check.endBeforeStart, !c.count.has_value()) << "line " << c.line;
  }
}

TEST(RecordRangeRules, TheStoredTotalBoundsTheEndOnceTheCountFilledIt) {
  std::int32_t total = 0;
  EXPECT_EQ(app::endBound(57, &total), 57);
  EXPECT_EQ(total, 57);
  EXPECT_EQ(app::endBound(6, &total), 57);
  EXPECT_EQ(app::endBound(6, nullptr), 6);
}

class RecordRangeControlsTest : public qb::apptest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    previous_ = qb::platform::installDialogs(&dialogs_);
  }
  void TearDown() override {
    qb::platform::installDialogs(previous_);
    FrameTest::TearDown();
  }
  app::RecordRangeControls* make(bool withStatement, std::int32_t* total = nullptr) {
    app::RecordRangeNames names{access_window::开始Access, access_window::结束Access,
                                access_window::全部单选框Access, access_window::范围单选框Access, "序号从"};
    if (withStatement) {
      names.statement = access_window::sql单选框1;
      names.statementBox = access_window::sql编辑框;
      names.execute = access_window::access按钮;
    }
    app::RecordRangeHooks hooks;
    hooks.recordCount = &count_;
    hooks.recordTotal = total;
    hooks.enableLists = [this](bool on) { listsEnabled_ = on; };
    hooks.recount = [this] {
      ++recounts_;
      return false;
    };
    controls_ = std::make_unique<app::RecordRangeControls>(names, hooks);
    return controls_.get();
  }
  template <typename W>
  W* child(qb::platform::ControlName name) {
    return qb::platform::findControl<W>(*controls_, name);
  }
  // A spinner beside a record box, named after the box.
  QToolButton* spinner(const std::string& name) {
    return controls_->findChild<QToolButton*>(QString::fromStdString(name));
  }

  qb::platform::ScriptedDialogs dialogs_;
  qb::platform::Dialogs* previous_ = nullptr;
  std::int32_t count_ = 0;
  bool listsEnabled_ = true;
  int recounts_ = 0;
  std::unique_ptr<app::RecordRangeControls> controls_;
};

TEST_F(RecordRangeControlsTest, TheRangeRadioFallsBackToAllRecordsWhileNothingIsLoaded) {
  make(false);
  QTest::mouseClick(child<QRadioButton>(access_window::范围单选框Access), Qt::LeftButton);
  EXPECT_TRUE(child<QRadioButton>(access_window::全部单选框Access)->isChecked());
  EXPECT_FALSE(child<QLineEdit>(access_window::开始Access)->isEnabled());
  EXPECT_EQ(child<QLabel>(qb::app::source_window::数量标签)->text(), u("共: 0 条记录"));
  EXPECT_TRUE(dialogs_.messages().empty());
  EXPECT_EQ(controls_->rangeText(), "");
}

TEST_F(RecordRangeControlsTest, TheRangeRadioPutsTheCountIntoTheEndAndKeepsTheStart) {
  make(false);
  count_ = 300;
  child<QLineEdit>(access_window::开始Access)->setText(u("20"));
  QTest::mouseClick(child<QRadioButton>(access_window::范围单选框Access), Qt::LeftButton);
  EXPECT_EQ(child<QLineEdit>(access_window::结束Access)->text(), u("300"));
  EXPECT_EQ(child<QLineEdit>(access_window::开始Access)->text(), u("20"));
  EXPECT_EQ(child<QLabel>(qb::app::source_window::数量标签)->text(), u("共: 281 条记录"));
  EXPECT_EQ(controls_->rangeText(), "20-300");
  EXPECT_EQ(controls_->chosenCount(), 281);
}

TEST_F(RecordRangeControlsTest, AnEndBeforeTheStartMovesItIntoTheStartAndWarns) {
  make(false);
  count_ = 10;
  QTest::mouseClick(child<QRadioButton>(access_window::范围单选框Access), Qt::LeftButton);
  const QString before = child<QLabel>(qb::app::source_window::数量标签)->text();
  child<QLineEdit>(access_window::开始Access)->setText(u("8"));
  child<QLineEdit>(access_window::结束Access)->setText(u("5"));
  controls_->leaveEnd();
  EXPECT_EQ(child<QLineEdit>(access_window::开始Access)->text(), u("5"));
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  EXPECT_EQ(dialogs_.messages()[0].text, u(app::kRangeOrderMessage));
  EXPECT_EQ(dialogs_.messages()[0].icon, qb::platform::MessageIcon::Exclamation);
  EXPECT_EQ(child<QLabel>(qb::app::source_window::数量标签)->text(), before);
  controls_->leaveStart();
  EXPECT_EQ(child<QLabel>(qb::app::source_window::数量标签)->text(), u("共: 1 条记录"));
}

TEST_F(RecordRangeControlsTest, TheEndSpinnerStopsAtTheStoredTotal) {
  std::int32_t total = 0;
  make(false, &total);
  count_ = 57;
  QTest::mouseClick(child<QRadioButton>(access_window::范围单选框Access), Qt::LeftButton);
  QTest::mouseClick(spinner(qb::app::source_window::spinnerUpName(access_window::结束Access)),
                    Qt::LeftButton);
  EXPECT_EQ(total, 57);
  EXPECT_EQ(child<QLineEdit>(access_window::结束Access)->text(), u("57"));
  QTest::mouseClick(spinner(qb::app::source_window::spinnerDownName(access_window::开始Access)),
                    Qt::LeftButton);
  EXPECT_EQ(child<QLineEdit>(access_window::开始Access)->text(), u("1"));
  child<QLineEdit>(access_window::结束Access)->setText(u("60"));
  QTest::keyClick(child<QLineEdit>(access_window::结束Access), Qt::Key_Return);
  EXPECT_EQ(child<QLineEdit>(access_window::结束Access)->text(), u("57"));
}

TEST_F(RecordRangeControlsTest, TheStatementRadioDisablesTheListsAndTheAllRadioRecounts) {
  make(true);
  count_ = 4;
  QTest::mouseClick(child<QRadioButton>(access_window::sql单选框1), Qt::LeftButton);
  EXPECT_FALSE(listsEnabled_);
  EXPECT_TRUE(child<QLineEdit>(access_window::sql编辑框)->isEnabled());
  child<QLineEdit>(access_window::sql编辑框)->setText(u("select code from goods"));
  EXPECT_EQ(controls_->rangeText(), "sql|select code from goods");
  EXPECT_EQ(controls_->chosenCount(), 4);
  QTest::mouseClick(child<QRadioButton>(access_window::全部单选框Access), Qt::LeftButton);
  EXPECT_TRUE(listsEnabled_);
  EXPECT_EQ(recounts_, 1);
  EXPECT_FALSE(child<QLineEdit>(access_window::sql编辑框)->isEnabled());
  EXPECT_EQ(child<QLabel>(qb::app::source_window::数量标签)->text(), u("共: 4 条记录"));
}

TEST_F(RecordRangeControlsTest, StoredRangesComeBackInTheirOwnForm) {
  make(true);
  count_ = 100;
  controls_->restore("5-10");
  EXPECT_TRUE(child<QRadioButton>(access_window::范围单选框Access)->isChecked());
  EXPECT_EQ(child<QLineEdit>(access_window::开始Access)->text(), u("5"));
  EXPECT_EQ(child<QLineEdit>(access_window::结束Access)->text(), u("10"));
  EXPECT_EQ(child<QLabel>(qb::app::source_window::数量标签)->text(), u("共: 6 条记录"));
  controls_->restore("sql|select * from t");
  EXPECT_TRUE(child<QRadioButton>(access_window::sql单选框1)->isChecked());
  EXPECT_EQ(child<QLineEdit>(access_window::sql编辑框)->text(), u("select * from t"));
  EXPECT_FALSE(listsEnabled_);
  controls_->restore("");
  EXPECT_TRUE(child<QRadioButton>(access_window::全部单选框Access)->isChecked());
}

}  // namespace
