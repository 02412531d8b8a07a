#pragma once
// The names of the main window's controls, declared once below: the window
// builds each control under main_window::<name> and the code that reaches it
// uses the same constant, so that a misspelt name does not compile. The
// controls the editing reaches too are declared below it, in
// editor/panel/main_window_names.h, and named here under the same prefix; the
// property pages and the template page have tables of their own.
#include "editor/panel/main_window_names.h"
#include "platform/ui/control_names.h"

namespace qb::app::main_window {
// clang-format off
#define QB_CONTROLS(QB_CONTROL) \
  QB_CONTROL(主窗口客户区) \
  /* The standard toolbar, its buttons in their order, and the zoom combo. */ \
  QB_CONTROL(标准工具条组件) \
  QB_CONTROL(图片框标准工具条) \
  QB_CONTROL(工具条_新建) \
  QB_CONTROL(工具条_打开) \
  QB_CONTROL(工具条_保存) \
  QB_CONTROL(工具条_剪切) \
  QB_CONTROL(工具条_复制) \
  QB_CONTROL(工具条_粘贴) \
  QB_CONTROL(工具条_再制) \
  QB_CONTROL(工具条_撤消) \
  QB_CONTROL(工具条_重做) \
  QB_CONTROL(工具条_放大) \
  QB_CONTROL(工具条_缩小) \
  QB_CONTROL(工具条_页面适合窗口) \
  QB_CONTROL(工具条_实际大小) \
  QB_CONTROL(工具条_打印设置) \
  QB_CONTROL(工具条_打印预览) \
  QB_CONTROL(工具条_打印) \
  QB_CONTROL(工具条_条码批量编制) \
  QB_CONTROL(工具条_系统设置) \
  QB_CONTROL(工具条_帮助教程) \
  QB_CONTROL(工具条_在线升级) \
  QB_CONTROL(工具条_拼版再制) \
  QB_CONTROL(缩放组合框) \
  /* The frame of the position read-outs. */ \
  QB_CONTROL(坐标外形框) \
  /* The align toolbar, its buttons in their order, and the object list; the */ \
  /* font toolbar beside it. */ \
  QB_CONTROL(对齐工具条组件) \
  QB_CONTROL(工具条_左对齐) \
  QB_CONTROL(工具条_右对齐) \
  QB_CONTROL(工具条_顶对齐) \
  QB_CONTROL(工具条_底对齐) \
  QB_CONTROL(工具条_页面水平居中) \
  QB_CONTROL(工具条_页面垂直居中) \
  QB_CONTROL(工具条_垂直中间对齐) \
  QB_CONTROL(工具条_水平中间对齐) \
  QB_CONTROL(工具条_水平平均分布) \
  QB_CONTROL(工具条_垂直平均分布) \
  QB_CONTROL(等工具条_宽) \
  QB_CONTROL(工具条_等高) \
  QB_CONTROL(工具条_等高宽) \
  QB_CONTROL(工具条_上移) \
  QB_CONTROL(工具条_下移) \
  QB_CONTROL(工具条_移到最上) \
  QB_CONTROL(工具条_移到最下) \
  QB_CONTROL(工具条_锁定) \
  QB_CONTROL(工具条_解除锁定) \
  QB_CONTROL(工具条_页面左对齐) \
  QB_CONTROL(工具条_页面右对齐) \
  QB_CONTROL(工具条_页面顶对齐) \
  QB_CONTROL(工具条_页面底对齐) \
  QB_CONTROL(工具条_区域居中对齐) \
  QB_CONTROL(图层组合框) \
  QB_CONTROL(字体工具条组件) \
  /* The frame of the drawing area, the draw-tool strip with its buttons in */ \
  /* their order, and the strip's rules. */ \
  QB_CONTROL(容器框1) \
  QB_CONTROL(画图工具条组件) \
  QB_CONTROL(画图工具_指针) \
  QB_CONTROL(画图工具_一维条码) \
  QB_CONTROL(画图工具_二维条码) \
  QB_CONTROL(画图工具_直线) \
  QB_CONTROL(画图工具_曲线) \
  QB_CONTROL(画图工具_圆形) \
  QB_CONTROL(画图工具_矩形) \
  QB_CONTROL(画图工具_菱形) \
  QB_CONTROL(画图工具_多边形) \
  QB_CONTROL(画图工具_表格) \
  QB_CONTROL(画图工具_填充矩形) \
  QB_CONTROL(画图工具_段落) \
  QB_CONTROL(画图工具_文字) \
  QB_CONTROL(画图工具_图片) \
  QB_CONTROL(画图工具_数据源) \
  QB_CONTROL(画图工具顶分隔条1) \
  QB_CONTROL(画图工具顶分隔条2) \
  QB_CONTROL(装饰分隔条1) \
  /* The panel's pages: each a container and the button that folds the panel. */ \
  /* 属性栏: the nudge step box above the property pages, the rule below them */ \
  /* and the bar that scrolls them. */ \
  QB_CONTROL(容器选择夹) \
  QB_CONTROL(属性栏显隐按钮) \
  QB_CONTROL(微调框) \
  QB_CONTROL(外形框t) \
  QB_CONTROL(页面滚动条) \
  /* 数据库: the data sources' buttons and tree. */ \
  QB_CONTROL(容器选择夹1) \
  QB_CONTROL(属性栏显隐按钮1) \
  QB_CONTROL(新建数据源按钮) \
  QB_CONTROL(编辑数据源按钮) \
  QB_CONTROL(删除数据源按钮) \
  QB_CONTROL(数据源树型框) \
  /* 模板: what the container holds is the template page's table. */ \
  QB_CONTROL(容器选择夹2) \
  QB_CONTROL(属性栏显隐按钮2) \
  /* 图片库: the folder combo, the thumbnails and their two buttons. */ \
  QB_CONTROL(容器选择夹3) \
  QB_CONTROL(属性栏显隐按钮3) \
  QB_CONTROL(图片库目录组合框) \
  QB_CONTROL(缩略图列表框) \
  QB_CONTROL(打开图形文件按钮) \
  QB_CONTROL(保存当前选中图形按钮) \
  /* The design canvas, its rulers and their corners, the hidden work */ \
  /* canvases, the scroll bars, the rulers' cursor marks and the in-place */ \
  /* text editor. */ \
  QB_CONTROL(主画板组件) \
  QB_CONTROL(横尺子画板) \
  QB_CONTROL(纵尺子画板) \
  QB_CONTROL(临时画板组件1) \
  QB_CONTROL(临时画板组件2) \
  QB_CONTROL(图片临时画板组件) \
  QB_CONTROL(段落临时画板组件) \
  QB_CONTROL(临时尺子画板1) \
  QB_CONTROL(临时尺子画板2) \
  QB_CONTROL(尺子图片框1) \
  QB_CONTROL(尺子图片框2) \
  QB_CONTROL(纵向滚动条1) \
  QB_CONTROL(横向滚动条1) \
  QB_CONTROL(光标上) \
  QB_CONTROL(光标左) \
  QB_CONTROL(文字编辑框) \
  /* The status bar: zoom, printer, the colour palette and its two wells, */ \
  /* copyright. */ \
  QB_CONTROL(状态条组件) \
  QB_CONTROL(状缩放框) \
  QB_CONTROL(状打印机框) \
  QB_CONTROL(颜色画板1) \
  QB_CONTROL(颜色画板2) \
  QB_CONTROL(颜色外形框) \
  QB_CONTROL(颜色画板3) \
  QB_CONTROL(颜色画板4) \
  QB_CONTROL(状版权框) \
  /* The cover that keeps the design from edits while a window works on it. */ \
  QB_CONTROL(禁止编辑透明标签)
// clang-format on
QB_DECLARE_CONTROLS(QB_CONTROLS)
#undef QB_CONTROLS

// main_window::属性_总宽框 and the other controls the editing reaches
// (kControlNames stays this table's own list).
using namespace editor::main_window;
}  // namespace qb::app::main_window
