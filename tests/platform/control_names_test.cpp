// A control's name is a ControlName that a window's names header declares:
// a string literal, a text or a null pointer where a name is expected does
// not compile, a declared name names and finds its control byte for byte,
// and no file but a names header makes one.
#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/ui/named_controls.h"
#include "support/source_tree.h"

namespace {

using qb::platform::ControlName;

namespace names {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(条码数字编辑框) \
  QB_CONTROL(确认)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS
}  // namespace names

template <typename Name>
concept NamesAControl = requires(QObject* control, Name name) {
  qb::platform::named(control, name);
};
template <typename Name>
concept FindsAControl = requires(const QObject& parent, Name name) {
  qb::platform::findControl<QObject>(parent, name);
};

static_assert(NamesAControl<ControlName> && FindsAControl<ControlName>);
static_assert(!NamesAControl<const char (&)[4]> && !FindsAControl<const char (&)[4]>);
static_assert(!NamesAControl<const char*> && !FindsAControl<const char*>);
static_assert(!NamesAControl<std::string> && !FindsAControl<std::string>);
static_assert(!NamesAControl<std::string_view> && !FindsAControl<std::string_view>);
static_assert(!NamesAControl<QString> && !FindsAControl<QString>);
static_assert(!NamesAControl<std::nullptr_t> && !FindsAControl<std::nullptr_t>);
// Nor does a name pass where a text is expected.
static_assert(!std::is_convertible_v<ControlName, const char*>);
static_assert(!std::is_convertible_v<ControlName, std::string_view>);
static_assert(!std::is_convertible_v<ControlName, QString>);

TEST(ControlNames, ADeclaredNameNamesItsControlByteForByteAndFindsItBelowItsParent) {
  QObject window;
  auto* group = new QObject(&window);
  QObject* box = qb::platform::named(new QObject(group), names::条码数字编辑框);
  EXPECT_EQ(box->objectName(), QString::fromUtf8("条码数字编辑框"));
  EXPECT_EQ(names::条码数字编辑框.utf8(), std::string_view("条码数字编辑框"));
  EXPECT_EQ(qb::platform::findControl<QObject>(window, names::条码数字编辑框), box);
  EXPECT_EQ(qb::platform::findControl<QObject>(window, names::确认), nullptr);
  // The list holds the names in the header's order.
  ASSERT_EQ(std::size(names::kControlNames), 2u);
  EXPECT_EQ(names::kControlNames[0], names::条码数字编辑框);
  EXPECT_EQ(names::kControlNames[1], names::确认);
  EXPECT_TRUE(ControlName{}.empty());
}

// ControlName::declare is public for the macro's sake, so the compiler
// cannot stop a name made in place; the rule that only a window's names
// header declares names (and so that its table lists every name) is read
// from the source tree instead.
TEST(ControlNames, OnlyNamesHeadersDeclareNames) {
  namespace fs = std::filesystem;
  const fs::path top = QB_SOURCE_DIR;
  // Spelt in two parts, so that this file does not hold them.
  const std::string makesAName = std::string("ControlName::") + "declare(";
  const std::string declaresNames = std::string("QB_DECLARE_") + "CONTROLS(";
  std::vector<std::string> strays;
  for (const char* folder : {"src", "tests"})
    for (const auto& entry : fs::recursive_directory_iterator(top / folder)) {
      const fs::path& path = entry.path();
      if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
      std::ifstream in(path);
      std::stringstream text;
      text << in.rdbuf();
      const std::string body = text.str();
      const std::string file = fs::relative(path, top).generic_string();
      // This file declares the names of its own cases.
      const bool namesHeader = file.ends_with("_names.h") || file == "tests/platform/control_names_test.cpp";
      if (body.find(makesAName) != std::string::npos && file != "src/platform/ui/control_names.h")
        strays.push_back(file + " makes a name in place");
      if (body.find(declaresNames) != std::string::npos && !namesHeader)
        strays.push_back(file + " declares names outside a names header");
    }
  EXPECT_EQ(strays, std::vector<std::string>{});
}

}  // namespace
