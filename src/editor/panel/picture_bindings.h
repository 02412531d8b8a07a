#pragma once
// The binding table of the picture page's plain value controls: the lock
// of the aspect ratio. A row shows its member of the picture and stores
// into a change of it, whose own rules apply it. The see-through colour,
// the colour effect and the picture's file keep the page's own handlers:
// each decides more than one member.
#include <span>

#include "document/picture_settings.h"
#include "editor/panel/picture_change_record.h"
#include "editor/panel/value_bindings.h"

namespace qb::editor {

using PictureBinding = Binding<document::PictureSettings, PictureChange>;

std::span<const PictureBinding> picturePageBindings();

}  // namespace qb::editor
