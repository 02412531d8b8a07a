#pragma once
// Reading another label file as the page header of the open label: its
// objects only, in its drawing order, under the same bounds as the label
// reader (every count and length checked against the bytes that remain).
// The open label is never touched: the file's own header, view state and
// label page are read and dropped, and its print settings are not read.

#include <string>
#include <string_view>
#include <vector>

#include "document/label_document.h"
#include "file/label_file_reader.h"

namespace qb::file {

struct HeaderFileRead {
  bool read = false;  // the file passed its checks and its password
  std::vector<document::LayerEntry> objects;
};

// The file a stored header path names: ".qbx" is added unless the path ends
// in exactly ".qbx" (so "top.QBX" names "top.QBX.qbx"), and a relative path
// is taken from the folder of the open label (`labelFilePath`; a label never
// saved leaves it relative to the working folder).
std::string headerFilePath(std::string_view storedPath, std::string_view labelFilePath);

// Reads the objects of the header file at `path` (as headerFilePath gives
// it). A file that is missing, not a label file or damaged is refused with
// "页眉文件打开失败！", a password box cancelled or three wrong entries with
// "文件打开失败！", each shown through options.prompts; a refusal reads no
// object. Only options.prompts, translate, messageCaption and the measures
// of early files are used.
HeaderFileRead readHeaderLabelFile(const std::string& path, const OpenOptions& options);

// The same for a file image already in memory.
HeaderFileRead readHeaderLabelImage(std::string_view image, const OpenOptions& options);

}  // namespace qb::file
