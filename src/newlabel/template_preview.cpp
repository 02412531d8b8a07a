#include "newlabel/template_preview.h"

#include "newlabel/field_texts.h"
#include "platform/text.h"
#include "text/translation_hook.h"

namespace qb::newlabel {
namespace {

// RGB(218, 223, 217), the ground the label preview is drawn on.
const QColor kPreviewGround(218, 223, 217);

std::string translated(const char* utf8) { return text::translated(platform::gbk(utf8)); }

}  // namespace

PreviewCanvas* makeTemplatePreviewCanvas(platform::ControlName name, QWidget* parent) {
  return new PreviewCanvas(name, PictureFit::ActualSize, kPreviewGround, parent);
}

std::optional<render::LabelFilePreview> previewTemplate(const std::string& path, PreviewCanvas& display,
                                                        PreviewCanvas& whole,
                                                        const file::OpenOptions& options) {
  render::LabelFilePreview preview =
      render::previewLabelFile(path, display.width(), display.height(), options);
  if (!preview.opened) return std::nullopt;
  whole.resize(preview.picture.size());
  whole.setPicture(preview.picture);
  display.setPicture(preview.picture);
  return preview;
}

std::string templateInfoCaptions() {
  return translated("标签尺寸:") + "\r\n" + translated("纸张尺寸:") + "\r\n" + translated("打印数量:");
}

std::string templateInfoText(const render::LabelFilePreview& preview) {
  if (preview.protectedLabel) return templateInfoCaptions();
  const std::string mm = platform::gbk("mm"), by = platform::gbk("mm × ");
  const std::int32_t quantity = preview.settings.labelQuantity == 0 ? 1 : preview.settings.labelQuantity;
  return translated("标签尺寸:") + " " + lengthText(preview.page.width) + by +
         lengthText(preview.page.height) + mm + "\r\n" + translated("纸张尺寸:") + " " +
         lengthText(preview.settings.paperWidth) + by + lengthText(preview.settings.paperHeight) + mm +
         "\r\n" + translated("打印数量:") + " " + std::to_string(quantity);
}

}  // namespace qb::newlabel
