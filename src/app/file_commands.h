#pragma once
// The commands of the 标签 menu that read, start, store and close labels,
// and the steps every open of a label shares.
#include <string>

#include "document/label_document.h"

namespace qb::app {

class MainWindow;

// Reads the label file into the program's document with the program's
// prompts, fonts and quantity check; false when it did not open (the codec
// has shown why). `path` gets ".qbx" when it lacks it.
bool openLabelWithCodec(std::string& path);

// What follows the reading of a label file: the driver its settings ask
// for (recorded, nothing asked, no module width changed).
void checkDriverOfOpenedLabel(document::LabelDocument& document);

// Opens a label through the start-up's open hook, then what follows a good
// open: recent list, path, refresh of the views, fresh history, caption,
// focus and the label tip. False when the label did not open.
bool openLabelAndShow(MainWindow& window, std::string path);

// 新建: the new label of the new-label defaults, after asking to save.
void newLabelCommand();
// 打开: asks to save, lets the user choose a label file and opens it.
void openLabelCommand();
// 保存: stores the label at its path (asking one when it has none).
void saveLabelCommand();
// 关闭: asks to save, then the designer holds no label.
void closeLabelCommand();

// Registers the file commands; 新建 is offered while the new-label defaults are.
void registerFileCommands();

}  // namespace qb::app
