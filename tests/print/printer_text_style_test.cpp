// The drawing style a printer surface starts with: every property not given
// takes its default, every given one is written (a pen width in the
// printer units of the driver), and the print run remembers the preview
// canvas by its window and control.
#include "print/run/printer_text_style.h"

#include <gtest/gtest.h>

#include "platform/gdi/objects/color.h"
#include "platform/text.h"
#include "print/run/print_run.h"
#include "render/barcode/output_units.h"

namespace qb::print {
namespace {

// A surface whose every property differs from the defaults.
void scramble(render::VectorSurface& surface) {
  surface.penStyle(4);
  surface.drawMode(6);
  surface.penWidth(77);
  surface.penColor(0x123456);
  surface.brushStyle(0);
  surface.brushColor(0x654321);
  surface.textColor(0x00FF00);
  surface.textBackColor(0x0000FF);
  document::FontSpec odd;
  odd.bold = 1;
  odd.size = 30;
  odd.face = "Arial";
  surface.font(&odd);
}

TEST(PrinterTextStyle, PropertiesNotGivenTakeTheirDefaults) {
  render::VectorSurface surface;
  scramble(surface);
  applyPrinterTextStyle(surface, {}, {});
  EXPECT_EQ(surface.penStyle(), 1);
  EXPECT_EQ(surface.drawMode(), 12);
  EXPECT_EQ(surface.penWidth(), 0);
  EXPECT_EQ(surface.penColor(), 0u);
  EXPECT_EQ(surface.brushStyle(), 1);
  EXPECT_EQ(surface.brushColor(), 0xFFFFFFu);
  EXPECT_EQ(surface.textColor(), 0u);
  EXPECT_EQ(surface.textBackColor(), platform::gdi::kNoColor);
  const document::FontSpec font = surface.font();
  EXPECT_EQ(font.size, 9);
  EXPECT_EQ(font.face, platform::gbk("宋体"));
  EXPECT_EQ(font.bold + font.italic + font.underline + font.strikeOut + font.escapement, 0);
}

TEST(PrinterTextStyle, GivenPropertiesAreWritten) {
  render::VectorSurface printer;
  render::VectorSurface untouched;
  scramble(untouched);
  document::FontSpec font;
  font.size = 14;
  font.italic = 1;
  font.face = "Arial";
  applyPrinterTextStyle(printer,
                        {.penStyle = 2,
                         .drawMode = 7,
                         .penWidth = 0.5,  // mm, written in 0.01 mm without the pixel driver
                         .penColor = 0x0000FF,
                         .brushStyle = 3,
                         .brushColor = 0x00FF00,
                         .textColor = 0xFF0000,
                         .textBackColor = 0xFFFFFF,
                         .font = font},
                        {});
  EXPECT_EQ(printer.penStyle(), 2);
  EXPECT_EQ(printer.drawMode(), 7);
  EXPECT_EQ(printer.penWidth(), 50);
  EXPECT_EQ(printer.penColor(), 0x0000FFu);
  EXPECT_EQ(printer.brushStyle(), 3);
  EXPECT_EQ(printer.brushColor(), 0x00FF00u);
  EXPECT_EQ(printer.textColor(), 0xFF0000u);
  EXPECT_EQ(printer.textBackColor(), 0xFFFFFFu);
  EXPECT_EQ(printer.font(), font);
  // Another surface is not the printer.
  EXPECT_EQ(untouched.penStyle(), 4);
}

TEST(PrinterTextStyle, PenWidthFollowsTheDriver) {
  const struct {
    int dpi;  // 0: the standard driver, in 0.01 mm
    int width;
  } rows[] = {{0, 50}, {300, 6}, {203, 4}, {600, 12}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.dpi);
    render::VectorSurface surface;
    render::CanvasDrawStyleChange style;
    style.penWidth = 0.5;  // mm
    applyPrinterTextStyle(surface, style, render::withPixelDriverDpi(row.dpi));
    EXPECT_EQ(surface.penWidth(), row.width);
  }
}

TEST(PrinterTextStyle, PreviewCanvasIsRemembered) {
  PrintRun run;
  EXPECT_EQ(run.previewCanvas(), CanvasTarget{});
  run.setPreviewCanvas({platform::gbk("打印预览窗口"), platform::gbk("预览画板")});
  EXPECT_EQ(run.previewCanvas().window, platform::gbk("打印预览窗口"));
  EXPECT_EQ(run.previewCanvas().control, platform::gbk("预览画板"));
}

}  // namespace
}  // namespace qb::print
