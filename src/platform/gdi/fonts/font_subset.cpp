#include "platform/gdi/fonts/font_subset.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_CID_H
#include <hb-ot.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/gdi/fonts/font_face.h"
#include "platform/gdi/fonts/font_files.h"
#include "platform/gdi/fonts/hb_handles.h"

namespace qb::platform::gdi {
namespace {

constexpr uint32_t kGlyf = fontTableTag("glyf"), kCff = fontTableTag("CFF ");
// What a PDF's font program needs of a face, and what the subsetter reads
// to cut it: the outlines, the metrics, and the character map of the
// characters simple fonts find their glyphs by. Layout and hinting are left
// out.
constexpr uint32_t kTablesKept[] = {fontTableTag("head"),
                                    fontTableTag("hhea"),
                                    fontTableTag("hmtx"),
                                    fontTableTag("maxp"),
                                    fontTableTag("OS/2"),
                                    fontTableTag("post"),
                                    fontTableTag("name"),
                                    fontTableTag("cmap"),
                                    kGlyf,
                                    fontTableTag("loca"),
                                    kCff};
constexpr double kThousandths = 1000.0;

using hb::Blob;
using hb::Face;

std::string bytesOf(hb_blob_t* blob) {
  unsigned length = 0;
  const char* data = hb_blob_get_data(blob, &length);
  return std::string(data ? data : "", data ? length : 0);
}

bool kept(uint32_t tag) {
  return std::find(std::begin(kTablesKept), std::end(kTablesKept), tag) != std::end(kTablesKept);
}

bool hasTable(hb_face_t* face, uint32_t tag) {
  return hb_blob_get_length(Blob(hb_face_reference_table(face, tag)).get()) > 0;
}

FontSubset::Outlines outlinesOf(hb_face_t* face) {
  if (hasTable(face, kGlyf)) return FontSubset::Outlines::TrueType;
  return hasTable(face, kCff) ? FontSubset::Outlines::Cff : FontSubset::Outlines::None;
}

// The installed font file's face, read in place.
Face faceOfFile(const FontFileFace& file) {
  Blob blob(hb_blob_create_from_file_or_fail(file.path.c_str()));
  if (!blob || file.index >= hb_face_count(blob.get())) return nullptr;
  return Face(hb_face_create(blob.get(), file.index));
}

// The face's tables, copied, as one font file (a face fontconfig does not
// list: a font an application added).
Face faceOfTables(const FontTables& tables) {
  Face builder(hb_face_builder_create());
  for (const uint32_t tag : kTablesKept)
    if (const Blob blob(hb::blobOf(tables(tag))); blob)
      hb_face_builder_add_table(builder.get(), tag, blob.get());
  Blob file(hb_face_reference_blob(builder.get()));
  return Face(hb_face_create(file.get(), 0));
}

// Every table of `face` the subset leaves out.
void dropTablesNotKept(hb_face_t* face, hb_subset_input_t* input) {
  hb_set_t* dropped = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
  hb_tag_t tags[64];
  unsigned offset = 0, count = 0;
  do {
    count = std::size(tags);
    hb_face_get_table_tags(face, offset, &count, tags);
    for (unsigned i = 0; i < count; ++i)
      if (!kept(tags[i])) hb_set_add(dropped, tags[i]);
    offset += count;
  } while (count == std::size(tags));
}

struct FtDestroy {
  void operator()(FT_Library l) const { FT_Done_FreeType(l); }
  void operator()(FT_Face f) const { FT_Done_Face(f); }
};

// What selects each glyph of a CFF program: its CID when the program is
// CID-keyed (FreeType reads its charset), else the glyph number itself.
void cffSelectors(const std::string& program, std::vector<uint32_t>& selectors) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return;
  const std::unique_ptr<FT_LibraryRec_, FtDestroy> ownLibrary(library);
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(program.data()), FT_Long(program.size()),
                         0, &face) != 0)
    return;
  const std::unique_ptr<FT_FaceRec_, FtDestroy> ownFace(face);
  FT_Bool cidKeyed = 0;
  if (FT_Get_CID_Is_Internally_CID_Keyed(face, &cidKeyed) != 0 || !cidKeyed) return;
  for (uint32_t& selector : selectors) {
    FT_UInt cid = 0;
    if (FT_Get_CID_From_Glyph_Index(face, selector, &cid) == 0) selector = cid;
  }
}

void readMetrics(hb_face_t* face, const std::vector<uint32_t>& glyphs, FontSubset& out) {
  const hb::Font font(hb_font_create(face));
  const unsigned upem = hb_face_get_upem(face);
  const double scale = kThousandths / (upem > 0 ? upem : 1000);
  hb_position_t value = 0;
  if (hb_ot_metrics_get_position(font.get(), HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &value))
    out.ascent = value * scale;
  if (hb_ot_metrics_get_position(font.get(), HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &value))
    out.descent = value * scale;
  out.capHeight = hb_ot_metrics_get_position(font.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &value) && value > 0
                      ? value * scale
                      : out.ascent;
  out.italicAngle = hb_style_get_value(font.get(), HB_STYLE_TAG_SLANT_ANGLE);
  bool first = true;
  for (const uint32_t glyph : glyphs) {
    hb_glyph_extents_t e;
    if (!hb_font_get_glyph_extents(font.get(), glyph, &e) || e.width == 0 || e.height == 0) continue;
    const double box[4] = {e.x_bearing * scale, (e.y_bearing + e.height) * scale,
                           (e.x_bearing + e.width) * scale, e.y_bearing * scale};
    for (int i = 0; i < 4; ++i)
      out.bbox[i] = first ? box[i] : i < 2 ? std::min(out.bbox[i], box[i]) : std::max(out.bbox[i], box[i]);
    first = false;
  }
}

// Whether `face` was read from a collection's file (sfnt tag "ttcf").
bool isCollection(hb_face_t* face) {
  const Blob blob(hb_face_reference_blob(face));
  unsigned length = 0;
  const char* data = hb_blob_get_data(blob.get(), &length);
  return length >= 4 && std::string_view(data, 4) == "ttcf";
}

// The program of `face` as it is embedded: the face's own font file, or its
// CFF. A face read from a collection's file is written as a file of its
// own tables: the collection's blob holds every other face too, and a
// PDF's font file is one face.
std::string programOf(hb_face_t* face, FontSubset::Outlines outlines) {
  if (outlines == FontSubset::Outlines::Cff) return bytesOf(Blob(hb_face_reference_table(face, kCff)).get());
  if (hb_face_get_index(face) == 0 && !isCollection(face))
    return bytesOf(Blob(hb_face_reference_blob(face)).get());
  Face own(hb_face_builder_create());
  hb_tag_t tags[64];
  unsigned offset = 0, count = 0;
  do {
    count = std::size(tags);
    hb_face_get_table_tags(face, offset, &count, tags);
    for (unsigned i = 0; i < count; ++i)
      hb_face_builder_add_table(own.get(), tags[i], Blob(hb_face_reference_table(face, tags[i])).get());
    offset += count;
  } while (count == std::size(tags));
  return bytesOf(Blob(hb_face_reference_blob(own.get())).get());
}

}  // namespace

std::string wholeFaceProgram(const FontFileFace& file) {
  const Face face = faceOfFile(file);
  if (!face) return {};
  const FontSubset::Outlines outlines = outlinesOf(face.get());
  return outlines == FontSubset::Outlines::None ? std::string() : programOf(face.get(), outlines);
}

FontSubset subsetFont(const std::string& postScriptName, const FontTables& tables,
                      const std::vector<uint32_t>& glyphs, const std::vector<uint32_t>& characters) {
  FontSubset out;
  const std::optional<FontFileFace> file = installedFontFile(postScriptName, tables(fontTableTag("head")));
  Face face = file ? faceOfFile(*file) : nullptr;
  if (!face) face = faceOfTables(tables);
  out.outlines = outlinesOf(face.get());
  if (out.outlines == FontSubset::Outlines::None) return out;
  readMetrics(face.get(), glyphs, out);
  out.selectors = glyphs;

  const hb::SubsetInput input(hb_subset_input_create_or_fail());
  hb::SubsetPlan plan;
  if (input) {
    hb_set_t* kept = hb_subset_input_glyph_set(input.get());
    for (const uint32_t glyph : glyphs) hb_set_add(kept, glyph);
    hb_set_t* mapped = hb_subset_input_unicode_set(input.get());
    for (const uint32_t c : characters) hb_set_add(mapped, c);
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING);
    dropTablesNotKept(face.get(), input.get());
    plan.reset(hb_subset_plan_create_or_fail(face.get(), input.get()));
  }
  const Face cut(plan ? hb_subset_plan_execute_or_fail(plan.get()) : nullptr);
  if (cut) {
    const hb_map_t* newGlyphs = hb_subset_plan_old_to_new_glyph_mapping(plan.get());
    for (uint32_t& selector : out.selectors) {
      const hb_codepoint_t renumbered = hb_map_get(newGlyphs, selector);
      selector = renumbered == HB_MAP_VALUE_INVALID ? 0 : renumbered;
    }
    out.program = programOf(cut.get(), out.outlines);
    out.subset = true;
  } else {
    out.program = programOf(face.get(), out.outlines);
  }
  if (out.outlines == FontSubset::Outlines::Cff) cffSelectors(out.program, out.selectors);
  return out;
}

}  // namespace qb::platform::gdi
