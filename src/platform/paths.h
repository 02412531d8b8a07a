#pragma once
// Paths as the model holds them: GBK texts with Windows separators ("\"), as
// label files and settings store them, or POSIX paths, as this system's own
// dialogs give them. The conversion to a path of the file system happens here.

#include <filesystem>
#include <string>
#include <string_view>

namespace qb::platform {

// A model path as a path of this file system: GBK becomes UTF-8 and every
// "\" separator a "/" (a "\" that is the second byte of a GBK character stays).
std::filesystem::path toNativePath(std::string_view modelPath);

// A path of this file system as a model text (GBK, "/" separators).
std::string fromNativePath(const std::filesystem::path& path);

// A name of this file system as a message shows it: its UTF-8 characters as
// they are, every byte that is no part of one as "\xNN".
std::string shownNativeName(std::string_view bytes);

// A file name of this file system (UTF-8) cut at a character boundary to at
// most `bytes` bytes, so that its model form (GBK) loses whole characters.
std::string cutNativeName(std::string_view name, std::size_t bytes);

// 1 when a stored path is relative to the label file's folder, 0 when it is
// absolute: it holds a ":" (a drive letter), begins with two backslashes (a
// network path) or, on this system, begins with "/" (a POSIX absolute path).
// Everything else, the empty text and "\folder\file" included, is relative.
int isRelativePath(std::string_view path);

enum class FolderSeparator { Keep, Drop };

// The folder part of a path: up to and including the last "\" or, when there
// is none, the last "/"; the whole path when it has neither separator.
std::string folderOfPath(std::string_view path, FolderSeparator separator = FolderSeparator::Keep);

enum class FileExtension { Keep, Drop };

// The file-name part of a path: the text after the last "\" or, when there is
// none, the last "/". Dropping the extension cuts the name at its last ".",
// and a name without a "." then gives "". A text with neither separator is a
// name only when it holds a "."; otherwise the answer is "".
std::string extractFileName(std::string_view path, FileExtension extension);

// A folder and a file name joined as one path. A separator goes between them
// unless the folder already ends with one; it is "\" for a folder written
// with "\" separators only, "/" otherwise. An empty folder leaves the name.
std::string joinPath(std::string_view folder, std::string_view name);

// The folder a label file lies in, with its separator: "./" for a label
// named without a folder, "" for a new label that has no file yet.
std::string labelFolderOf(std::string_view labelFilePath);

// The path to open for a path stored in a label: a relative one is joined to
// the folder of the label file (`labelFilePath`, empty for a new label), any
// other is used unchanged. The stored text itself is never rewritten. Every
// relative path a label holds (data files, DBF folders, pictures named by
// a field) is resolved here and nowhere else.
std::string resolveStoredPath(std::string_view storedPath, std::string_view labelFilePath);

// The file to read for a linked picture's stored path: a relative one is
// looked for beside the label first (a label moved with its pictures, or
// printed from another folder, keeps them), then, for labels that relied on
// it, in the working folder as it stands; any other is used unchanged.
std::string resolveLinkedPath(std::string_view storedPath, std::string_view labelFilePath);

}  // namespace qb::platform
