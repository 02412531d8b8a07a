#pragma once
// A printed text object as a picture of itself: the line drawn into a
// bitmap at the screen's resolution over its background (or over a key
// colour that is then left unprinted) and stretched over its box.

#include <string>

#include "document/text_settings.h"
#include "platform/gdi/device/device_context.h"
#include "render/text_line_layout.h"
#include "render/text_object_line.h"

namespace qb::render {

// One line as the printer step has measured and placed it.
struct PrintedTextLine {
  std::string text;  // GBK, as shown
  TextObjectFont font;
  float spacing = 0;  // letter spacing, 0.01 mm
  double width = 0;   // measured (or fitted) width, 0.01 mm
  TextLineBox layout;
};

// The key colour of a transparent text picture: black under white text,
// else white.
platform::gdi::Rgb textPictureKey(platform::gdi::Rgb textColour);

void printTextAsPicture(platform::gdi::DeviceContext& dc, const document::TextSettings& settings,
                        const PrintedTextLine& line);

}  // namespace qb::render
