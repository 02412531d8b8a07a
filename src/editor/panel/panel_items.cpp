// Item lists of the panel's combos: the values are what the records store.
#include <set>

#include "editor/panel/page_tables.h"
#include "platform/gdi/fonts/font_aliases.h"
#include "platform/gdi/fonts/font_families.h"
#include "platform/text.h"

namespace qb::editor {

const std::vector<ComboItem>& penTypeItems() {
  static const std::vector<ComboItem> items = {{"直线", 1},   {"划线", 2},     {"点线", 3},
                                               {"点划线", 4}, {"双点划线", 5}, {"内直线", 6}};
  return items;
}

const std::vector<ComboItem>& hatchItems() {
  static const std::vector<ComboItem> items = {
      {"无底纹", 1},  {"右斜线", 2},  {"直交叉线", 3}, {"斜交叉线", 4}, {"左斜线", 5},    {"横线", 6},
      {"竖线", 7},    {"色点", 10},   {"纸屑", 37},    {"波浪线", 39},  {"对角砖形", 40}, {"横向砖形", 41},
      {"纺织物", 42}, {"方格呢", 43}, {"草皮", 44},    {"虚格线", 45},  {"点式菱形", 46}, {"瓦形", 47},
      {"球体", 49},   {"棋盘", 53},   {"实心菱形", 55}};
  return items;
}

int hatchStyleToComboIndex(int code) {
  const auto& items = hatchItems();
  // Code 1 ("no hatch") and every code outside the list show the first item.
  for (size_t i = 1; i < items.size(); ++i)
    if (items[i].value == code) return int(i);
  return 0;
}

const std::vector<ComboItem>& gradientDirectionItems() {
  static const std::vector<ComboItem> items = {{"不渐变", 0},       {"从上到下", 1},     {"从左到右", 2},
                                               {"从左上到右下", 3}, {"从右上到左下", 4}, {"从下到上", 5},
                                               {"从右到左", 6},     {"从右下到左上", 7}, {"从左下到右上", 8}};
  return items;
}

const std::vector<ComboItem>& fontSizeItems() {
  static const std::vector<ComboItem> items = [] {
    std::vector<ComboItem> list;
    for (int size : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
      list.push_back({std::to_string(size), size});
    const std::vector<ComboItem> chinese = {{"初号", 42}, {"小初", 36}, {"一号", 26}, {"小一", 24},
                                            {"二号", 22}, {"小二", 18}, {"三号", 16}, {"小三", 15},
                                            {"四号", 14}, {"小四", 12}, {"五号", 11}, {"小五", 9},
                                            {"六号", 8},  {"小六", 7},  {"七号", 5}};
    list.insert(list.end(), chinese.begin(), chinese.end());
    return list;
  }();
  return items;
}

// The faces a user knows, as labels store them (the substitutes that draw
// them are the alias table's business), then the installed families.
const std::vector<ComboItem>& fontFaceItems() {
  static const std::vector<ComboItem> items = [] {
    std::vector<ComboItem> list;
    std::set<std::string> listed;
    auto add = [&](const std::string& utf8) {
      if (listed.insert(utf8).second) list.push_back({utf8, 0});
    };
    for (const auto& alias : platform::gdi::fontAliases()) add(alias.face);
    for (const auto& family : platform::gdi::installedFontFamilies())
      add(platform::toQString(family.faceName).toStdString());
    return list;
  }();
  return items;
}

const std::vector<ComboItem>& serialStyleItems() {
  static const std::vector<ComboItem> items = {{"10进制(0～9)", 0},        {"16进制(0～9,A～F)", 1},
                                               {"26个字母(A～Z)", 2},      {"36进制(数字+字母)", 3},
                                               {"32进制(去除I,L,O,Q)", 4}, {"32进制(去除I,O,Q,U)", 5},
                                               {"34进制(去除I,O)", 6},     {"自定义", 7}};
  return items;
}

}  // namespace qb::editor
