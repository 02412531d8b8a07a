// File-type registration: the shared-mime-info package and the desktop
// entry of a type, checked with an XML reader and, where the desktop's own
// tools are installed, with them.
#include "file/file_types.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <filesystem>

#include "platform/files.h"

namespace qb::file {
namespace {

namespace fs = std::filesystem;

// The space in the program path is deliberate: the Exec checks depend on it to show that the path
// is quoted.
const FileTypeDefinition kLabelFiles{
    .extension = "qbx",
    .programPath = "/opt/Quil bar/quilbar",
    .icon = "/opt/Quil bar/ico/newfile.png",
    .className = "quilbar.createfile",
    .description = "quilbar files",
};

// What the XML reader found in a package. An empty string can mean a missing element or an empty
// one.
struct MimePackage {
  std::string type;
  std::string comment;
  std::string glob;
  bool wellFormed = false;
};

// Walks the start elements and checks the namespace of each. A mime-type counts only once
// mime-info has been seen, and a repeated element overwrites the earlier value. The loop also ends
// on a parse error, because atEnd() then turns true, so wellFormed is taken from hasError()
// afterwards.
MimePackage readPackage(const std::string& xml) {
  MimePackage package;
  QXmlStreamReader reader(QString::fromStdString(xml));
  bool inPackage = false;
  while (!reader.atEnd()) {
    reader.readNext();
    if (!reader.isStartElement()) continue;
    EXPECT_EQ(reader.namespaceUri().toString(), "http://www.freedesktop.org/standards/shared-mime-info");
    const QString name = reader.name().toString();
    if (name == "mime-info") {
      inPackage = true;
    } else if (name == "mime-type" && inPackage) {
      package.type = reader.attributes().value("type").toString().toStdString();
    } else if (name == "comment") {
      package.comment = reader.readElementText().toStdString();
    } else if (name == "glob") {
      package.glob = reader.attributes().value("pattern").toString().toStdString();
    }
  }
  package.wellFormed = !reader.hasError();
  return package;
}

// Returns the value of a key in a desktop entry, or an empty string if the key is absent. The
// newline in the search keeps "Name" from matching the tail of a longer key, and means that a key
// on the very first line is not found. The 2 added to the key's length skips that newline and the
// equals sign. A last line without a newline is returned whole, since substr clamps the count.
std::string lineOf(const std::string& entry, const std::string& key) {
  const std::size_t at = entry.find("\n" + key + "=");
  if (at == std::string::npos) return {};
  const std::size_t start = at + key.size() + 2;
  return entry.substr(start, entry.find('\n', start) - start);
}

// Gives each test a folder named after it. SetUp removes leftovers but does not create the folder,
// so registering has to create it and a test can tell from its absence that nothing was written.
class FileTypeFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(::testing::TempDir()) /
              ("file_types_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST(FileTypes, PackageNamesTheTypeWithItsGlobAndComment) {
  FileTypeDefinition type = kLabelFiles;
  // These characters need escaping in XML. The reader decodes them again, so the comment equals
  // the raw description only if the package escaped them.
  type.description = "Quilbar <labels> & \"templates\"";
  const MimePackage package = readPackage(mimePackageXml(type));
  EXPECT_TRUE(package.wellFormed);
  EXPECT_EQ(package.type, "application/x-quilbar-createfile");
  EXPECT_EQ(package.comment, type.description);
  EXPECT_EQ(package.glob, "*.qbx");

  // The extension may come with its dot; the glob still has just one.
  type.extension = ".qbx";
  EXPECT_EQ(readPackage(mimePackageXml(type)).glob, "*.qbx");
  type.description.clear();
  EXPECT_EQ(readPackage(mimePackageXml(type)).comment, "");
  EXPECT_EQ(mimeTypeOfClass("Quilbar Print/files"), "application/x-quilbar-print-files");
}

TEST(FileTypes, EntryOpensTheFileWithTheProgramAsOneArgument) {
  const std::string entry = desktopEntry(kLabelFiles);
  EXPECT_EQ(entry.substr(0, 16), "[Desktop Entry]\n");
  EXPECT_EQ(lineOf(entry, "Exec"), "\"/opt/Quil bar/quilbar\" %f");
  EXPECT_EQ(lineOf(entry, "MimeType"), "application/x-quilbar-createfile;");
  EXPECT_EQ(lineOf(entry, "Icon"), kLabelFiles.icon);
  EXPECT_EQ(lineOf(entry, "Name"), "quilbar files");

  FileTypeDefinition odd = kLabelFiles;
  odd.programPath = "/opt/a\"b$c`d\\e%f";
  // Two layers of escaping add up here. Quoting the argument puts a backslash before the quote,
  // dollar, backtick and backslash, then the entry's string rules double every backslash. A quote
  // in the path so ends up behind two backslashes, and one backslash becomes four. The percent
  // sign is doubled so that it is not read as a field code like the closing %f.
  EXPECT_EQ(lineOf(desktopEntry(odd), "Exec"), "\"/opt/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e%%f\" %f");
  odd.description.clear();
  // Without a description the entry shows the class name, whereas the package comment stays empty.
  EXPECT_EQ(lineOf(desktopEntry(odd), "Name"), "quilbar.createfile");
}

TEST_F(FileTypeFolder, RegisteringWritesThePackageAndTheEntry) {
  const FileTypeDefinition types[] = {
      kLabelFiles,
      {"qpx", "/opt/quilbar/Quilbar_com", "/opt/quilbar/ico/print.png", "quilbar.fprintfile",
       "quilbar Print files"},
      {".xdb", "/opt/quilbar/quilbar", "/opt/quilbar/ico/xdb.png", "quilbar.datafile", "quilbar Data files"},
  };
  for (const FileTypeDefinition& type : types) EXPECT_TRUE(registerFileType(type, folder_));
  // File names come from the class name with its dot turned into a hyphen: quilbar.datafile gives
  // quilbar-datafile.xml.
  const auto package = platform::readWholeFile(folder_ / "mime/packages/quilbar-datafile.xml");
  ASSERT_TRUE(package);
  EXPECT_EQ(readPackage(*package).glob, "*.xdb");
  const auto entry = platform::readWholeFile(folder_ / "applications/quilbar-fprintfile.desktop");
  ASSERT_TRUE(entry);
  EXPECT_EQ(lineOf(*entry, "Exec"), "\"/opt/quilbar/Quilbar_com\" %f");

  const QString xmllint = QStandardPaths::findExecutable("xmllint");
  if (!xmllint.isEmpty()) {
    const QString path = QString::fromStdString((folder_ / "mime/packages/quilbar-createfile.xml").string());
    EXPECT_EQ(QProcess::execute(xmllint, {"--noout", path}), 0);
  }
  // The desktop's own tool compiles the packages into per-type files.
  const QString update = QStandardPaths::findExecutable("update-mime-database");
  // The tool takes the mime folder, the parent of packages, and writes one file per type under
  // application. Where it is not installed this step is skipped.
  if (!update.isEmpty()) {
    ASSERT_EQ(QProcess::execute(update, {QString::fromStdString((folder_ / "mime").string())}), 0);
    EXPECT_TRUE(fs::exists(folder_ / "mime/application/x-quilbar-createfile.xml"));
    EXPECT_TRUE(fs::exists(folder_ / "mime/application/x-quilbar-datafile.xml"));
  }
}

TEST_F(FileTypeFolder, AnIncompleteTypeWritesNothing) {
  // Each round starts from a fresh copy, so exactly one required field is empty at a time.
  for (auto clear : {&FileTypeDefinition::extension, &FileTypeDefinition::programPath,
                     &FileTypeDefinition::icon, &FileTypeDefinition::className}) {
    FileTypeDefinition type = kLabelFiles;
    type.*clear = "";
    EXPECT_FALSE(registerFileType(type, folder_));
  }
  // This has to come before the successful registration below, which creates the folder.
  EXPECT_FALSE(fs::exists(folder_));
  FileTypeDefinition noDescription = kLabelFiles;
  noDescription.description.clear();
  EXPECT_TRUE(registerFileType(noDescription, folder_));
}

}  // namespace
}  // namespace qb::file
