#include "support/pdf_glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <zlib.h>

#include <QFile>
#include <QRegularExpression>
#include <QTransform>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace qb::test {
namespace {

// The objects of the file by number: a dictionary and, for a stream, its
// data inflated.
struct Object {
  std::string dict;
  std::string stream;
};
using Objects = std::map<int, Object>;

std::string inflated(const std::string& data) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return {};
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = uInt(data.size());
  std::string out;
  char buffer[1 << 16];
  int status = Z_OK;
  while (status == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    z.avail_out = sizeof buffer;
    status = inflate(&z, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - z.avail_out);
  }
  inflateEnd(&z);
  return status == Z_STREAM_END ? out : std::string();
}

std::optional<int> integerAfter(const std::string& dict, const std::string& key) {
  const QRegularExpressionMatch m =
      QRegularExpression(QRegularExpression::escape(QString::fromStdString(key)) + "\\s+(-?\\d+)")
          .match(QString::fromLatin1(dict.data(), qsizetype(dict.size())));
  if (!m.hasMatch()) return std::nullopt;
  return m.captured(1).toInt();
}

// The object `key` refers to ("/Key N 0 R").
std::optional<int> referenceOf(const std::string& dict, const std::string& key) {
  const QRegularExpressionMatch m =
      QRegularExpression(QRegularExpression::escape(QString::fromStdString(key)) + "\\s+\\[?\\s*(\\d+) 0 R")
          .match(QString::fromLatin1(dict.data(), qsizetype(dict.size())));
  if (!m.hasMatch()) return std::nullopt;
  return m.captured(1).toInt();
}

// What follows `key` up to the bracket that closes the one after it.
std::string bracketed(const std::string& dict, const std::string& key, char open, char close) {
  size_t at = dict.find(key);
  if (at == std::string::npos || (at = dict.find(open, at)) == std::string::npos) return {};
  int depth = 0;
  for (size_t i = at; i < dict.size(); ++i) {
    depth += dict[i] == open ? 1 : dict[i] == close ? -1 : 0;
    if (depth == 0) return dict.substr(at + 1, i - at - 1);
  }
  return {};
}

Objects objectsOf(const std::string& file) {
  Objects out;
  static const QRegularExpression head("(\\d+) 0 obj\\n");
  const QString text = QString::fromLatin1(file.data(), qsizetype(file.size()));
  for (auto it = head.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const size_t start = size_t(m.capturedEnd());
    const size_t end = file.find("endobj", start);
    if (end == std::string::npos) break;
    Object object;
    const size_t streamAt = file.find(">>\nstream\n", start);
    if (streamAt != std::string::npos && streamAt < end) {
      object.dict = file.substr(start, streamAt + 2 - start);
      const size_t data = streamAt + 10;
      const int length = integerAfter(object.dict, "/Length").value_or(0);
      object.stream = file.substr(data, size_t(length));
      if (object.dict.find("/FlateDecode") != std::string::npos) object.stream = inflated(object.stream);
    } else {
      object.dict = file.substr(start, end - start);
    }
    out[m.captured(1).toInt()] = std::move(object);
  }
  return out;
}

// The "<hex> <hex> ..." groups of the lines between `begin` and `end`.
std::vector<std::vector<uint32_t>> hexLines(const std::string& cmap, const std::string& begin,
                                            const std::string& end) {
  std::vector<std::vector<uint32_t>> out;
  for (size_t at = cmap.find(begin); at != std::string::npos; at = cmap.find(begin, at)) {
    const size_t stop = cmap.find(end, at);
    std::string block = cmap.substr(at + begin.size(), stop - at - begin.size());
    at = stop;
    size_t line = 0;
    while (line < block.size()) {
      size_t next = block.find('\n', line);
      if (next == std::string::npos) next = block.size();
      std::vector<uint32_t> values;
      static const QRegularExpression value("<([0-9A-Fa-f]*)>|(\\d+)");
      for (auto it = value.globalMatch(QString::fromStdString(block.substr(line, next - line)));
           it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        values.push_back(m.captured(1).isNull() ? m.captured(2).toUInt() : m.captured(1).toUInt(nullptr, 16));
        // A ToUnicode target longer than one UTF-16 unit: kept whole below.
        if (!m.captured(1).isNull() && m.captured(1).size() > 4) values.back() = UINT32_MAX;
      }
      if (!values.empty()) out.push_back(values);
      line = next + 1;
    }
  }
  return out;
}

// code -> characters of a ToUnicode map.
std::map<uint32_t, QString> toUnicode(const std::string& cmap) {
  std::map<uint32_t, QString> out;
  static const QRegularExpression pair("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]*)>");
  const size_t begin = cmap.find("beginbfchar");
  for (auto it =
           pair.globalMatch(QString::fromStdString(cmap.substr(begin == std::string::npos ? 0 : begin)));
       it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    QString said;
    const QString hex = m.captured(2);
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
      said += QChar(char16_t(hex.mid(i, 4).toUInt(nullptr, 16)));
    out[m.captured(1).toUInt(nullptr, 16)] = said;
  }
  return out;
}

struct FreeType {
  FT_Library library = nullptr;
  FreeType() { FT_Init_FreeType(&library); }
  ~FreeType() { FT_Done_FreeType(library); }
  FreeType(const FreeType&) = delete;
  FreeType& operator=(const FreeType&) = delete;
};
FT_Library freeType() {
  static FreeType ft;
  return ft.library;
}
struct FaceDeleter {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FacePtr = std::unique_ptr<FT_FaceRec_, FaceDeleter>;

FacePtr memoryFace(const std::string& program) {
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(freeType(), reinterpret_cast<const FT_Byte*>(program.data()),
                         FT_Long(program.size()), 0, &face) != 0)
    return nullptr;
  return FacePtr(face);
}

// A font of the page: how its codes are read and what each shows.
struct PageFont {
  int bytes = 2;
  std::string name, program;
  bool cff = false;
  std::map<uint32_t, uint32_t> selectors;  // code -> glyph number or CID
  std::map<uint32_t, double> widths;       // code -> thousandths of the em
  std::map<uint32_t, QString> said;
};

std::string programOf(const Objects& objects, const std::string& descriptorDict, bool& cff) {
  std::optional<int> file = referenceOf(descriptorDict, "/FontFile2");
  cff = !file;
  if (!file) file = referenceOf(descriptorDict, "/FontFile3");
  return file && objects.count(*file) ? objects.at(*file).stream : std::string();
}

// code -> CID of an encoding CMap's cidrange lines.
void cidRanges(const std::string& cmap, std::map<uint32_t, uint32_t>& out) {
  for (const std::vector<uint32_t>& range : hexLines(cmap, "begincidrange", "endcidrange"))
    if (range.size() == 3)
      for (uint32_t code = range[0]; code <= range[1]; ++code) out[code] = range[2] + (code - range[0]);
}

// The /W array: "first [w w ...]" groups.
void cidWidths(const std::string& w, const std::map<uint32_t, uint32_t>& codeOfCid,
               std::map<uint32_t, double>& out) {
  static const QRegularExpression group("(\\d+)\\s*\\[([^\\]]*)\\]");
  for (auto it = group.globalMatch(QString::fromStdString(w)); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    uint32_t cid = m.captured(1).toUInt();
    for (const QString& width : m.captured(2).split(' ', Qt::SkipEmptyParts)) {
      const auto code = codeOfCid.find(cid++);
      if (code != codeOfCid.end()) out[code->second] = width.toDouble();
    }
  }
}

PageFont compositeFont(const Objects& objects, const Object& type0) {
  PageFont font;
  const Object& cidFont = objects.at(referenceOf(type0.dict, "/DescendantFonts").value_or(0));
  const Object& descriptor = objects.at(referenceOf(cidFont.dict, "/FontDescriptor").value_or(0));
  font.program = programOf(objects, descriptor.dict, font.cff);
  std::map<uint32_t, uint32_t> cidOfCode;
  if (const std::optional<int> cmap = referenceOf(type0.dict, "/Encoding"))
    cidRanges(objects.at(*cmap).stream, cidOfCode);
  font.said = toUnicode(objects.at(referenceOf(type0.dict, "/ToUnicode").value_or(0)).stream);
  for (const auto& [code, said] : font.said)
    if (!cidOfCode.count(code)) cidOfCode[code] = code;  // Identity-H
  std::map<uint32_t, uint32_t> codeOfCid;
  for (const auto& [code, cid] : cidOfCode) codeOfCid[cid] = code;
  cidWidths(bracketed(cidFont.dict, "/W ", '[', ']'), codeOfCid, font.widths);
  const std::optional<int> map = referenceOf(cidFont.dict, "/CIDToGIDMap");
  const std::string gids = map ? objects.at(*map).stream : std::string();
  for (const auto& [code, cid] : cidOfCode)
    font.selectors[code] = font.cff || !map ? cid
                           : 2 * cid + 1 < gids.size()
                               ? uint32_t(uint8_t(gids[2 * cid])) << 8 | uint8_t(gids[2 * cid + 1])
                               : 0;
  return font;
}

PageFont simpleFont(const Objects& objects, const Object& dict) {
  PageFont font;
  font.bytes = 1;
  const Object& descriptor = objects.at(referenceOf(dict.dict, "/FontDescriptor").value_or(0));
  font.program = programOf(objects, descriptor.dict, font.cff);
  font.said = toUnicode(objects.at(referenceOf(dict.dict, "/ToUnicode").value_or(0)).stream);
  const uint32_t first = uint32_t(integerAfter(dict.dict, "/FirstChar").value_or(0));
  uint32_t code = first;
  for (const QString& w :
       QString::fromStdString(bracketed(dict.dict, "/Widths", '[', ']')).split(' ', Qt::SkipEmptyParts))
    font.widths[code++] = w.toDouble();
  // The glyph a reader finds by the name of the code's character, in the
  // subset's own character map.
  const FacePtr face = memoryFace(font.program);
  static const QRegularExpression name("/u(?:ni)?([0-9A-F]{4,6})");
  code = first;
  for (auto it = name.globalMatch(QString::fromStdString(bracketed(dict.dict, "/Differences", '[', ']')));
       it.hasNext(); ++code)
    font.selectors[code] =
        face ? FT_Get_Char_Index(face.get(), it.next().captured(1).toUInt(nullptr, 16)) : 0;
  return font;
}

PageFont pageFont(const Objects& objects, int number) {
  const Object& dict = objects.at(number);
  PageFont font = dict.dict.find("/Type0") != std::string::npos ? compositeFont(objects, dict)
                                                                : simpleFont(objects, dict);
  static const QRegularExpression base("/BaseFont /(?:[A-Z]{6}\\+)?([^\\s/]+)");
  font.name = base.match(QString::fromStdString(dict.dict)).captured(1).toStdString();
  return font;
}

// The content stream's tokens: operands and operators.
struct Token {
  enum Kind : uint8_t { Number, Name, Hex, Open, Close, Operator } kind;
  std::string text;
};

std::vector<Token> tokens(const std::string& s) {
  std::vector<Token> out;
  size_t i = 0;
  const auto delimiter = [](char c) {
    return std::isspace(uint8_t(c)) || std::string_view("[]<>/()").find(c) != std::string_view::npos;
  };
  while (i < s.size()) {
    const char c = s[i];
    if (std::isspace(uint8_t(c))) {
      ++i;
    } else if (c == '[' || c == ']') {
      out.push_back({c == '[' ? Token::Open : Token::Close, {}});
      ++i;
    } else if (c == '<' && i + 1 < s.size() && s[i + 1] != '<') {
      const size_t end = s.find('>', i);
      out.push_back({Token::Hex, s.substr(i + 1, end - i - 1)});
      i = end + 1;
    } else if (c == '<' || c == '>') {
      i += 2;  // a dictionary's brackets
    } else {
      size_t end = i + 1;
      while (end < s.size() && !delimiter(s[end])) ++end;
      const std::string word = s.substr(i, end - i);
      i = end;
      if (word == "ID") {  // an inline image's data up to EI
        i = s.find("\nEI", i);
        i = i == std::string::npos ? s.size() : i + 3;
        continue;
      }
      const bool number = std::isdigit(uint8_t(c)) || c == '-' || c == '.' || c == '+';
      out.push_back({c == '/' ? Token::Name : number ? Token::Number : Token::Operator, word});
    }
  }
  return out;
}

// Reads the content stream, operator by operator.
class ContentReader {
 public:
  ContentReader(const Objects& objects, std::map<std::string, int> fontObjects)
      : objects_(objects), fontObjects_(std::move(fontObjects)) {}

  ShownPage read(const std::string& content) {
    std::vector<Token> operands;
    for (Token& t : tokens(content)) {
      if (t.kind != Token::Operator) {
        operands.push_back(std::move(t));
        continue;
      }
      apply(t.text, operands);
      operands.clear();
    }
    return std::move(page_);
  }

 private:
  static QTransform matrix(const std::vector<Token>& o) {
    if (o.size() < 6) return {};
    const auto v = [&](size_t i) { return std::stod(o[o.size() - 6 + i].text); };
    return QTransform(v(0), v(1), v(2), v(3), v(4), v(5));
  }

  void apply(const std::string& op, const std::vector<Token>& o) {
    if (op == "q") stack_.push_back({ctm_, render_});
    if (op == "Q" && !stack_.empty()) {
      std::tie(ctm_, render_) = stack_.back();
      stack_.pop_back();
    }
    if (op == "Tr" && !o.empty()) render_ = std::stoi(o.back().text);
    if (op == "Do") {
      const QPointF corner = ctm_.map(QPointF(0, 0));
      page_.pictures.push_back({corner, ctm_.map(QPointF(1, 0)) - corner, ctm_.map(QPointF(0, 1)) - corner});
    }
    if (op == "cm") ctm_ = matrix(o) * ctm_;
    if (op == "BT" || op == "Tm") {
      tm_ = op == "Tm" ? matrix(o) : QTransform();
      pen_ = 0;
    }
    if (op == "Tf" && o.size() >= 2) {
      font_ = &fontOf(o[0].text);
      size_ = std::stod(o[1].text);
    }
    if (op == "TJ" && font_) show(o);
  }

  const PageFont& fontOf(const std::string& resource) {
    auto it = fonts_.find(resource);
    if (it == fonts_.end())
      it = fonts_.emplace(resource, pageFont(objects_, fontObjects_.at(resource))).first;
    return it->second;
  }

  void show(const std::vector<Token>& o) {
    const QTransform toPage = tm_ * ctm_;
    const QPointF along = toPage.map(QPointF(1, 0)) - toPage.map(QPointF(0, 0));
    const QPointF up = toPage.map(QPointF(0, 1)) - toPage.map(QPointF(0, 0));
    for (const Token& t : o) {
      if (t.kind == Token::Number) pen_ -= std::stod(t.text) / 1000.0 * size_;
      if (t.kind != Token::Hex) continue;
      const size_t digits = size_t(font_->bytes) * 2;
      for (size_t i = 0; i + digits <= t.text.size(); i += digits) {
        const uint32_t code = uint32_t(std::stoul(t.text.substr(i, digits), nullptr, 16));
        ShownGlyph g;
        g.font = font_->name;
        g.program = font_->program;
        g.cff = font_->cff;
        g.selector = font_->selectors.count(code) ? font_->selectors.at(code) : 0;
        g.origin = toPage.map(QPointF(pen_, 0));
        g.along = along * size_;
        g.up = up * size_;
        g.said = font_->said.count(code) ? font_->said.at(code) : QString();
        g.invisible = render_ == kInvisible;
        g.width = font_->widths.count(code) ? font_->widths.at(code) / 1000.0 : 0;
        pen_ += g.width * size_;
        page_.glyphs.push_back(std::move(g));
      }
    }
  }

  const Objects& objects_;
  std::map<std::string, int> fontObjects_;
  std::map<std::string, PageFont> fonts_;
  ShownPage page_;
  std::vector<std::pair<QTransform, int>> stack_;  // q's matrix and render mode
  QTransform ctm_, tm_;
  const PageFont* font_ = nullptr;
  double size_ = 0, pen_ = 0;
  int render_ = 0;
  static constexpr int kInvisible = 3;
};

}  // namespace

ShownPage shownPage(const std::string& pdf) {
  QFile file(QString::fromStdString(pdf));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  const Objects objects = objectsOf(bytes.toStdString());
  for (const auto& [number, object] : objects) {
    if (object.dict.find("/Type /Page ") == std::string::npos) continue;
    std::map<std::string, int> fonts;
    static const QRegularExpression entry("(/\\w+)\\s+(\\d+) 0 R");
    for (auto it = entry.globalMatch(QString::fromStdString(bracketed(object.dict, "/Font", '<', '>')));
         it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      fonts[m.captured(1).toStdString()] = m.captured(2).toInt();
    }
    const std::optional<int> content = referenceOf(object.dict, "/Contents");
    if (!content || !objects.count(*content)) return {};
    return ContentReader(objects, fonts).read(objects.at(*content).stream);
  }
  return {};
}

std::vector<ShownGlyph> shownGlyphs(const std::string& pdf) { return shownPage(pdf).glyphs; }

bool sameOutline(const std::string& aProgram, bool aCff, uint32_t a, const std::string& bFile, int bIndex,
                 uint32_t b) {
  // FreeType selects a CID-keyed CFF program's glyphs by CID.
  (void)aCff;
  const FacePtr first = memoryFace(aProgram);
  FT_Face second = nullptr;
  if (!first || FT_New_Face(freeType(), bFile.c_str(), bIndex, &second) != 0) return false;
  const FacePtr secondFace(second);
  constexpr FT_Int32 kUnscaled = FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
  if (FT_Load_Glyph(first.get(), a, kUnscaled) != 0 || FT_Load_Glyph(second, b, kUnscaled) != 0) return false;
  const FT_Outline& x = first->glyph->outline;
  const FT_Outline& y = second->glyph->outline;
  if (x.n_points != y.n_points || x.n_contours != y.n_contours) return false;
  for (int i = 0; i < x.n_points; ++i)
    if (x.points[i].x != y.points[i].x || x.points[i].y != y.points[i].y) return false;
  return true;
}

}  // namespace qb::test
