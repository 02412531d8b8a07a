#pragma once
// Registration of a file type with the desktop: which program opens files
// of an extension, under which icon and description. On Linux the shell's
// class of a file type is a shared-mime-info type (a package XML with its
// glob) and the open command is a desktop entry that handles that type.
// The installer registers the label, print and batch data files.

#include <filesystem>
#include <string>

namespace qb::file {

// One file type. Texts are UTF-8 (they go to desktop files, not to labels).
struct FileTypeDefinition {
  std::string extension;    // with or without the leading "."
  std::string programPath;  // the program that opens such files
  std::string icon;         // icon path or icon-theme name, written unchanged
  std::string className;    // the file class, e.g. "quilbar.createfile"
  std::string description;  // may be empty
};

// The MIME type that stands for the class: "application/x-" and the class
// name in lower case, every character but letters, digits, "+" and "-"
// turned into "-" ("quilbar.createfile" gives
// "application/x-quilbar-createfile").
std::string mimeTypeOfClass(const std::string& className);

// The shared-mime-info package of the type: its MIME type with the
// description as comment and the glob of the extension.
std::string mimePackageXml(const FileTypeDefinition& type);

// A desktop entry that opens files of the type with the program: the path
// quoted as one argument, then the file.
std::string desktopEntry(const FileTypeDefinition& type);

// Writes the package to `dataFolder`/mime/packages/<subtype>.xml and the
// entry to `dataFolder`/applications/<subtype>.desktop, <subtype> being
// the MIME subtype after "x-" (dataFolder is the
// XDG data folder, ~/.local/share or /usr/share). Nothing is written when
// the extension, program path, icon or class name is empty. A write that
// fails does not stop the other; the result tells whether both were
// written. Refreshing the desktop's MIME cache is the installer's step.
bool registerFileType(const FileTypeDefinition& type, const std::filesystem::path& dataFolder);

}  // namespace qb::file
