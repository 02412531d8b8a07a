#include "app/frame/blocking_windows.h"

#include <vector>

#include "platform/ui/window_registry.h"

namespace qb::app {
namespace {

// The new-label window blocks keys but not drops: a drop closes it.
constexpr BlockingWindow kBlockingWindows[] = {
    {"条码批量编制:", true, true},
    {"组合数据设置", true, true},
    {"二维码字符设置", true, true},
    {"条码字符辅助输入", true, true},
    {"二维码辅助输入", true, true},
    {"GS1应用标识符设置", true, true},
    {"MaxiCode属性设置", true, true},
    {"条码高级设置", true, true},
    {"支承条设置", true, true},
    {"标签属性", true, true},
    {"新建标签", true, false},
    {"设置窗口", true, true},
    {"关于 Quilbar", true, true},
    {"打印设置", true, true},
    {"打印预览 - 共1页/ 第1页", true, true},
    {"打印标签图片设置", true, true},
    {"拼版再制设置", true, true},
    {"批量导出条码图片", true, true},
    {"图片文件名整理工具", true, true},
    {"字体属性设置", true, true},
    {"多彩文字设置", true, true},
    {"多彩二维码设置", true, true},
    {"数据特殊处理", true, true},
    {"数据源创建向导", true, true},
    {"数据源窗口_文本文件(*.txt;*.csv)", true, true},
    {"数据源窗口_Excel 文件(*.xls;*.xlsx)", true, true},
    {"数据源窗口_Access 数据库(*.mdb;*.accdb)", true, true},
    {"数据源窗口_MySQL 数据库", true, true},
    {"数据源窗口_SQL Server 数据库", true, true},
    {"数据源窗口_EDB数据库(*.edb)", true, true},
    {"数据源窗口_DBF数据库(*.dbf)", true, true},
    {"数据源窗口_Oracle 数据库", true, true},
    {"数据源窗口_Sqlite 数据库", true, true},
    {"数据源窗口_DB2 数据库", true, true},
    {"自定义数据源窗口", true, true},
};

bool anyBlocking(bool BlockingWindow::*flag) {
  std::vector<const char*> names;
  for (const BlockingWindow& w : kBlockingWindows)
    if (w.*flag) names.push_back(w.caption);
  return platform::anyWindowExists(names);
}

}  // namespace

std::span<const BlockingWindow> blockingWindows() { return kBlockingWindows; }

bool keysBlockedByWindow() { return anyBlocking(&BlockingWindow::blocksKeys); }
bool dropsBlockedByWindow() { return anyBlocking(&BlockingWindow::blocksDrops); }

}  // namespace qb::app
