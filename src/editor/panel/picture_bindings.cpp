#include "editor/panel/picture_bindings.h"

#include <array>

#include "editor/panel/panel_names.h"

namespace qb::editor {
namespace {

using document::PictureSettings;

// The change's apply redraws the picture, records the step and shows its
// place and size.
const std::array<PictureBinding, 1> kPicturePage{{
    {panel::图片锁定比例选择框, "lockAspect", BoundControl::Check,
     [](const PictureSettings& p) { return p.lockAspect != 0 ? 1.0 : 0.0; },
     [](PictureChange& ch, double v) { ch.lockAspect = v != 0; }, kNoEffect},
}};

}  // namespace

std::span<const PictureBinding> picturePageBindings() { return kPicturePage; }

}  // namespace qb::editor
