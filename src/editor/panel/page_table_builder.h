#pragma once
// A small writer for the page tables: controls are added in reading order,
// inside the container set by `into`.
#include <utility>

#include "editor/panel/page_tables.h"
#include "platform/ui/control_names.h"

namespace qb::editor {

class PageWriter {
 public:
  explicit PageWriter(std::string caption) { page_.caption = std::move(caption); }

  ControlEntry& add(ControlKind kind, platform::ControlName name, std::string caption = {}, int width = 0) {
    ControlEntry entry;
    entry.kind = kind;
    entry.name = name;
    entry.caption = std::move(caption);
    entry.width = width;
    entry.parent = parent_;
    entry.group = group_;
    page_.controls.push_back(std::move(entry));
    return page_.controls.back();
  }
  // The same on the row of the control before.
  ControlEntry& next(ControlKind kind, platform::ControlName name, std::string caption = {}, int width = 0) {
    ControlEntry& entry = add(kind, name, std::move(caption), width);
    entry.sameRow = true;
    return entry;
  }
  ControlEntry& combo(platform::ControlName name, std::string caption, const std::vector<ComboItem>& items,
                      int width = 0) {
    ControlEntry& entry = add(ControlKind::Combo, name, std::move(caption), width);
    entry.items = items;
    return entry;
  }
  // A combo that shows item `start` until something chooses another.
  ControlEntry& comboFrom(int start, platform::ControlName name, std::string caption,
                          const std::vector<ComboItem>& items) {
    ControlEntry& entry = combo(name, std::move(caption), items);
    entry.start = start;
    return entry;
  }
  // Controls added next go into this frame.
  void into(platform::ControlName frame) { parent_ = {frame}; }
  // Controls added next go onto page `page` of the tab control `tabs`.
  void intoTab(platform::ControlName tabs, int page) { parent_ = {tabs, page}; }
  // Controls added next go onto the page itself.
  void intoPage() { parent_ = {}; }
  // Radios added next belong to this group (0 none).
  void radioGroup(int group) { group_ = group; }

  PageTable take() { return std::move(page_); }

 private:
  PageTable page_;
  ControlPlace parent_;
  int group_ = 0;
};

// The serial controls of the text, barcode and code pages differ only in their names.
struct SerialNames {
  platform::ControlName style;
  platform::ControlName up;
  platform::ControlName down;
  platform::ControlName step;
  platform::ControlName thresholdOn;
  platform::ControlName threshold;
  platform::ControlName updateAfterPrint;
  platform::ControlName alphabet;
};
// The serial page under its heading ("流水号设置:" on the text page,
// "流水条码设置:" on the code pages).
void addSerialControls(PageWriter& w, const SerialNames& names, int radioGroup, const char* heading);

// The data-source and print-time input pages of a content tab control, each
// under its heading.
struct SourcePromptNames {
  platform::ControlName sourceCombo;
  platform::ControlName fieldCombo;
  platform::ControlName wizardButton;  // 数据库连接向导
  platform::ControlName prompt;
  platform::ControlName maxLength;
};
void addSourceAndPrompt(PageWriter& w, platform::ControlName tabs, int sourcePage, int promptPage,
                        const SourcePromptNames& names);

// Pages built by their own files.
PageTable lineAndShapePage(int type);
PageTable picturePage();
PageTable paragraphPage();
PageTable textPage();
PageTable barcodePage();
PageTable dataSourcePage();
PageTable code2DPage();
PageTable labelPagePage();

}  // namespace qb::editor
