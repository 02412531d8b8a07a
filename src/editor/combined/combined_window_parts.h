#pragma once
// What the two files of the window 组合数据设置 share: the window with its
// controls (combined_data_window.cpp) and its element pages, built and
// showing an element (combined_data_pages.cpp).
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <string>

#include "data/serial_style.h"
#include "document/data_processing_rule.h"
#include "editor/combined/combined_data_window.h"
#include "editor/combined/combined_data_window_names.h"
#include "editor/panel/page_tables.h"
#include "editor/panel/panel_text.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "platform/ui/control_events.h"
#include "platform/ui/named_controls.h"
#include "text/moment.h"

namespace qb::editor {

template <typename T>
T* CombinedDataWindow::find(platform::ControlName name) const {
  return platform::findControl<T>(*this, name);
}

namespace combined_window {

using Kind = document::CombinedElementKind;

inline constexpr int kCheckMethods = 11;

// The radio button of each element kind, in the order of the kinds.
inline constexpr platform::ControlName kKindRadios[] = {
    combined_data_window::单选框0_图形对象, combined_data_window::单选框1_文本,
    combined_data_window::单选框2_流水号,   combined_data_window::单选框3_数据库,
    combined_data_window::单选框4_日期,     combined_data_window::单选框5_时间,
    combined_data_window::单选框6_校验码,   combined_data_window::单选框7_控制符号};

inline QString u(const char* utf8) { return QString::fromUtf8(utf8); }

inline QString fromModel(const std::string& gbk) { return QString::fromStdString(platform::gbkToUtf8(gbk)); }

inline text::Moment now() {
  const QDateTime t = platform::activeClock().now();
  return {t.date().year(), t.date().month(),  t.date().day(),
          t.time().hour(), t.time().minute(), t.time().second()};
}

// The rule the special-processing button edits, kept while the program runs.
inline document::DataProcessingRule& editedProcessingRule() {
  static document::DataProcessingRule rule;
  return rule;
}

using platform::named;

inline void fillSerialStyles(QComboBox* combo) {
  for (const ComboItem& item : serialStyleItems())
    combo->addItem(QString::fromStdString(item.text), item.value);
  combo->setCurrentIndex(0);
}

// showSerialAlphabet on a window's box: the style's alphabet, the box
// editable only for the custom style.
inline void showAlphabet(QLineEdit* box, int style) {
  platform::SuppressControlEvents guard;
  box->setEnabled(false);
  if (const char* alphabet = data::alphabetOfSerialStyle(style))
    box->setText(QString::fromLatin1(alphabet));
  else if (style == data::kCustomSerialStyle)
    box->setEnabled(true);
}

}  // namespace combined_window
}  // namespace qb::editor
