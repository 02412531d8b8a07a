// The entries of the main window's menus, pop-up menus and toolbars.
#include "app/frame/command_names.h"
#include "app/frame/main_window_names.h"
#include "app/shell/menu_commands.h"
#include "document/label_object.h"
#include "editor/selection/selection_commands.h"

namespace qb::app {
namespace {

constexpr Separator kSep = kSeparator;

using document::ObjectType;
constexpr int kind(ObjectType type) { return document::typeCode(type); }

constexpr MenuEntry kLabelMenu[] = {
    {"新建(&N)", Command::newLabelCommand},
    {"打开(&O)", Command::openLabelCommand},
    {"保存(&S)", Command::saveLabelCommand},
    {"另存为...", Command::saveAsCommand},
    {"关闭(&C)", Command::closeLabelCommand},
    {"-", kSep},
    {"标签属性", Command::openLabelPropertiesWindow},
    {"-", kSep},
    {"Recent1", Command::openRecentFile, 1},
    {"Recent2", Command::openRecentFile, 2},
    {"Recent3", Command::openRecentFile, 3},
    {"Recent4", Command::openRecentFile, 4},
    {"Recent5", Command::openRecentFile, 5},
    {"Recent6", Command::openRecentFile, 6},
    {"Recent7", Command::openRecentFile, 7},
    {"Recent8", Command::openRecentFile, 8},
    {"-", kSep},
    {"退出(&Q)", Command::exitCommand},
};

constexpr MenuEntry kEditMenu[] = {
    {"撤消(&U)", Command::runUndoCommand},
    {"重做(&R)", Command::runRedoCommand},
    {"-", kSep},
    {"剪切(&X)", Command::runCutCommand},
    {"复制(&C)", Command::runCopyCommand},
    {"粘贴(&V)", Command::runPasteCommand},
    {"再制(&D)", Command::runDuplicateCommand},
    {"删除...", Command::runDeleteCommand},
    {"-", kSep},
    {"全选(&A)", Command::selectAllCommand},
    {"反选(&E)", Command::invertSelectionCommand},
    {"分类选择...", nullptr},
    {"一维条码", Command::selectByKind, kind(ObjectType::Barcode), "分类选择..."},
    {"二维条码", Command::selectByKind, kind(ObjectType::Code2D), "分类选择..."},
    {"直线", Command::selectByKind, kind(ObjectType::Line), "分类选择..."},
    {"曲线", Command::selectByKind, kind(ObjectType::Curve), "分类选择..."},
    {"圆形", Command::selectByKind, kind(ObjectType::Circle), "分类选择..."},
    {"矩形", Command::selectByKind, kind(ObjectType::Rectangle), "分类选择..."},
    {"菱形", Command::selectByKind, kind(ObjectType::Diamond), "分类选择..."},
    {"多边形", Command::selectByKind, kind(ObjectType::Polygon), "分类选择..."},
    {"填充矩形", Command::selectByKind, kind(ObjectType::FilledRectangle), "分类选择..."},
    {"段落", Command::selectByKind, kind(ObjectType::Paragraph), "分类选择..."},
    {"文字", Command::selectByKind, kind(ObjectType::Text), "分类选择..."},
    {"图片", Command::selectByKind, kind(ObjectType::Picture), "分类选择..."},
    {"所有隐藏图形", Command::selectByKind, editor::kHiddenObjects, "分类选择..."},
    {"所有锁定图形", Command::selectByKind, editor::kLockedObjects, "分类选择..."},
    {"-", kSep},
    {"清空剪贴板(&M)", Command::clearClipboardCommand},
};

constexpr MenuEntry kViewMenu[] = {
    {"画图工具条", Command::toggleDrawToolbar},
    {"对齐工具条", Command::toggleAlignToolbar},
    {"属性栏", Command::togglePropertyPanel},
    {"状态条", Command::toggleStatusBar},
    {"-", kSep},
    {"放大", Command::zoomIn},
    {"缩小", Command::zoomOut},
    {"页面适合窗口", Command::zoomToFitCommand},
    {"实际大小...", Command::zoomActualSizeCommand},
};

constexpr MenuEntry kLayerMenu[] = {
    {"设置图层别名", Command::openLayerAliasWindow},
    {"-", kSep},
    {"上移一层", Command::bringForward},
    {"下移一层", Command::sendBackward},
    {"移到最上层", Command::bringToFront},
    {"移到最下层", Command::sendToBack},
    {"到指定层上", kNoEffect},
    {"-", kSep},
    {"隐藏", Command::hideSelection},
    {"可见", Command::runShowCommand},
    {"锁定", Command::lockSelection},
    {"密码锁定", Command::lockSelectionWithPassword},
    {"解除锁定", Command::unlockSelection},
    {"不打印", Command::setNonPrinting, 1},
    {"可打印", Command::setNonPrinting, 0},
};

constexpr MenuEntry kPrintMenu[] = {
    {"选择打印机(&R)...", Command::choosePrinterCommand},
    {"标签走纸", Command::feedLabelCommand},
    {"-", kSep},
    {"打印设置(&U)", Command::onPrintSettingsMenu},
    {"打印预览(&V)", Command::onPrintPreviewMenu},
    {"打印", Command::printCommand},
    {"打印到图片", Command::openPrintToImageWindow},
};

constexpr MenuEntry kDatabaseMenu[] = {
    {"创建或修改数据库", kNoEffect},
    {"-", kSep},
    {"记录管理器", kNoEffect},
    {"设置数据库密码", kNoEffect},
};

constexpr MenuEntry kToolsMenu[] = {
    {"条码批量编制", Command::openBatchCompileWindow},
    {"-", kSep},
    {"校对条码的正确性", Command::checkLabelBarcodes},
    {"刷新所有连接", Command::refreshAllConnections},
    {"-", kSep},
    {"导出选中条码图片", Command::exportSelectedBarcodeImage},
    {"批量导出条码图片", Command::openBatchBarcodeExportWindow},
    {"设置接口变量", Command::openInterfaceVariablesWindow},
    {"-", kSep},
    {"计算器", Command::runCalculator},
    {"图片文件名整理工具", Command::openPictureFileNameTool},
    {"-", kSep},
    {"语言设置", nullptr},
    {"English", Command::switchUiLanguage, 2, "语言设置"},
    {"简体中文", Command::switchUiLanguage, 0, "语言设置"},
    {"繁体中文", Command::switchUiLanguage, 1, "语言设置"},
    {"系统设置...", Command::openSettingsWindow},
    {"-", kSep},
    {"登录密码设置", Command::openPasswordWindow},
    {"登录...", Command::loginCommand},
};

constexpr MenuEntry kHelpMenu[] = {
    {"帮助教程", Command::openHelp},
    {"关于 Quilbar", Command::openAboutWindow},
    {"用户反馈表", kNoEffect},
    {"检查新版本", Command::checkNewVersion},
};

constexpr MenuDefinition kMenus[] = {
    {" 标签(&F) ", kLabelMenu}, {" 编辑(&E) ", kEditMenu},  {" 查看(&V) ", kViewMenu},
    {" 图层(&L) ", kLayerMenu}, {" 打印(&P) ", kPrintMenu}, {" 数据库(&B) ", kDatabaseMenu},
    {" 工具(&T) ", kToolsMenu}, {" 帮助(&H) ", kHelpMenu},
};

constexpr MenuEntry kPagePopup[] = {
    {"粘贴(&V)", Command::runPasteCommand},
    {"-", kSep},
    {"打印设置(&U)", Command::onPrintSettingsMenu},
    {"打印预览(&V)", Command::onPrintPreviewMenu},
    {"打印", Command::printCommand},
};

constexpr MenuEntry kShapePopup[] = {
    {"设置图层别名", Command::openLayerAliasWindow},
    {"锁定", Command::lockSelection},
    {"解除锁定", Command::unlockSelection},
    {"区域居中对齐", Command::areaCentreMode},
    {"-", kSep},
    {"导出选中条码图片", Command::exportSelectedBarcodeImage},
    {"批量导出条码图片", Command::openBatchBarcodeExportWindow},
    {"-", kSep},
    {"剪切(&X)", Command::runCutCommand},
    {"复制(&C)", Command::runCopyCommand},
    {"粘贴(&V)", Command::runPasteCommand},
    {"删除...", Command::runDeleteCommand},
};

constexpr MenuEntry kTextStyleEntries[] = {
    {"正常", Command::toggleFontStyleMenu, 0},     {"加粗", Command::toggleFontStyleMenu, 1},
    {"斜体", Command::toggleItalicMenu},           {"下划线", Command::toggleFontStyleMenu, 3},
    {"删除线", Command::toggleFontStyleMenu, 4},   {"左对齐", Command::selectAlignmentMenu, 0},
    {"中间对齐", Command::selectAlignmentMenu, 1}, {"右对齐", Command::selectAlignmentMenu, 2},
};

constexpr MenuEntry kParagraphPopup[] = {
    {"设置图层别名", Command::openLayerAliasWindow},
    {"锁定", Command::lockSelection},
    {"解除锁定", Command::unlockSelection},
    {"区域居中对齐", Command::areaCentreMode},
    {"-", kSep},
    {"剪切(&X)", Command::runCutCommand},
    {"复制(&C)", Command::runCopyCommand},
    {"粘贴(&V)", Command::runPasteCommand},
    {"删除...", Command::runDeleteCommand},
    {"-", kSep},
    {"正常", Command::toggleFontStyleMenu, 0},
    {"加粗", Command::toggleFontStyleMenu, 1},
    {"斜体", Command::toggleItalicMenu},
    {"下划线", Command::toggleFontStyleMenu, 3},
    {"删除线", Command::toggleFontStyleMenu, 4},
    {"左对齐", Command::selectAlignmentMenu, 0},
    {"中间对齐", Command::selectAlignmentMenu, 1},
    {"右对齐", Command::selectAlignmentMenu, 2},
};

constexpr MenuEntry kVisiblePopup[] = {{"可见", Command::runShowCommand}};

constexpr MenuEntry kTemplatePopup[] = {
    {"打开标签模板", Command::openTemplate},
    {"保存标签为模板", Command::saveAsTemplate},
    {"-", kSep},
    {"更改名称", Command::renameTemplate},
    {"创建目录", Command::createTemplateFolder},
    {"删除", Command::deleteTemplate},
};

constexpr MenuDefinition kPopups[] = {
    {"右键页面", kPagePopup},   {"右键图形", kShapePopup}, {"文字1", kTextStyleEntries},
    {"文字2", kParagraphPopup}, {"可见", kVisiblePopup},   {"模板", kTemplatePopup},
};

constexpr ToolbarButton kStandardButtons[] = {
    {main_window::工具条_新建, "新建", toolbar_code::kNewLabel},
    {main_window::工具条_打开, "打开", toolbar_code::kOpenLabel},
    {main_window::工具条_保存, "保存", toolbar_code::kSaveLabel},
    {main_window::工具条_剪切, "剪切", toolbar_code::kCut},
    {main_window::工具条_复制, "复制", toolbar_code::kCopy},
    {main_window::工具条_粘贴, "粘贴", toolbar_code::kPaste},
    {main_window::工具条_再制, "再制", toolbar_code::kDuplicate},
    {main_window::工具条_撤消, "撤消", toolbar_code::kUndo},
    {main_window::工具条_重做, "重做", toolbar_code::kRedo},
    {main_window::工具条_放大, "放大", toolbar_code::kZoomIn},
    {main_window::工具条_缩小, "缩小", toolbar_code::kZoomOut},
    {main_window::工具条_页面适合窗口, "页面适合窗口", toolbar_code::kZoomToFit},
    {main_window::工具条_实际大小, "实际大小", toolbar_code::kActualSize},
    {main_window::工具条_打印设置, "打印设置", toolbar_code::kPrintSettings},
    {main_window::工具条_打印预览, "打印预览", toolbar_code::kPrintPreview},
    {main_window::工具条_打印, "打印", toolbar_code::kPrint},
    {main_window::工具条_条码批量编制, "条码批量编制", toolbar_code::kBatchCompile},
    {main_window::工具条_系统设置, "系统设置", toolbar_code::kSettings},
    {main_window::工具条_帮助教程, "帮助教程", toolbar_code::kHelp},
    {main_window::工具条_在线升级, "检查新版本", toolbar_code::kCheckNewVersion},
    {main_window::工具条_拼版再制, "拼版再制", toolbar_code::kImposition},
};

constexpr ToolbarButton kAlignButtons[] = {
    {main_window::工具条_左对齐, "左对齐", align_code::kLeft},
    {main_window::工具条_右对齐, "右对齐", align_code::kRight},
    {main_window::工具条_顶对齐, "顶对齐", align_code::kTop},
    {main_window::工具条_底对齐, "底对齐", align_code::kBottom},
    {main_window::工具条_页面水平居中, "页面水平居中", align_code::kPageHorizontalCentre},
    {main_window::工具条_页面垂直居中, "页面垂直居中", align_code::kPageVerticalCentre},
    {main_window::工具条_垂直中间对齐, "垂直中间对齐", align_code::kVerticalMiddle},
    {main_window::工具条_水平中间对齐, "水平中间对齐", align_code::kHorizontalMiddle},
    {main_window::工具条_水平平均分布, "水平平均分布", align_code::kDistributeHorizontally},
    {main_window::工具条_垂直平均分布, "垂直平均分布", align_code::kDistributeVertically},
    {main_window::等工具条_宽, "等宽", align_code::kSameWidth},
    {main_window::工具条_等高, "等高", align_code::kSameHeight},
    {main_window::工具条_等高宽, "等高宽", align_code::kSameSize},
    {main_window::工具条_上移, "上移一层", align_code::kBringForward},
    {main_window::工具条_下移, "下移一层", align_code::kSendBackward},
    {main_window::工具条_移到最上, "移到最上层", align_code::kBringToFront},
    {main_window::工具条_移到最下, "移到最下层", align_code::kSendToBack},
    {main_window::工具条_锁定, "锁定", align_code::kLock},
    {main_window::工具条_解除锁定, "解除锁定", align_code::kUnlock},
    {main_window::工具条_页面左对齐, "页面左对齐", align_code::kPageLeft},
    {main_window::工具条_页面右对齐, "页面右对齐", align_code::kPageRight},
    {main_window::工具条_页面顶对齐, "页面顶对齐", align_code::kPageTop},
    {main_window::工具条_页面底对齐, "页面底对齐", align_code::kPageBottom},
    {main_window::工具条_区域居中对齐, "区域居中对齐", align_code::kAreaCentre},
};

// The desktop's usual keys for the entries whose captions name the
// familiar commands (redo: Windows' Ctrl+Y and GNOME's and KDE's
// Ctrl+Shift+Z).
constexpr MenuShortcut kShortcuts[] = {
    {"新建(&N)", "Ctrl+N"},
    {"打开(&O)", "Ctrl+O"},
    {"保存(&S)", "Ctrl+S"},
    {"另存为...", "Ctrl+Shift+S"},
    {"退出(&Q)", "Ctrl+Q"},
    {"撤消(&U)", "Ctrl+Z"},
    {"重做(&R)", "Ctrl+Y; Ctrl+Shift+Z"},
    {"剪切(&X)", "Ctrl+X"},
    {"复制(&C)", "Ctrl+C"},
    {"粘贴(&V)", "Ctrl+V"},
    {"再制(&D)", "Ctrl+D"},
    {"删除...", "Del"},
    {"全选(&A)", "Ctrl+A"},
    {"放大", "Ctrl++"},
    {"缩小", "Ctrl+-"},
    {"打印", "Ctrl+P"},
    {"帮助教程", "F1"},
};

}  // namespace

std::span<const MenuShortcut> menuShortcuts() { return kShortcuts; }
std::span<const MenuDefinition> mainMenus() { return kMenus; }
std::span<const MenuDefinition> popupMenus() { return kPopups; }
std::span<const ToolbarButton> standardToolbarButtons() { return kStandardButtons; }
std::span<const ToolbarButton> alignToolbarButtons() { return kAlignButtons; }

}  // namespace qb::app
