/*
 * Gathers, while text is drawn, the characters a reader would be told wrongly, then corrects the
 * finished PDF. Each add call uses a table of lowest characters, built once per font key, and
 * records both the characters drawn and the candidate pairs. substitutions filters those pairs, so
 * it belongs after the last add. rewritePdfTextLayer edits the ToUnicode streams in memory and
 * replaces the file only if one of them changed.
 */
#include "platform/gdi/pdf_text_layer.h"

// qpdf 11: its own smart pointer is left out; std::shared_ptr throughout.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <QRawFont>
#include <exception>

#include "platform/files.h"
#include "platform/gdi/tounicode_cmap.h"

namespace qb::platform::gdi {
namespace {

QString fontKey(const QRawFont& font) {
  return font.familyName() + '|' + font.styleName() + '|' + QString::number(font.weight()) + '|' +
         QString::number(int(font.style()));
}

bool isSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

}  // namespace

// The reference points into lowest_, so it holds only until the table of another font is inserted.
const std::vector<char16_t>& DrawnCharacters::lowestCodePoints(const QRawFont& font) {
  const QString key = fontKey(font);
  auto found = lowest_.find(key);
  if (found != lowest_.end()) return *found;
  // Every code point of the basic plane in one look-up, as the PDF engine
  // goes through them: the first that reaches a glyph is the one it names.
  QString all;
  all.reserve(0x10000);
  // Without surrogates every unit of the string is a whole character, so glyphs[i] belongs to
  // all[i].
  for (char32_t c = 1; c < 0x10000; ++c)
    if (!isSurrogate(char16_t(c))) all += QChar(char16_t(c));
  const QList<quint32> glyphs = font.glyphIndexesForString(all);
  std::vector<char16_t> lowest;
  for (qsizetype i = 0; i < glyphs.size() && i < all.size(); ++i) {
    const quint32 glyph = glyphs[i];
    if (glyph == 0) continue;
    if (glyph >= lowest.size()) lowest.resize(glyph + 1, 0);
    // Code points rise through the loop, so the first one stored is the lowest; 0 marks a glyph
    // not reached yet.
    if (lowest[glyph] == 0) lowest[glyph] = all[i].unicode();
  }
  return *lowest_.insert(key, std::move(lowest));
}

void DrawnCharacters::add(const QRawFont& font, const QString& text, const QList<quint32>& glyphs) {
  if (glyphs.size() != text.size()) return;
  const std::vector<char16_t>* lowest = nullptr;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t drawn = text[i].unicode();
    if (isSurrogate(drawn) || glyphs[i] == 0) continue;
    if (!lowest) lowest = &lowestCodePoints(font);
    drawn_.insert(drawn);
    const char16_t named = glyphs[i] < lowest->size() ? (*lowest)[glyphs[i]] : 0;
    // If U+2FB9 and U+9999 share a glyph and U+9999 is drawn, the pair is (2FB9, 9999). emplace
    // keeps the first pair when the same named character comes again.
    if (named != 0 && named != drawn) candidates_.emplace(named, drawn);
  }
}

std::map<char16_t, char16_t> DrawnCharacters::substitutions() const {
  std::map<char16_t, char16_t> out;
  // Every value was drawn and no key was, so a replacement is never itself replaced.
  for (const auto& [named, drawn] : candidates_)
    if (!drawn_.count(named)) out.emplace(named, drawn);
  return out;
}

bool rewritePdfTextLayer(const std::filesystem::path& pdf, const std::map<char16_t, char16_t>& substitutions,
                         std::string* error) {
  if (substitutions.empty()) return true;
  std::string bytes;
  try {
    QPDF document;
    document.setSuppressWarnings(true);
    document.processFile(pdf.string().c_str());
    int changed = 0;
    for (QPDFObjectHandle object : document.getAllObjects()) {
      if (!object.isDictionary() || !object.hasKey("/ToUnicode")) continue;
      QPDFObjectHandle cmap = object.getKey("/ToUnicode");
      if (!cmap.isStream()) continue;
      const std::shared_ptr<Buffer> data = cmap.getStreamData(qpdf_dl_generalized);
      std::optional<ToUnicodeMap> map =
          readToUnicodeCMap(std::string_view(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()));
      if (!map || substituteCharacters(*map, substitutions) == 0) continue;
      // The new data is unfiltered, hence the two nulls; the writer compresses it on output.
      cmap.replaceStreamData(writeToUnicodeCMap(*map), QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
      ++changed;
    }
    if (changed == 0) return true;
    QPDFWriter writer(document);
    writer.setOutputMemory();
    writer.setStreamDataMode(qpdf_s_compress);
    writer.write();
    const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
    bytes.assign(reinterpret_cast<const char*>(written->getBuffer()), written->getSize());
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
  // The QPDF object ended with the try block, so it no longer holds the input open here.
  if (!writeWholeFile(pdf, bytes)) {
    if (error) *error = "the file could not be written";
    return false;
  }
  return true;
}

}  // namespace qb::platform::gdi
