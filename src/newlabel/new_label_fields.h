#pragma once
// What the controls of the new-label window 新建标签 hold: box texts as
// typed (GBK), the checked radio of each group and the check boxes. The
// window reads its controls into this record and shows it back; the layout,
// the stored defaults and OK work on the record alone.

#include <string>

namespace qb::newlabel {

inline constexpr int kNoShape = -1;

struct NewLabelFields {
  bool noWindowAtStart = false;        // 启动时不再显示
  bool ordinaryPrinter = true;         // 普通打印机单选框, else 标签打印机单选框
  bool pixelDriver = false;            // 像素驱动单选框, else 标准驱动单选框
  int resolutionItem = -1;             // 打印机分辨率组合框, -1 no selection
  int paperItem = 4;                   // 纸张组合框, -1 no selection
  std::string paperWidth = "210.00";   // 纸张宽度编辑框 (mm)
  std::string paperHeight = "297.00";  // 纸张高度编辑框
  bool portrait = true;                // 纵向单选框, else 横向单选框
  std::string topMargin = "0.00";      // 顶边位置编辑框
  std::string leftMargin = "0.00";     // 左边位置编辑框
  bool columnByColumn = false;         // 垂直排列单选框, else 水平排列单选框
  bool mirror = false;                 // 打印镜像选择框
  std::string labelWidth = "90.00";    // 标签宽度框
  std::string labelHeight = "55.00";   // 标签高度框
  std::string horizontalGap = "2.00";  // 水平间距编辑框
  std::string verticalGap = "2.00";    // 垂直间距编辑框
  std::string columns = "1";           // 打印列数
  std::string rows = "1";              // 打印行数
  bool autoFit = true;                 // 自动计算选择框
  int shape = 0;                       // 0 rectangle … 3 diamond, kNoShape
  std::string cornerSize = "20";       // 标签圆角角度 (mm)
  // The page "信息": what OK gives the design header.
  std::string description;     // 作品说明编辑框
  bool showTipOnOpen = false;  // 标签打开时提示
  std::string password;        // 密码编辑框1
  std::string passwordAgain;   // 密码编辑框2

  bool operator==(const NewLabelFields&) const = default;
};

// Which controls can be used: what the printer kind, the paper, auto fit,
// the driver and the shape allow.
struct FieldAvailability {
  bool paperCombo = true;
  bool paperSize = false;
  bool arrangement = true;
  bool autoFit = true;
  bool columns = false;
  bool rows = false;
  bool resolution = false;
  bool cornerSize = false;

  bool operator==(const FieldAvailability&) const = default;
};

FieldAvailability availabilityOf(const NewLabelFields& fields);

}  // namespace qb::newlabel
