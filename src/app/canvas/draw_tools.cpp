/*
 * Holds the constant table that ties each strip button's name and caption to the tool it chooses,
 * and hands it out as a read-only span.
 */
#include "app/canvas/draw_tools.h"

#include "app/frame/main_window_names.h"
#include "render/canvas/editing_state.h"

namespace qb::app {
namespace {

using document::ObjectType;
using render::drawTool;

// Position matters: the pointer must stay first, because selectDrawTool and resetToolToPointer use
// index 0 for it. Captions are UTF-8 literals.
constexpr DrawToolButton kButtons[] = {
    {main_window::画图工具_指针, "选择", render::kPointerTool},
    {main_window::画图工具_一维条码, "一维条码", drawTool(ObjectType::Barcode)},
    {main_window::画图工具_二维条码, "二维条码", drawTool(ObjectType::Code2D)},
    {main_window::画图工具_直线, "直线", drawTool(ObjectType::Line)},
    {main_window::画图工具_曲线, "曲线", drawTool(ObjectType::Curve)},
    {main_window::画图工具_圆形, "圆形", drawTool(ObjectType::Circle)},
    {main_window::画图工具_矩形, "矩形", drawTool(ObjectType::Rectangle)},
    {main_window::画图工具_菱形, "菱形", drawTool(ObjectType::Diamond)},
    {main_window::画图工具_多边形, "多边形", drawTool(ObjectType::Polygon)},
    {main_window::画图工具_表格, "表格", drawTool(ObjectType::Table)},
    {main_window::画图工具_填充矩形, "填充矩形", drawTool(ObjectType::FilledRectangle)},
    {main_window::画图工具_段落, "段落", drawTool(ObjectType::Paragraph)},
    {main_window::画图工具_文字, "文字", drawTool(ObjectType::Text)},
    {main_window::画图工具_图片, "图片", drawTool(ObjectType::Picture)},
    {main_window::画图工具_数据源, "数据源", drawTool(ObjectType::DataSource)},
};

}  // namespace

// The span refers to a table with static lifetime, so callers may keep it.
std::span<const DrawToolButton> drawToolButtons() { return kButtons; }

}  // namespace qb::app
