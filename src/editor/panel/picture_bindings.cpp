#include "editor/panel/picture_bindings.h"

#include <algorithm>
#include <array>
#include <string>

#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_names.h"

namespace qb::editor {
namespace {

using document::PictureColourEffect;
using document::PictureSettings;
using document::PictureSourceKind;

constexpr std::array kEffectRadios{panel::颜色效果单选框1, panel::颜色效果单选框2, panel::颜色效果单选框3};

// The source radios and the kind each stands for.
constexpr std::array kSourceRadios{panel::图片嵌入单选框, panel::图片链接单选框, panel::图片数据库单选框};
constexpr std::array kSourceKinds{PictureSourceKind::Embedded, PictureSourceKind::LinkedFile,
                                  PictureSourceKind::SourceField};

double sourcePosition(const PictureSettings& p) {
  const auto* kind = std::find(kSourceKinds.begin(), kSourceKinds.end(), PictureSourceKind(p.sourceKind));
  return kind == kSourceKinds.end() ? -1 : double(kind - kSourceKinds.begin());
}

enum Row { kLockAspect, kSeeThrough, kEffect, kSource, kFile, kThreshold, kRows };

// The change's apply redraws the picture, records the step and shows its
// place and size.
const std::array<PictureBinding, kRows> kPicturePage{{
    {panel::图片锁定比例选择框, "lockAspect", BoundControl::Check,
     [](const PictureSettings& p) { return p.lockAspect != 0 ? 1.0 : 0.0; },
     [](PictureChange& ch, double v) { ch.lockAspect = v != 0; }, kNoEffect},
    {.control = panel::图片透明色器,
     .member = "transparentColour",
     .kind = BoundControl::SwitchedColour,
     .read = [](const PictureSettings& p) { return double(p.transparentColour); },
     .write = [](PictureChange& ch, double v) { ch.transparentColour = int(v); },
     .effects = kNoEffect,
     .colourSwitch = panel::图片透明色选择框},
    {.control = kEffectRadios.front(),
     .member = "colourEffect",
     .kind = BoundControl::Radio,
     .read = [](const PictureSettings& p) { return double(p.colourEffect); },
     .write = [](PictureChange& ch, double v) { ch.colourEffect = int(v); },
     .effects = kNoEffect,
     .radios = kEffectRadios},
    // No radio on keeps the source the picture has.
    {.control = kSourceRadios.front(),
     .member = "sourceKind",
     .kind = BoundControl::Radio,
     .read = sourcePosition,
     .write =
         [](PictureChange& ch, double v) {
           if (v >= 0) ch.sourceKind = int(kSourceKinds[size_t(v)]);
         },
     .effects = kNoEffect,
     .radios = kSourceRadios},
    // The file of a linked picture, chosen in the file dialog of 更换; the
    // page shows no file for an embedded picture or one from a field.
    {.control = main_window::图片路径,
     .member = "path",
     .kind = BoundControl::Text,
     .effects = kNoEffect,
     .readText =
         [](const PictureSettings& p) {
           return PictureSourceKind(p.sourceKind) == PictureSourceKind::LinkedFile ? p.path : std::string();
         },
     .writeText = [](PictureChange& ch, const std::string& path) { ch.path = path; }},
    // A threshold given turns the picture black and white.
    {.control = panel::二值化编辑框,
     .member = "threshold",
     .kind = BoundControl::Number,
     .read = [](const PictureSettings& p) { return double(p.threshold); },
     .write =
         [](PictureChange& ch, double v) {
           ch.colourEffect = int(PictureColourEffect::BlackAndWhite);
           ch.threshold = int(v);
         },
     .effects = kNoEffect,
     .decimals = 0,
     .step = 1,
     .formatsBeforeStore = true,
     .minimum = 0,
     .maximum = 6,
     .wholeNumber = true},
}};

}  // namespace

std::span<const PictureBinding> picturePageBindings() { return kPicturePage; }
const PictureBinding& pictureSourceBinding() { return kPicturePage[kSource]; }
const PictureBinding& pictureFileBinding() { return kPicturePage[kFile]; }
const PictureBinding& pictureThresholdBinding() { return kPicturePage[kThreshold]; }

}  // namespace qb::editor
