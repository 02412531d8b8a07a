#pragma once
// The commands of the 标签 menu that read, start, store and close labels,
// and the steps every open of a label shares.
#include <optional>
#include <string>

#include "document/label_document.h"
#include "file/label_file_reader.h"

namespace qb::app {

class MainWindow;

// Reads the label file into the program's document with the program's
// prompts, fonts and quantity check; false when it did not open (the codec
// has shown why). `path` gets ".qbx" when it lacks it.
bool openLabelWithCodec(std::string& path);
// The same into another document (a template read before it replaces the
// open label).
bool openLabelWithCodecInto(std::string& path, document::LabelDocument& into);
// How the program reads labels: its prompts and messages, translation,
// installed fonts, the quantity check and the printer's resolution.
file::OpenOptions frameOpenOptions();

// What follows the reading of a label file: the driver its settings ask
// for (recorded, nothing asked, no module width changed).
void checkDriverOfOpenedLabel(document::LabelDocument& document);

// Opens a label through the start-up's open hook, then what follows a good
// open: recent list, path, refresh of the views, fresh history, caption,
// focus and the label tip. False when the label did not open.
bool openLabelAndShow(MainWindow& window, std::string path);
// What follows a good open of `path` into the program's document; a label
// from the template library (RecentList::Keep) stays out of the recent list.
enum class RecentList { Add, Keep };
void showOpenedLabel(MainWindow& window, const std::string& path, RecentList recent = RecentList::Add);

// Asks to save a modified label, then lets the user choose a label file;
// nothing when either was cancelled.
std::optional<std::string> chooseLabelToOpen();
// 打开: asks to save, lets the user choose a label file and opens it.
void openLabelCommand();
// 保存: stores the label at its path (asking one when it has none).
void saveLabelCommand();
// 关闭: asks to save, then the designer holds no label.
void closeLabelCommand();

// Registers the file commands (新建 is the new-label window's: new_label_commands.h).
void registerFileCommands();

}  // namespace qb::app
