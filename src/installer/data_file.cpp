#include "installer/data_file.h"

#include <cstring>

namespace qb::installer {

namespace {

// The GBK full-width blank.
constexpr char kWideBlank[] = "\xA1\xA1";

// Smallest byte counts of one entry of each section: a file entry holds its
// kind, name length, info length and size; a tree entry its parent, kind and
// name length. A count the rest of the file cannot hold is a damaged file.
constexpr std::int64_t kMinFileEntryBytes = 16;
constexpr std::int64_t kMinTreeEntryBytes = 12;

std::int32_t fromLittleEndian(const unsigned char* b) {
  std::uint32_t v =
      std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
  return static_cast<std::int32_t>(v);
}

}  // namespace

FieldReader::FieldReader(std::istream& in) : in_(in) {
  in_.clear();
  auto here = in_.tellg();
  in_.seekg(0, std::ios::end);
  size_ = in_.good() ? static_cast<std::int64_t>(in_.tellg()) : 0;
  in_.seekg(here);
  if (!in_) in_.clear();
}

std::int64_t FieldReader::position() {
  auto p = in_.tellg();
  return p < 0 ? size_ : static_cast<std::int64_t>(p);
}

std::int64_t FieldReader::remaining() {
  std::int64_t left = size_ - position();
  return left > 0 ? left : 0;
}

bool FieldReader::seek(std::int64_t offset) {
  if (offset < 0 || offset > size_) return false;
  in_.clear();
  in_.seekg(offset);
  return bool(in_);
}

bool FieldReader::readRaw(char* out, std::int64_t n) {
  if (n < 0 || n > remaining()) return false;
  if (n == 0) return true;
  std::int64_t start = position();
  if (!in_.read(out, n)) {
    seek(start);
    return false;
  }
  return true;
}

bool FieldReader::readInt(std::int32_t& value) {
  unsigned char bytes[4];
  if (!readRaw(reinterpret_cast<char*>(bytes), 4)) return false;
  value = fromLittleEndian(bytes);
  return true;
}

bool FieldReader::readLogical(bool& value) {
  std::int32_t v = 0;
  if (!readInt(v)) return false;
  value = v != 0;
  return true;
}

bool FieldReader::readColour(std::uint32_t& value) {
  std::int32_t v = 0;
  if (!readInt(v)) return false;
  value = static_cast<std::uint32_t>(v);
  return true;
}

bool FieldReader::readBlock(std::string& bytes) {
  std::int64_t start = position();
  std::int32_t n = 0;
  if (!readInt(n)) return false;
  if (n < 0 || n > remaining()) {
    seek(start);
    return false;
  }
  std::string block(static_cast<std::size_t>(n), '\0');
  if (!readRaw(block.data(), n)) {
    seek(start);
    return false;
  }
  bytes = std::move(block);
  return true;
}

bool FieldReader::readText(std::string& text) {
  std::string block;
  if (!readBlock(block)) return false;
  text = textBeforeZero(std::move(block));
  return true;
}

bool FieldReader::readZeroTerminated(std::string& text) {
  if (remaining() == 0) return false;
  std::string bytes;
  char c = 0;
  while (remaining() > 0 && readRaw(&c, 1) && c != '\0') bytes.push_back(c);
  text = std::move(bytes);
  return true;
}

std::string FieldReader::readCount(std::int32_t n) {
  if (n <= 0) return {};
  std::int64_t take = std::min<std::int64_t>(n, remaining());
  std::string bytes(static_cast<std::size_t>(take), '\0');
  if (!readRaw(bytes.data(), take)) return {};
  return bytes;
}

std::string textBeforeZero(std::string bytes) {
  auto zero = bytes.find('\0');
  if (zero != std::string::npos) bytes.resize(zero);
  return bytes;
}

std::string trimBlanks(std::string text) {
  for (;;) {
    if (!text.empty() && text.front() == ' ') {
      text.erase(0, 1);
    } else if (text.compare(0, 2, kWideBlank) == 0) {
      text.erase(0, 2);
    } else {
      break;
    }
  }
  for (;;) {
    if (!text.empty() && text.back() == ' ') {
      text.pop_back();
    } else if (text.size() >= 2 && text.compare(text.size() - 2, 2, kWideBlank) == 0) {
      text.resize(text.size() - 2);
    } else {
      break;
    }
  }
  return text;
}

namespace {

void readLook(FieldReader& r, SetupHeader& h) {
  r.readText(h.productTitle);
  h.productTitle = trimBlanks(h.productTitle);
  r.readText(h.readmeText);
  r.readText(h.licenceText);
  r.readLogical(h.gradientOn);
  r.readInt(h.gradientMode);
  for (auto& colour : h.gradientColours) r.readColour(colour);
  r.readLogical(h.backPictureOn);
  r.readBlock(h.backPicture);
  r.readLogical(h.backColourOn);
  r.readColour(h.backColour);
  r.readLogical(h.titleCaptionOn);
  r.readBlock(h.bannerPicture);
  r.readInt(h.bannerPosition);
  r.readLogical(h.wizardOnly);
  r.readBlock(h.wizardPicture);
  r.readBlock(h.pageHeaderPicture);
  r.readInt(h.styleOn);
  r.readInt(h.styleScheme);
}

// False when the count promises more rows than the file has bytes.
bool readShortcutRows(FieldReader& r, SetupHeader& h) {
  if (h.formatVersion >= kGroupLinkVersion) r.readInt(h.groupProgramLink);
  std::int32_t count = 0;
  r.readInt(count);
  if (count <= 0) return true;
  if (count > r.remaining()) return false;
  h.shortcuts.assign(static_cast<std::size_t>(count), ShortcutEntry{});
  for (auto& row : h.shortcuts) {
    r.readZeroTerminated(row.linkName);
    r.readZeroTerminated(row.linkTarget);
    r.readInt(row.isShortcut);
  }
  return true;
}

void readOptions(FieldReader& r, SetupHeader& h) {
  r.readText(h.defaultFolder);
  h.defaultFolder = trimBlanks(h.defaultFolder);
  r.readLogical(h.underProgramFiles);
  r.readInt(h.registerUninstall);
  r.readInt(h.createProgramGroup);
  r.readInt(h.createDesktopLink);
  r.readLogical(h.offerRunAfterExit);
}

}  // namespace

HeaderResult readSetupHeader(std::istream& in) {
  HeaderResult result;
  FieldReader r(in);
  std::int32_t signature = 0;
  std::int32_t version = 0;
  if (r.remaining() < 8 || !r.readInt(signature) || !r.readInt(version) || signature != kSetupSignature ||
      version > kNewestFormatVersion) {
    result.error = DataFileError::NotADataFile;
    return result;
  }
  SetupHeader& h = result.header;
  h.formatVersion = version;
  readLook(r, h);
  if (version >= kShortcutRowsVersion && !readShortcutRows(r, h)) {
    result.error = DataFileError::Damaged;
    return result;
  }
  readOptions(r, h);
  h.sectionsOffset = r.position();
  return result;
}

HeaderResult readSetupHeaderFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    HeaderResult result;
    result.error = DataFileError::CannotOpen;
    return result;
  }
  HeaderResult result = readSetupHeader(in);
  result.header.dataFilePath = path;
  return result;
}

SectionReader::SectionReader(std::istream& in, std::int64_t sectionsOffset) : in_(&in) {
  start(sectionsOffset);
}

SectionReader::SectionReader(const std::string& path, std::int64_t sectionsOffset)
    : file_(std::make_unique<std::ifstream>(path, std::ios::binary)) {
  if (!*file_) {
    error_ = DataFileError::CannotOpen;
    return;
  }
  in_ = file_.get();
  start(sectionsOffset);
}

void SectionReader::start(std::int64_t sectionsOffset) {
  reader_.emplace(*in_);
  if (!reader_->seek(sectionsOffset)) return;  // nothing left: both sections empty
  fileCount_ = boundedCount(kMinFileEntryBytes);
}

std::int32_t SectionReader::boundedCount(std::int64_t minimumEntryBytes) {
  std::int32_t count = 0;
  if (!reader_->readInt(count) || count <= 0) return 0;
  if (count > reader_->remaining() / minimumEntryBytes) {
    error_ = DataFileError::Damaged;
    return 0;
  }
  return count;
}

std::optional<FileEntry> SectionReader::nextFile() {
  if (error_ != DataFileError::None || !reader_ || filesRead_ >= fileCount_) return std::nullopt;
  FieldReader& r = *reader_;
  FileEntry entry;
  std::int32_t nameLength = 0;
  std::int32_t infoLength = 0;
  bool whole = r.readInt(entry.kind) && r.readInt(nameLength) && nameLength <= r.remaining();
  if (whole) entry.name = textBeforeZero(r.readCount(nameLength));
  whole = whole && r.readInt(infoLength) && infoLength <= r.remaining();
  if (whole) entry.info = textBeforeZero(r.readCount(infoLength));
  whole = whole && r.readInt(entry.size) && entry.size <= r.remaining();
  if (!whole) {
    error_ = DataFileError::Damaged;
    return std::nullopt;
  }
  if (entry.size >= 0) entry.content = r.readCount(entry.size);
  ++filesRead_;
  return entry;
}

std::int32_t SectionReader::treeCount() {
  if (treeCount_) return *treeCount_;
  // Entries not taken yet are passed over, so that the tree count is read
  // where it stands.
  while (nextFile()) {
  }
  treeCount_ = 0;
  if (error_ == DataFileError::None && reader_) treeCount_ = boundedCount(kMinTreeEntryBytes);
  return *treeCount_;
}

std::optional<TreeEntry> SectionReader::nextTree() {
  if (treeRead_ >= treeCount() || error_ != DataFileError::None) return std::nullopt;
  FieldReader& r = *reader_;
  TreeEntry entry;
  if (!r.readInt(entry.parentIndex) || !r.readInt(entry.kind) || !r.readText(entry.name) ||
      (entry.kind != kTreeFolderKind && !r.readBlock(entry.content))) {
    error_ = DataFileError::Damaged;
    return std::nullopt;
  }
  // The parent must be an earlier folder entry: no entry can then lie in
  // itself or in a later one, and the walk up to the top always ends.
  std::int32_t parent = entry.parentIndex;
  if (parent < 0 || parent > treeRead_ ||
      (parent > 0 && treeKinds_[static_cast<std::size_t>(parent - 1)] != kTreeFolderKind)) {
    error_ = DataFileError::BadParent;
    return std::nullopt;
  }
  treeNames_.push_back(entry.name);
  treeParents_.push_back(parent);
  treeKinds_.push_back(entry.kind);
  ++treeRead_;
  return entry;
}

std::vector<std::string> SectionReader::treePath(std::int32_t index) const {
  std::vector<std::string> names;
  while (index > 0 && index <= static_cast<std::int32_t>(treeNames_.size())) {
    names.insert(names.begin(), treeNames_[static_cast<std::size_t>(index - 1)]);
    index = treeParents_[static_cast<std::size_t>(index - 1)];
  }
  return names;
}

void SectionReader::close() {
  if (file_) file_->close();
  reader_.reset();
}

}  // namespace qb::installer
