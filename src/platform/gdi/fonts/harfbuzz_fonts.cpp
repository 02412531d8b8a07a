#include "platform/gdi/fonts/harfbuzz_fonts.h"

#include <QString>
#include <map>
#include <mutex>
#include <optional>

#include "platform/gdi/fonts/font_engines.h"
#include "platform/gdi/fonts/font_files.h"
#include "platform/gdi/fonts/hb_handles.h"

namespace qb::platform::gdi {
namespace {

hb_blob_t* tableOfFace(hb_face_t*, hb_tag_t tag, void* face) {
  return hb::blobOf(fontTableOnFontThread(*static_cast<const FontFace*>(face), tag));
}

hb::Face faceOf(const FontFace& face) {
  const std::optional<FontFileFace> file =
      installedFontFile(face.postScriptName, fontTableOnFontThread(face, fontTableTag("head")));
  if (file) {
    const hb::Blob blob(hb_blob_create_from_file_or_fail(file->path.c_str()));
    if (blob && file->index < hb_face_count(blob.get()))
      return hb::Face(hb_face_create(blob.get(), file->index));
  }
  // The face object lives for the process (the font engines keep it).
  return hb::Face(hb_face_create_for_tables(tableOfFace, const_cast<FontFace*>(&face), nullptr));
}

struct Fonts {
  std::mutex lock;
  std::map<QString, hb::Font> byFile;
};

}  // namespace

hb_font_t* harfBuzzFontOf(const FontFace& face) {
  static Fonts* const fonts = new Fonts;  // for the process: threads may shape until it ends
  {
    const std::lock_guard<std::mutex> held(fonts->lock);
    if (auto it = fonts->byFile.find(face.fileKey); it != fonts->byFile.end()) return it->second.get();
  }
  // Made outside the lock: reading the tables may ask the font thread.
  const hb::Face made = faceOf(face);
  hb::Font font(made ? hb_font_create(made.get()) : nullptr);
  if (font) {
    const int upem = static_cast<int>(hb_face_get_upem(made.get()));
    hb_font_set_scale(font.get(), upem, upem);
    hb_font_make_immutable(font.get());
  }
  const std::lock_guard<std::mutex> held(fonts->lock);
  return fonts->byFile.try_emplace(face.fileKey, std::move(font)).first->second.get();
}

unsigned unitsPerEmOf(hb_font_t* font) {
  const unsigned upem = font ? hb_face_get_upem(hb_font_get_face(font)) : 0;
  return upem > 0 ? upem : 1000;
}

}  // namespace qb::platform::gdi
