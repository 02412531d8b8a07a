#pragma once
// The binding table of the picture page's value controls: the lock of the
// aspect ratio, the see-through colour, the colour effect, the picture's
// source, the file and the black-and-white threshold. A row shows its
// member of the picture and stores into a change of it, whose own rules
// apply it. The toolbar's mirror and turn buttons are commands, not values.
#include <span>

#include "document/picture_settings.h"
#include "editor/panel/picture_change_record.h"
#include "editor/panel/value_bindings.h"

namespace qb::editor {

using PictureBinding = Binding<document::PictureSettings, PictureChange>;

// The threshold is the table's last row: the page shows it only for a
// black-and-white picture.
std::span<const PictureBinding> picturePageBindings();
// The rows a change of the picture takes with it: every change keeps the
// source its radios show, and black and white comes with its threshold.
const PictureBinding& pictureSourceBinding();
const PictureBinding& pictureThresholdBinding();
// The file the page shows, which a picture drawn with the tool takes.
const PictureBinding& pictureFileBinding();

}  // namespace qb::editor
