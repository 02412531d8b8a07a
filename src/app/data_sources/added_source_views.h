#pragma once
// How the main window shows a data source that a window added to the label
// (the batch window's export, the picture file-name tool): its name at the
// top of the object list and chosen, the source pickers and the tree
// refilled, the canvas redrawn.
#include "data/ui/add_source.h"

namespace qb::app {

class FrameWindow;

// The hooks for data::addDataSourceObject; without a main window only the
// name prefix is translated.
data::AddSourceHooks addedSourceHooks(FrameWindow* frame);

}  // namespace qb::app
