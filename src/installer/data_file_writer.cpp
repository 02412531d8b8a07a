#include "installer/data_file_writer.h"

#include "platform/files.h"

namespace qb::installer {

std::string DataFileWriter::intBytes(std::int32_t value) {
  auto v = static_cast<std::uint32_t>(value);
  std::string out(4, '\0');
  for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}

std::string DataFileWriter::blockBytes(const std::string& bytes) {
  return intBytes(static_cast<std::int32_t>(bytes.size())) + bytes;
}

DataFileWriter::DataFileWriter(const SetupHeader& h) {
  putInt(kSetupSignature);
  putInt(h.formatVersion);
  putBlock(h.productTitle);
  putBlock(h.readmeText);
  putBlock(h.licenceText);
  putInt(h.gradientOn ? 1 : 0);
  putInt(h.gradientMode);
  for (auto colour : h.gradientColours) putInt(static_cast<std::int32_t>(colour));
  putInt(h.backPictureOn ? 1 : 0);
  putBlock(h.backPicture);
  putInt(h.backColourOn ? 1 : 0);
  putInt(static_cast<std::int32_t>(h.backColour));
  putInt(h.titleCaptionOn ? 1 : 0);
  putBlock(h.bannerPicture);
  putInt(h.bannerPosition);
  putInt(h.wizardOnly ? 1 : 0);
  putBlock(h.wizardPicture);
  putBlock(h.pageHeaderPicture);
  putInt(h.styleOn);
  putInt(h.styleScheme);
  if (h.formatVersion >= kGroupLinkVersion) putInt(h.groupProgramLink);
  if (h.formatVersion >= kShortcutRowsVersion) {
    putInt(static_cast<std::int32_t>(h.shortcuts.size()));
    for (const auto& row : h.shortcuts) {
      bytes_ += row.linkName;
      bytes_ += '\0';
      bytes_ += row.linkTarget;
      bytes_ += '\0';
      putInt(row.isShortcut);
    }
  }
  putBlock(h.defaultFolder);
  putInt(h.underProgramFiles ? 1 : 0);
  putInt(h.registerUninstall);
  putInt(h.createProgramGroup);
  putInt(h.createDesktopLink);
  putInt(h.offerRunAfterExit ? 1 : 0);
}

void DataFileWriter::beginFiles(std::int32_t count) { putInt(count); }

void DataFileWriter::addFile(const FileEntry& e) {
  putInt(e.kind);
  putBlock(e.name);
  putBlock(e.info);
  putInt(e.size);
  if (e.size >= 0) bytes_ += e.content;
}

void DataFileWriter::beginTree(std::int32_t count) { putInt(count); }

void DataFileWriter::addTree(const TreeEntry& e) {
  putInt(e.parentIndex);
  putInt(e.kind);
  putBlock(e.name);
  if (e.kind != kTreeFolderKind) putBlock(e.content);
}

bool DataFileWriter::writeTo(const std::string& path) const { return platform::writeWholeFile(path, bytes_); }

}  // namespace qb::installer
