#pragma once
// What a double click on the current object opens: the in-place editor for
// a paragraph, the window of a data source's kind, the font window for a
// text, the input assistants for barcodes and two-dimensional codes. The
// click must land on the object's centre, its line body or inside its box;
// password-locked objects open nothing, other locked or hidden ones only
// for paragraphs, texts, data sources and barcodes.
#include <optional>

#include "app/frame/command_names.h"
#include "document/label_document.h"
#include "platform/ui/window_names.h"

namespace qb::app {

enum class DoubleClickEditor { None, InPlaceText, Window };

struct DoubleClickChoice {
  DoubleClickEditor editor = DoubleClickEditor::None;
  const platform::WindowName* window = nullptr;   // the window to open
  std::optional<Command> command = std::nullopt;  // the command that opens it
  int argument = 0;                               // the data-source kind for the data-source windows
};

DoubleClickChoice chooseDoubleClickEditor(const document::LabelDocument& doc, int hoverHandle,
                                          int selectionMemberPressed);

}  // namespace qb::app
