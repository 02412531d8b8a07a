#pragma once
// A small writer for the page tables: controls are added in reading order,
// inside the container set by `into`.
#include <utility>

#include "editor/panel/page_tables.h"

namespace qb::editor {

class PageWriter {
 public:
  explicit PageWriter(std::string caption) { page_.caption = std::move(caption); }

  ControlEntry& add(ControlKind kind, std::string name, std::string caption = {}, int width = 0) {
    ControlEntry entry;
    entry.kind = kind;
    entry.name = std::move(name);
    entry.caption = std::move(caption);
    entry.width = width;
    entry.parent = parent_;
    entry.group = group_;
    page_.controls.push_back(std::move(entry));
    return page_.controls.back();
  }
  // The same on the row of the control before.
  ControlEntry& next(ControlKind kind, std::string name, std::string caption = {}, int width = 0) {
    ControlEntry& entry = add(kind, std::move(name), std::move(caption), width);
    entry.sameRow = true;
    return entry;
  }
  ControlEntry& combo(std::string name, std::string caption, const std::vector<ComboItem>& items,
                      int width = 0) {
    ControlEntry& entry = add(ControlKind::Combo, std::move(name), std::move(caption), width);
    entry.items = items;
    return entry;
  }
  // A combo that shows item `start` until something chooses another.
  ControlEntry& comboFrom(int start, std::string name, std::string caption,
                          const std::vector<ComboItem>& items) {
    ControlEntry& entry = combo(std::move(name), std::move(caption), items);
    entry.start = start;
    return entry;
  }
  // Controls added next go into this container ("" the page itself).
  void into(std::string parent) { parent_ = std::move(parent); }
  // Controls added next go onto page `page` of the tab control `tabs`.
  void intoTab(const std::string& tabs, int page) { into(tabs + "|" + std::to_string(page)); }
  // Radios added next belong to this group (0 none).
  void radioGroup(int group) { group_ = group; }

  PageTable take() { return std::move(page_); }

 private:
  PageTable page_;
  std::string parent_;
  int group_ = 0;
};

// The serial controls of the text, barcode and code pages differ only in their names.
struct SerialNames {
  const char* style;
  const char* up;
  const char* down;
  const char* step;
  const char* thresholdOn;
  const char* threshold;
  const char* updateAfterPrint;
  const char* alphabet;
};
void addSerialControls(PageWriter& w, const SerialNames& names, int radioGroup);

// The data-source and print-time input controls of a content tab control.
struct SourcePromptNames {
  const char* sourceCombo;
  const char* fieldCombo;
  const char* prompt;
  const char* maxLength;
};
void addSourceAndPrompt(PageWriter& w, const std::string& tabs, int sourcePage, int promptPage,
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
