#pragma once
// The picture file-name tool's list: the picture files of one folder by a
// format filter, in the order found, reversed or shuffled, shown as full
// paths, names or names without extension; the list written as a text file
// or an Excel 97-2003 workbook, and the data-source definition of that file.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/data_source_def.h"

namespace qb::exporting {

enum class PictureFilter { All, Bmp, Jpg, Gif, Png };
enum class NameForm { FullPath, Name, NameWithoutExtension };
enum class ListOrder { Found, Reversed, Shuffled };

// The bare names (GBK) of the files in `folder` (a model path) whose
// extension the filter takes, compared without regard to case; "All" gives
// the BMP files, then the JPG, GIF and PNG files, each group in the order
// the file system lists them. Folders are left out; an empty or missing
// folder gives no names.
std::vector<std::string> findPictureFiles(const std::string& folder, PictureFilter filter);

// The texts the list shows, one per name in the chosen order, each after
// one blank: the folder and the name joined, the name, or the name without
// the text from its last "." on. A shuffle reorders `names` itself.
std::vector<std::string> listedTexts(const std::string& folder, std::vector<std::string>& names,
                                     NameForm form, ListOrder order);

// "共: n 个文件" in the UI language.
std::string fileCountText(std::size_t count);

// The export text of a listed text: without the blanks at its start.
std::string exportText(const std::string& listed);

// The list as a text file: one text a line, lines ended by CR LF except the
// last; GBK, no byte-order mark.
std::string textFileBytes(const std::vector<std::string>& texts);

// The header of the list's one column, "路径" in the UI language.
std::string listHeader();

// The definitions of the exported file as a data source of the label.
document::DataSourceDef textFileSource(const std::string& path, const std::vector<std::string>& texts);
document::DataSourceDef workbookSource(const std::string& path, const std::string& header,
                                       const std::vector<std::string>& texts);

}  // namespace qb::exporting
