/*
 * Installs the product into a folder and takes everything back when a step fails or the user
 * quits. runInstall cleans the folder text and hands it to one InstallRun, which makes the folder,
 * writes the file list and then the folder tree from one shared SectionReader, and finishes with
 * the desktop entries, the uninstaller and its list. Steps report trouble by throwing Failure,
 * which run() turns into the outcome. Along the way they record what they made and which older
 * files they moved aside; undo() depends on both records, so a new step that writes files must
 * keep them up to date.
 */
#include "installer/install_step.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <vector>

#include "installer/default_applications.h"
#include "installer/desktop_entries.h"
#include "installer/uninstall.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace qb::installer {

namespace {

constexpr mode_t kFileMode = 0644;
constexpr mode_t kProgramMode = 0755;
constexpr int kSectionShare = 50;  // each section fills half of the bar

std::string quotedMessage(const char* before, const fs::path& path, const char* after) {
  return std::string(before) + path.string() + after;
}

std::string createMessage(const fs::path& p) { return quotedMessage("创建文件“", p, "”失败!"); }
std::string writeMessage(const fs::path& p) { return quotedMessage("写出文件“", p, "”失败!"); }
std::string copyMessage(const fs::path& p) { return quotedMessage("复制文件“", p, "”失败!"); }
std::string folderMessage(const fs::path& p) { return quotedMessage("创建目录“", p, "”失败!"); }
std::string unsafeNameMessage(const std::string& gbkName) {
  return "数据文件中的名称“" + platform::gbkToUtf8(gbkName) + "”不在安装目录之内!";
}

struct Failure {
  std::string message;
};

// One run of the step: what it made, so that a failure or a quit can take
// it back, and the lists the uninstaller works from.
class InstallRun {
 public:
  // Keeps references, so the header, options and hooks must outlive the object. The records are
  // not cleared between runs: use one object for one run.
  InstallRun(const SetupHeader& header, const InstallOptions& options, const InstallHooks& hooks)
      : header_(header), options_(options), hooks_(hooks) {}

  InstallOutcome run(const fs::path& folder);

 private:
  void makeInstallFolder();
  void writeFileList(SectionReader& sections);
  void writeTree(SectionReader& sections);
  void writeOneFile(const fs::path& path, const std::string& bytes, mode_t mode);
  void setAside(const fs::path& path);
  void dropSetAside();
  void copyFromSource(const fs::path& relative, const fs::path& target);
  void finishDesktopAndLists();
  void writeUninstallList(const DesktopResult& desktop, bool uninstallerCopied);
  bool pause();
  void report(const fs::path& path, int percent);
  void undo();

  const SetupHeader& header_;
  const InstallOptions& options_;
  const InstallHooks& hooks_;
  InstallOutcome outcome_;
  fs::path folder_;
  std::vector<fs::path> made_;            // in the order they were made
  std::vector<fs::path> createdFolders_;  // of the install path, deepest first
  // Feeds the uninstall list only, and is filled before the write is tried; undo() goes by made_
  // instead.
  std::vector<fs::path> installedFiles_;
  std::vector<fs::path> treeFolders_;
  // Files of an earlier install this run writes over, each moved beside
  // itself under another name: put back when the run fails, else removed.
  std::vector<std::pair<fs::path, fs::path>> setAside_;
  bool quit_ = false;
};

// Asked before each entry of both sections; without a hook the answer is to go on. The writers
// simply return after a quit, so run() has to look at quit_ to tell that from a finished section.
// The desktop step does not ask, so a quit is no longer possible there.
bool InstallRun::pause() {
  if (!hooks_.keepGoing || hooks_.keepGoing()) return true;
  quit_ = true;
  return false;
}

void InstallRun::report(const fs::path& path, int percent) {
  if (hooks_.progress) hooks_.progress(path.string(), percent);
}

void InstallRun::makeInstallFolder() {
  fs::path prefix;
  for (const auto& part : folder_) {
    prefix /= part;
    std::error_code ec;
    // Folders already there are not recorded, so neither undo() nor createdFolders_ claims them.
    // If only /home/u exists, installing into /home/u/opt/App records opt then App in made_, and
    // App then opt in createdFolders_.
    if (prefix == prefix.root_path() || fs::is_directory(prefix, ec)) continue;
    if (!fs::create_directory(prefix, ec)) throw Failure{folderMessage(prefix)};
    createdFolders_.insert(createdFolders_.begin(), prefix);
    made_.push_back(prefix);
  }
  std::error_code ec;
  if (!fs::is_directory(folder_, ec)) throw Failure{folderMessage(folder_)};
}

// An existing file is moved aside rather than written over: a failed run
// puts it back as it was, and a program still running from it (an earlier
// uninstaller) keeps its file.
void InstallRun::setAside(const fs::path& path) {
  std::error_code ec;
  const fs::file_type type = fs::symlink_status(path, ec).type();
  if (type == fs::file_type::not_found) return;
  // A link planted at the target is refused, never written through or moved.
  if (type != fs::file_type::regular) throw Failure{createMessage(path)};
  for (int n = 1;; ++n) {
    fs::path aside = path;
    aside += ".setup-old-" + std::to_string(n);
    // rename() would replace a file of that name, so the first free number is taken:
    // "app.setup-old-1", then "app.setup-old-2". symlink_status makes a dangling link count as
    // taken too.
    if (fs::exists(fs::symlink_status(aside, ec))) continue;
    if (::rename(path.c_str(), aside.c_str()) != 0) throw Failure{createMessage(path)};
    setAside_.emplace_back(path, aside);
    return;
  }
}

// Call only when nothing can fail any more: once the old files are unlinked, undo() has nothing to
// put back.
void InstallRun::dropSetAside() {
  for (const auto& [path, aside] : setAside_) ::unlink(aside.c_str());
  setAside_.clear();
}

void InstallRun::writeOneFile(const fs::path& path, const std::string& bytes, mode_t mode) {
  setAside(path);
  // setAside has just freed the name, so O_EXCL fails if something has appeared there since. The
  // umask may narrow the mode given here, which is why fchmod sets it again after the content.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) throw Failure{createMessage(path)};
  // Recorded before the first byte is written, so that undo() also removes a half-written file.
  made_.push_back(path);
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) {
      ::close(fd);
      throw Failure{writeMessage(path)};
    }
    done += static_cast<std::size_t>(n);
  }
  ::fchmod(fd, mode);
  // Some file systems report a failed write only at close, so its result counts as well.
  if (::close(fd) != 0) throw Failure{writeMessage(path)};
}

void InstallRun::copyFromSource(const fs::path& relative, const fs::path& target) {
  auto bytes = platform::readWholeFile(options_.sourceFolder / relative);
  if (!bytes) throw Failure{copyMessage(target)};
  writeOneFile(target, *bytes, kFileMode);
}

void InstallRun::writeFileList(SectionReader& sections) {
  const std::int32_t count = sections.fileCount();
  for (std::int32_t j = 1; j <= count; ++j) {
    if (!pause()) return;
    auto entry = sections.nextFile();
    if (!entry) throw Failure{dataFileMessage(sections.error())};
    auto relative = safeRelativeName(entry->name);
    // Two different tests: "..\x" fails on its text, while "data\x" fails only when data is a
    // symbolic link on this disk.
    if (!relative || !noLinkBelow(folder_, *relative)) throw Failure{unsafeNameMessage(entry->name)};
    fs::path target = folder_ / *relative;
    installedFiles_.push_back(target);
    // Entry 3 of 4 gives 3 * 50 / 4 = 37. The product is taken in 64 bits so that a large count
    // cannot overflow it.
    report(target, static_cast<int>(std::int64_t{j} * kSectionShare / count));
    const bool program = entry->kind == kMainProgramKind;
    if (program) outcome_.mainProgramPath = target;
    // A negative size means the content is not taken from the entry but read from the source
    // folder, under the same relative name.
    if (entry->size < 0)
      copyFromSource(*relative, target);
    else
      writeOneFile(target, entry->content, program ? kProgramMode : kFileMode);
  }
  // A count below 1 skips the loop, so a read error behind it is noticed only here.
  if (sections.error() != DataFileError::None) throw Failure{dataFileMessage(sections.error())};
}

void InstallRun::writeTree(SectionReader& sections) {
  const std::int32_t count = sections.treeCount();
  if (sections.error() != DataFileError::None) throw Failure{dataFileMessage(sections.error())};
  for (std::int32_t k = 1; k <= count; ++k) {
    if (!pause()) return;
    auto entry = sections.nextTree();
    if (!entry) throw Failure{dataFileMessage(sections.error())};
    auto name = safeComponent(entry->name);
    if (!name) throw Failure{unsafeNameMessage(entry->name)};
    fs::path relative;
    // Dereferenced without a test, so each ancestor's name has to be a safe component already; the
    // check above covers only the entry's own name.
    for (const auto& part : sections.treePath(entry->parentIndex)) relative /= *safeComponent(part);
    relative /= *name;
    if (!noLinkBelow(folder_, relative)) throw Failure{unsafeNameMessage(entry->name)};
    fs::path path = folder_ / relative;
    // The tree fills the second half of the bar: entry 3 of 4 gives 37 + 50 = 87.
    report(path, static_cast<int>(std::int64_t{k} * kSectionShare / count + kSectionShare));
    if (entry->kind != kTreeFolderKind) {
      installedFiles_.push_back(path);
      writeOneFile(path, entry->content, kFileMode);
      continue;
    }
    std::error_code ec;
    // A folder left by an earlier install makes this return false: undo() then leaves it alone,
    // but it still goes on the uninstall list.
    if (fs::create_directory(path, ec)) made_.push_back(path);
    treeFolders_.push_back(path);
  }
}

void InstallRun::finishDesktopAndLists() {
  const bool rows = header_.formatVersion >= kShortcutRowsVersion && !header_.shortcuts.empty();
  DesktopRequest request;
  request.header = &header_;
  request.installFolder = folder_;
  request.mainProgram = outcome_.mainProgramPath;
  request.places = options_.places;
  // Menu entries need both shortcut rows and the flag; the desktop link and the uninstall entry
  // depend on their own flags alone.
  request.programGroup = rows && isSet(header_.createProgramGroup);
  request.desktopLink = isSet(header_.createDesktopLink);
  request.uninstallEntry = isSet(header_.registerUninstall);
  DesktopResult desktop = writeDesktopEntries(request);
  // Undone last made first: the folders, listed deepest first, were made
  // before the files in them.
  made_.insert(made_.end(), desktop.written.rbegin(), desktop.written.rend());
  outcome_.fontAdded = desktop.fontAdded;

  // Can be decided only after writeDesktopEntries, which reports whether a shortcut to the
  // uninstaller was made.
  const bool uninstaller = desktop.uninstallShortcutMade || isSet(header_.registerUninstall);
  if (uninstaller) {
    fs::path target = folder_ / kUninstallerName;
    auto bytes = platform::readWholeFile(options_.uninstaller);
    if (!bytes) throw Failure{copyMessage(target)};
    writeOneFile(target, *bytes, kProgramMode);
  }
  writeUninstallList(desktop, uninstaller);
}

void InstallRun::writeUninstallList(const DesktopResult& desktop, bool uninstallerCopied) {
  const fs::path listPath = folder_ / kUninstallListName;
  // What an earlier install into this folder made stays listed, so that an
  // uninstall removes it however many times the product was installed over
  // itself.
  const std::vector<fs::path> earlier = uninstallPaths(folder_);
  // The old list has to be read before setAside moves it away; the defaults found in it are
  // written into the new list further down.
  const platform::ProfileFile list(listPath);
  const AddedDefaults earlierDefaults = readAddedDefaults(list);
  // A list left by an earlier install goes only now, so that a failed run
  // leaves it as it was.
  setAside(listPath);
  if (uninstallerCopied) {
    list.writeString("Info", "title", platform::gbkToUtf8(header_.productTitle));
    list.writeString("Info", "InstallDir", folder_.string());
    if (!desktop.desktopLink.empty()) list.writeString("Info", "LinkFileName", desktop.desktopLink.string());
  }
  int number = 0;
  std::vector<fs::path> listed;
  auto add = [&](const fs::path& path) {
    // The list is in removal order, so a path named twice keeps its first, earlier place and uses
    // up one number.
    if (std::find(listed.begin(), listed.end(), path) != listed.end()) return;
    listed.push_back(path);
    list.writeString("uninstall", std::to_string(++number), path.string());
  };
  for (const auto& p : desktop.written) add(p);
  for (const auto& p : installedFiles_) add(p);
  add(folder_ / kUninstallerName);
  add(listPath);
  // Reversed so that a folder made after its parent is removed before it: "a", "a/b" is listed as
  // "a/b", "a".
  for (auto it = treeFolders_.rbegin(); it != treeFolders_.rend(); ++it) add(*it);
  for (const auto& p : createdFolders_) add(p);
  // An earlier list is only a file on disk, so each path from it must pass mayUninstall before it
  // is carried over.
  for (const auto& p : earlier)
    if (mayUninstall(p, folder_, options_.places)) add(p);
  writeAddedDefaults(list, earlierDefaults);
  // The system's record of the install: the uninstaller's menu entry,
  // when the data file asks for one.
  if (isSet(header_.registerUninstall) && !desktop.uninstallEntry.empty())
    list.writeString("unreg", "1", desktop.uninstallEntry.string());
  made_.push_back(listPath);
}

// New files go first, then the old ones return to their names. A file whose replacement could not
// even be opened is restored too, because setAside records it before the open.
void InstallRun::undo() {
  for (auto it = made_.rbegin(); it != made_.rend(); ++it) {
    std::error_code ec;
    fs::remove(*it, ec);  // a folder only when empty
  }
  // Newest first: if a path was set aside twice in one run, the last rename puts the oldest file
  // back over the newer one.
  for (auto it = setAside_.rbegin(); it != setAside_.rend(); ++it)
    ::rename(it->second.c_str(), it->first.c_str());
  setAside_.clear();
}

// The result field decides what the rest of the outcome means: mainProgramPath may be filled in
// even after a quit or a failure, when the file is gone again.
InstallOutcome InstallRun::run(const fs::path& folder) {
  folder_ = folder;
  outcome_.installFolder = folder;
  try {
    report(folder_, 0);
    makeInstallFolder();
    SectionReader sections(header_.dataFilePath, header_.sectionsOffset);
    if (sections.error() != DataFileError::None) throw Failure{dataFileMessage(sections.error())};
    writeFileList(sections);
    if (!quit_) writeTree(sections);
    sections.close();
    if (quit_) {
      undo();
      outcome_.result = InstallResult::Quit;
      return outcome_;
    }
    finishDesktopAndLists();
    // Comes after the last step that can throw Failure, since until then the old files may be
    // needed again.
    dropSetAside();
    outcome_.result = InstallResult::Done;
  } catch (const Failure& failure) {
    undo();
    outcome_.result = InstallResult::Failed;
    outcome_.message = failure.message;
  }
  return outcome_;
}

}  // namespace

// Only a file that cannot be opened gets its own text. Naming every value instead of using a
// default lets the compiler warn when a new one is added.
std::string dataFileMessage(DataFileError error) {
  switch (error) {
    case DataFileError::CannotOpen:
      return "打开数据文件失败!";
    case DataFileError::None:
    case DataFileError::NotADataFile:
    case DataFileError::Damaged:
    case DataFileError::BadParent:
      break;
  }
  return "读取或解析数据文件失败!";
}

InstallOutcome runInstall(const SetupHeader& header, const std::string& folderText,
                          const InstallOptions& options, const InstallHooks& hooks) {
  std::string text = installFolderFromText(folderText);
  if (text.empty()) {
    InstallOutcome outcome;
    outcome.result = InstallResult::EmptyFolder;
    outcome.message = kEmptyFolderMessage;
    return outcome;
  }
  std::error_code ec;
  fs::path folder = fs::absolute(fs::path(text), ec).lexically_normal();
  // "/opt/App//" loses one separator in installFolderFromText and is still "/opt/App/" after
  // normalising. Its empty last part is dropped here, so that the folder ends in a real name.
  if (!folder.has_filename()) folder = folder.parent_path();
  InstallRun run(header, options, hooks);
  return run.run(folder);
}

}  // namespace qb::installer
