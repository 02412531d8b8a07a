#include "platform/gdi/fonts/font_files.h"

#include <fontconfig/fontconfig.h>

#include <memory>

#include "platform/gdi/fonts/hb_handles.h"

namespace qb::platform::gdi {
namespace {

struct FcDestroy {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
  void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

// Whether face `index` of the file at `path` has the head table `head`.
bool hasHead(const char* path, unsigned index, const QByteArray& head) {
  const hb::Blob file(hb_blob_create_from_file_or_fail(path));
  if (!file) return false;
  const hb::Face face(hb_face_create(file.get(), index));
  const hb::Blob table(hb_face_reference_table(face.get(), HB_TAG('h', 'e', 'a', 'd')));
  unsigned length = 0;
  const char* data = hb_blob_get_data(table.get(), &length);
  return data != nullptr && QByteArray::fromRawData(data, int(length)) == head;
}

}  // namespace

std::optional<FontFileFace> installedFontFile(const std::string& postScriptName, const QByteArray& head) {
  if (postScriptName.empty() || head.isEmpty()) return std::nullopt;
  const std::unique_ptr<FcPattern, FcDestroy> pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_POSTSCRIPT_NAME,
                     reinterpret_cast<const FcChar8*>(postScriptName.c_str()));
  const std::unique_ptr<FcObjectSet, FcDestroy> objects(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
  const std::unique_ptr<FcFontSet, FcDestroy> fonts(FcFontList(nullptr, pattern.get(), objects.get()));
  if (!fonts) return std::nullopt;
  for (int i = 0; i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
    // fontconfig keeps a variable face's instances in the high bits.
    const unsigned face = unsigned(index) & 0xFFFF;
    const char* path = reinterpret_cast<const char*>(file);
    if (hasHead(path, face, head)) return FontFileFace{path, face};
  }
  return std::nullopt;
}

}  // namespace qb::platform::gdi
