/*
 * Ties a file extension to a program on freedesktop desktops by writing a MIME package and a
 * desktop entry below a data folder. registerFileType checks the definition, has both texts built
 * and stores them. The type name in both texts and both file names come from mimeTypeOfClass,
 * which is what links the two files.
 */
#include "file/file_types.h"

#include <QString>
#include <QXmlStreamWriter>
#include <system_error>

#include "platform/ascii_chars.h"
#include "platform/files.h"
#include "platform/gbk_chars.h"

namespace qb::file {

namespace {

constexpr const char* kMimeNamespace = "http://www.freedesktop.org/standards/shared-mime-info";

// Both "abc" and ".abc" give ".abc".
std::string withDot(const std::string& extension) {
  return !extension.empty() && extension.front() == '.' ? extension : "." + extension;
}

QString qt(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A desktop-file string value: backslashes, line breaks and tabs escaped.
std::string keyFileValue(const std::string& text) {
  // A raw line break would end the value and let the rest pass for another key. Bytes of
  // multi-byte UTF-8 characters match none of the tests and go through unchanged.
  std::string out;
  for (const char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      out += c;
    }
  }
  return out;
}

// One argument of an Exec line: in double quotes, with the characters that
// keep a meaning inside them escaped, and "%" doubled so that the path
// holds no field code.
std::string execArgument(const std::string& path) {
  // For example, a$b% becomes "a\$b%%", quotes included.
  std::string out = "\"";
  for (const char c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
    out += c;
    if (c == '%') out += '%';
  }
  return out + "\"";
}

// The description may be missing: desktopEntry then shows the class name, and the XML leaves out
// its comment element.
bool complete(const FileTypeDefinition& type) {
  return !type.extension.empty() && !type.programPath.empty() && !type.icon.empty() &&
         !type.className.empty();
}

bool writeInto(const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
  std::error_code error;
  // A folder that already exists is no error, so registering again works.
  std::filesystem::create_directories(folder, error);
  return !error && platform::writeWholeFile(folder / name, bytes);
}

}  // namespace

// "My.Doc 1" becomes "application/x-my-doc-1". Names that differ only in case or in replaced
// characters get the same type, and so the same file names.
std::string mimeTypeOfClass(const std::string& className) {
  std::string subtype;
  for (const char c : className) {
    const bool kept = platform::isAsciiAlnum(c) || c == '+' || c == '-';
    subtype += kept ? c : '-';
  }
  return "application/x-" + platform::toLowerAscii(subtype);
}

std::string mimePackageXml(const FileTypeDefinition& type) {
  QString text;
  QXmlStreamWriter xml(&text);
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  // Declared before the root element is opened, so that the elements carry no prefix.
  xml.writeDefaultNamespace(kMimeNamespace);
  xml.writeStartElement(kMimeNamespace, "mime-info");
  xml.writeStartElement(kMimeNamespace, "mime-type");
  xml.writeAttribute("type", qt(mimeTypeOfClass(type.className)));
  if (!type.description.empty()) xml.writeTextElement(kMimeNamespace, "comment", qt(type.description));
  xml.writeEmptyElement(kMimeNamespace, "glob");
  // The attribute still belongs to the empty glob element, as long as nothing else is written in
  // between.
  xml.writeAttribute("pattern", qt("*" + withDot(type.extension)));
  xml.writeEndElement();
  xml.writeEndElement();
  xml.writeEndDocument();
  return text.toStdString();
}

std::string desktopEntry(const FileTypeDefinition& type) {
  const std::string name = type.description.empty() ? type.className : type.description;
  std::string entry = "[Desktop Entry]\n";
  entry += "Type=Application\n";
  entry += "Name=" + keyFileValue(name) + "\n";
  // Two layers of escaping apply, the argument's first and the value's second, so the \$ of a
  // quoted path is stored as \\$. The field code is added afterwards, as execArgument would double
  // its percent sign.
  entry += "Exec=" + keyFileValue(execArgument(type.programPath)) + " %f\n";
  entry += "Icon=" + keyFileValue(type.icon) + "\n";
  entry += "MimeType=" + mimeTypeOfClass(type.className) + ";\n";
  entry += "Terminal=false\n";
  // The entry opens files; it is not a menu item of its own.
  entry += "NoDisplay=true\n";
  return entry;
}

bool registerFileType(const FileTypeDefinition& type, const std::filesystem::path& dataFolder) {
  if (!complete(type)) return false;
  // Without the prefix the name has no slash and can serve as a file name.
  const std::string base = mimeTypeOfClass(type.className).substr(std::string("application/x-").size());
  // Both results are taken before they are combined, so a failed package does not keep the entry
  // from being written.
  const bool package = writeInto(dataFolder / "mime" / "packages", base + ".xml", mimePackageXml(type));
  const bool entry = writeInto(dataFolder / "applications", base + ".desktop", desktopEntry(type));
  return package && entry;
}

}  // namespace qb::file
