// Any bytes as a template of the template library or the new-label window:
// the preview reads it as those windows do (never asking for a password; a
// protected label shows its notice) and draws the label at its size.
// Nothing crashes, reaches undefined behaviour, hangs or takes memory
// without bound, whatever the file says about the label's size.
#include <cstddef>
#include <cstdint>
#include <string>

#include "input_file.h"
#include "render/canvas/label_preview.h"
#include "windowless_application.h"

namespace {

constexpr int kNoticeWidth = 160, kNoticeHeight = 120;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Text and painting need the application object.
  qb::fuzz::needGuiApplication();
  const std::string path = qb::fuzz::inputFolder().write("template.qbx", qb::fuzz::bytesOf(data, size));
  const qb::render::LabelFilePreview preview =
      qb::render::previewLabelFile(path, kNoticeWidth, kNoticeHeight);
  if (preview.protectedLabel && !preview.opened) __builtin_trap();
  return 0;
}
