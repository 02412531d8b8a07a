#include "installer/desktop_entries.h"

#include <sys/stat.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <system_error>

#include "platform/files.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace qb::installer {

const char* const kUninstallRowName = "\x20\xD0\xB6\xD4\xD8\xCE\xC4\xBC\xFE\x20";  // " 卸载文件 "

namespace {

constexpr const char* kIconName = "quilbar";
constexpr const char* kMimePackageFile = "quilbar.xml";
constexpr const char* kShortcutPrefix = "quilbar-shortcut-";
constexpr const char* kDesktopSuffix = ".desktop";
// The fonts' own folder in the user's or the system's fonts.
constexpr const char* kFontFolder = "quilbar";

fs::path iconFolder(const DesktopPlaces& places, const char* context) {
  return places.icons / "scalable" / context;
}

bool isFontFile(const fs::path& file) {
  const std::string ext = file.extension().string();
  return ext == ".ttf" || ext == ".otf" || ext == ".TTF";
}
// The icons the data file ships, in the install folder.
constexpr const char* kShippedIconFolder = "ico";
constexpr const char* kShippedFontFolder = "fonts";
constexpr const char* kDesignerComment = "设计并打印条码标签";
constexpr const char* kQuickPrintCaption = "Quilbar 快捷打印";
constexpr int kHelperTimeoutMs = 30000;

// Writes files and the folders they need, noting both for the uninstaller.
class Writer {
 public:
  bool folder(const fs::path& dir) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    if (!dir.has_parent_path() || dir.parent_path() == dir || !folder(dir.parent_path())) return false;
    if (!fs::create_directory(dir, ec)) return fs::is_directory(dir, ec);
    madeFolders_.insert(madeFolders_.begin(), dir);
    return true;
  }
  bool file(const fs::path& path, const std::string& bytes, bool executable = false) {
    if (!folder(path.parent_path()) || !platform::writeWholeFile(path, bytes)) return false;
    if (executable) ::chmod(path.c_str(), 0755);
    files_.push_back(path);
    return true;
  }
  bool copy(const fs::path& from, const fs::path& to) {
    auto bytes = platform::readWholeFile(from);
    return bytes && file(to, *bytes);
  }
  std::vector<fs::path> all() const {
    std::vector<fs::path> out = files_;
    out.insert(out.end(), madeFolders_.begin(), madeFolders_.end());
    return out;
  }

 private:
  std::vector<fs::path> files_;
  std::vector<fs::path> madeFolders_;  // deepest first
};

std::string utf8(const std::string& gbk) { return platform::gbkToUtf8(gbk); }

std::string mimeTypesOpenedByDesigner() {
  std::string list;
  for (const auto& row : fileTypeRows())
    if (row.openedByDesigner) list += std::string(row.mimeType) + ";";
  return list;
}

std::string mimePackage() {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
  for (const auto& row : fileTypeRows()) {
    xml += std::string("  <mime-type type=\"") + row.mimeType + "\">\n";
    xml += std::string("    <comment>") + row.comment + "</comment>\n";
    xml += std::string("    <icon name=\"") + row.iconName + "\"/>\n";
    xml += std::string("    <glob pattern=\"*.") + row.extension + "\"/>\n";
    xml += "  </mime-type>\n";
  }
  return xml + "</mime-info>\n";
}

std::string designerEntry(const DesktopRequest& r) {
  const std::string program = execQuoted(r.mainProgram.string());
  std::string e = "[Desktop Entry]\nType=Application\n";
  e += "Name=" + desktopValue(utf8(r.header->productTitle)) + "\n";
  e += std::string("Comment=") + kDesignerComment + "\n";
  e += "Exec=" + program + " %f\n";
  e += std::string("Icon=") + kIconName + "\n";
  e += "Terminal=false\nCategories=Office;\n";
  e += "MimeType=" + mimeTypesOpenedByDesigner() + "\n";
  e += "Actions=QuickPrint;\n\n";
  e += std::string("[Desktop Action QuickPrint]\nName=") + kQuickPrintCaption + "\n";
  e += "Exec=" + program + " -Print %f\n";
  return e;
}

std::string launcherEntry(const std::string& name, const std::string& exec) {
  return "[Desktop Entry]\nType=Application\nName=" + desktopValue(name) + "\nExec=" + exec +
         std::string("\nIcon=") + kIconName + "\nTerminal=false\nCategories=Office;\n";
}

std::string lastComponent(const std::string& gbkPath) {
  auto slash = gbkPath.find_last_of('\\');
  return slash == std::string::npos ? gbkPath : gbkPath.substr(slash + 1);
}

// The shortcut rows of the data file as menu entries. Folder rows need no
// file: the desktop's menu files entries by their category.
void writeShortcutRows(const DesktopRequest& r, Writer& w, DesktopResult& result) {
  const auto& rows = r.header->shortcuts;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    if (lastComponent(row.linkName) == kUninstallRowName && !isSet(r.header->registerUninstall)) {
      result.uninstallShortcutMade = true;
      continue;
    }
    if (row.isShortcut == 0) continue;
    auto target = safeRelativeName(row.linkTarget);
    if (!target) continue;  // a shortcut may not point out of the install folder
    std::string file = kShortcutPrefix + std::to_string(i + 1) + kDesktopSuffix;
    w.file(r.places.applications / file, launcherEntry(utf8(lastComponent(row.linkName)),
                                                       execQuoted((r.installFolder / *target).string())));
  }
}

void writeIcons(const DesktopRequest& r, Writer& w) {
  const fs::path shipped = r.installFolder / kShippedIconFolder;
  const std::string icon = std::string(kIconName) + ".svg";
  if (fs::exists(shipped / icon)) w.copy(shipped / icon, iconFolder(r.places, "apps") / icon);
  for (const auto& row : fileTypeRows()) {
    fs::path typeIcon = shipped / (std::string(row.extension) + ".svg");
    if (fs::exists(typeIcon))
      w.copy(typeIcon, iconFolder(r.places, "mimetypes") / (std::string(row.iconName) + ".svg"));
  }
}

// Fonts the product ships; one already installed under that name is kept.
bool writeFonts(const DesktopRequest& r, Writer& w) {
  std::error_code ec;
  bool added = false;
  for (const auto& entry : fs::directory_iterator(r.installFolder / kShippedFontFolder, ec)) {
    if (!entry.is_regular_file(ec) || !isFontFile(entry.path())) continue;
    fs::path target = r.places.fonts / kFontFolder / entry.path().filename();
    if (fs::exists(target, ec)) continue;
    added = w.copy(entry.path(), target) || added;
  }
  return added;
}

}  // namespace

const std::vector<FileTypeRow>& fileTypeRows() {
  static const std::vector<FileTypeRow> rows = {
      {"qbx", "application/x-quilbar-label", "quilbar files", "application-x-quilbar-label", true},
      {"qpx", "application/x-quilbar-print", "quilbar Print files", "application-x-quilbar-print", false},
      {"xdb", "application/x-quilbar-batch", "quilbar Data files", "application-x-quilbar-batch", true},
  };
  return rows;
}

std::string desktopValue(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20) continue;
    if (c == '\\')
      out += "\\\\";
    else
      out += c;
  }
  return out;
}

std::string execQuoted(const std::string& path) {
  // Inside a quoted argument ", `, $ and \ are escaped with a backslash; the
  // entry's string rules then double every backslash, and a field code
  // character is doubled.
  std::string quoted = "\"";
  for (char c : path) {
    if (static_cast<unsigned char>(c) < 0x20) continue;
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  std::string out;
  for (char c : quoted) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '%')
      out += "%%";
    else
      out += c;
  }
  return out;
}

bool isDesktopFileOfInstall(const fs::path& path, const DesktopPlaces& places) {
  const fs::path folder = path.parent_path();
  const std::string name = path.filename().string();
  if (folder == places.applications) {
    if (name == kDesignerDesktopFile || name == kUninstallDesktopFile) return true;
    if (!name.starts_with(kShortcutPrefix) || !name.ends_with(kDesktopSuffix)) return false;
    const std::string number =
        name.substr(std::strlen(kShortcutPrefix),
                    name.size() - std::strlen(kShortcutPrefix) - std::strlen(kDesktopSuffix));
    return !number.empty() &&
           std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
  }
  if (folder == places.desktop) return name == kDesignerDesktopFile;
  if (folder == places.mimePackages) return name == kMimePackageFile;
  if (folder == iconFolder(places, "apps")) return name == std::string(kIconName) + ".svg";
  if (folder == iconFolder(places, "mimetypes"))
    return std::any_of(fileTypeRows().begin(), fileTypeRows().end(),
                       [&](const FileTypeRow& row) { return name == std::string(row.iconName) + ".svg"; });
  return folder == places.fonts / kFontFolder && isFontFile(path);
}

DesktopResult writeDesktopEntries(const DesktopRequest& r) {
  DesktopResult result;
  Writer w;
  if (r.programGroup) writeShortcutRows(r, w, result);
  if (!r.mainProgram.empty()) {
    std::string entry = designerEntry(r);
    w.file(r.places.applications / kDesignerDesktopFile, entry);
    std::error_code ec;
    const fs::path link = r.places.desktop / kDesignerDesktopFile;
    if (r.desktopLink && fs::is_directory(r.places.desktop, ec) && w.file(link, entry, true))
      result.desktopLink = link;
  }
  w.file(r.places.mimePackages / kMimePackageFile, mimePackage());
  writeIcons(r, w);
  result.fontAdded = writeFonts(r, w);
  if (r.uninstallEntry || result.uninstallShortcutMade) {
    fs::path entry = r.places.applications / kUninstallDesktopFile;
    std::string exec = execQuoted((r.installFolder / kUninstallerName).string()) + " --uninstall " +
                       execQuoted(r.installFolder.string());
    if (w.file(entry, launcherEntry("卸载 " + utf8(r.header->productTitle), exec)))
      result.uninstallEntry = entry;
  }
  result.written = w.all();
  return result;
}

namespace {

void runHelper(const QString& program, const QStringList& args) {
  if (QStandardPaths::findExecutable(program).isEmpty()) return;
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p.setStandardOutputFile(QProcess::nullDevice());
  p.start(program, args);
  if (!p.waitForFinished(kHelperTimeoutMs)) p.kill(), p.waitForFinished();
}

QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

void refreshDesktopCaches(const DesktopPlaces& places, bool setDefaults, bool fontsChanged) {
  std::error_code ec;
  if (fs::is_directory(places.mimeDatabase, ec)) runHelper("update-mime-database", {q(places.mimeDatabase)});
  if (fs::is_directory(places.applications, ec))
    runHelper("update-desktop-database", {q(places.applications)});
  if (setDefaults && fs::exists(places.applications / kDesignerDesktopFile, ec)) {
    for (const auto& row : fileTypeRows())
      if (row.openedByDesigner) runHelper("xdg-mime", {"default", kDesignerDesktopFile, row.mimeType});
  }
  if (fontsChanged) runHelper("fc-cache", {q(places.fonts)});
}

}  // namespace qb::installer
