#pragma once
// The installer's data file: a header (the look of the frame, the wizard's
// texts, the options and the shortcut rows), then the file list and the
// folder tree. Integers are little-endian int32, texts GBK.
//
// The header is read once into SetupHeader; the two sections are walked
// entry by entry by SectionReader while the install step writes them, so a
// section is never held in memory as a whole.
#include <array>
#include <cstdint>
#include <fstream>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/objects/color.h"

namespace qb::installer {

inline constexpr std::int32_t kSetupSignature = 0x02BBF4F8;
// Versions above this are refused; there is no lower bound.
inline constexpr std::int32_t kNewestFormatVersion = 4;
// From this version on the header carries the shortcut rows ...
inline constexpr std::int32_t kShortcutRowsVersion = 3;
// ... and from this one the program-group flag before them.
inline constexpr std::int32_t kGroupLinkVersion = 4;

// Kinds of a file-list entry.
inline constexpr std::int32_t kMainProgramKind = 2;
inline constexpr std::int32_t kActiveXKind = 6;
// Kind of a folder-tree entry that is a folder; any other kind is a file.
inline constexpr std::int32_t kTreeFolderKind = 0;

// Colour value meaning "no colour".
inline constexpr std::uint32_t kNoColour = platform::gdi::kNoColor;

struct ShortcutEntry {
  std::string linkName;
  std::string linkTarget;
  std::int32_t isShortcut = 0;  // 0: a folder row
};

struct SetupHeader {
  std::int32_t formatVersion = 0;
  std::string productTitle;
  std::string readmeText;
  std::string licenceText;
  bool gradientOn = false;
  std::int32_t gradientMode = 0;
  std::array<std::uint32_t, 3> gradientColours{};
  bool backPictureOn = false;
  std::string backPicture;
  bool backColourOn = false;
  std::uint32_t backColour = 0;
  bool titleCaptionOn = false;
  std::string bannerPicture;
  std::int32_t bannerPosition = 0;
  bool wizardOnly = false;
  std::string wizardPicture;
  std::string pageHeaderPicture;
  // Flags some readers take only when they are exactly 1: kept as stored.
  std::int32_t styleOn = 0;
  std::int32_t styleScheme = 0;
  std::int32_t groupProgramLink = 0;
  std::vector<ShortcutEntry> shortcuts;
  std::string defaultFolder;
  bool underProgramFiles = false;
  std::int32_t registerUninstall = 0;
  std::int32_t createProgramGroup = 0;
  std::int32_t createDesktopLink = 0;
  bool offerRunAfterExit = false;
  std::int64_t sectionsOffset = 0;
  std::string dataFilePath;
};

// A flag that counts only when it is exactly 1.
inline bool isSet(std::int32_t flag) { return flag == 1; }

struct FileEntry {
  std::int32_t kind = 0;
  std::string name;  // relative to the install folder, "\" separators
  std::string info;
  // Negative: no content follows; the file of the same name is copied from
  // the installer's current folder.
  std::int32_t size = 0;
  std::string content;
};

struct TreeEntry {
  std::int32_t parentIndex = 0;  // 0: in the install folder; k: in tree entry k
  std::int32_t kind = kTreeFolderKind;
  std::string name;  // one path component
  std::string content;
};

// Why a data file is refused.
enum class DataFileError {
  None,
  CannotOpen,    // "打开数据文件失败!"
  NotADataFile,  // wrong signature, a newer version, shorter than 8 bytes
  Damaged,       // a size or count the file cannot hold
  BadParent,     // a tree entry whose parent is no earlier folder entry
};

// Reads the values of the data file at the stream's position. Every typed
// read that cannot be completed takes nothing: the position goes back to
// where it began and the destination keeps its value.
class FieldReader {
 public:
  explicit FieldReader(std::istream& in);
  std::int64_t position();
  std::int64_t remaining();
  bool seek(std::int64_t offset);
  bool readInt(std::int32_t& value);
  bool readLogical(bool& value);
  bool readColour(std::uint32_t& value);
  // A length-prefixed block; refused when the length is negative or runs
  // past the end of the file.
  bool readBlock(std::string& bytes);
  // A block read as a text: the bytes before the first zero byte.
  bool readText(std::string& text);
  // The two texts of a shortcut row: bytes up to and including a zero byte;
  // the rest of the file when it has none; a failure when nothing is left.
  bool readZeroTerminated(std::string& text);
  // n bytes by count: empty for n <= 0, the rest of the file when shorter.
  std::string readCount(std::int32_t n);

 private:
  bool readRaw(char* out, std::int64_t n);
  std::istream& in_;
  std::int64_t size_ = 0;
};

// A text cut at its first zero byte.
std::string textBeforeZero(std::string bytes);

// A text trimmed of blanks (the ASCII space and the GBK full-width space)
// at both ends; other white space stays.
std::string trimBlanks(std::string text);

struct HeaderResult {
  SetupHeader header;
  DataFileError error = DataFileError::None;
};

// Reads the header from `in` (positioned at the file's start).
HeaderResult readSetupHeader(std::istream& in);
// Opens `path` and reads its header; dataFilePath is set to `path`.
HeaderResult readSetupHeaderFile(const std::string& path);

// Walks both sections: the file count, the file entries, the tree count,
// the tree entries. A count the rest of the file cannot hold, a content
// size beyond the end of the file, or a tree entry whose parent is not an
// earlier folder entry stops the walk with an error.
class SectionReader {
 public:
  // Reads from a stream the caller keeps alive.
  SectionReader(std::istream& in, std::int64_t sectionsOffset);
  // Opens the data file (error() is CannotOpen when it does not open).
  SectionReader(const std::string& path, std::int64_t sectionsOffset);

  DataFileError error() const { return error_; }
  // The number of file entries (0 for a count of 0 or less).
  std::int32_t fileCount() const { return fileCount_; }
  // The next file entry; nothing after the last or on an error.
  std::optional<FileEntry> nextFile();
  // After the last file entry: the number of tree entries.
  std::int32_t treeCount();
  // The next tree entry; nothing after the last or on an error.
  std::optional<TreeEntry> nextTree();
  // The path of tree entry k (from 1) relative to the install folder, as its
  // names from the top down; empty for 0.
  std::vector<std::string> treePath(std::int32_t index) const;
  void close();

 private:
  void start(std::int64_t sectionsOffset);
  std::int32_t boundedCount(std::int64_t minimumEntryBytes);
  std::unique_ptr<std::ifstream> file_;
  std::istream* in_ = nullptr;
  std::optional<FieldReader> reader_;
  DataFileError error_ = DataFileError::None;
  std::int32_t fileCount_ = 0;
  std::int32_t filesRead_ = 0;
  std::optional<std::int32_t> treeCount_;
  std::int32_t treeRead_ = 0;
  std::vector<std::string> treeNames_;
  std::vector<std::int32_t> treeParents_;
  std::vector<std::int32_t> treeKinds_;
};

}  // namespace qb::installer
