// The picture group of the panel applied to the current object.
#include <QImage>

#include "document/document_views.h"
#include "document/picture_pool.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/panel/picture_bindings.h"
#include "editor/properties/object_property_editor.h"
#include "editor/properties/picture_sizes.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "render/clip_art.h"
#include "render/picture_files.h"

namespace qb::editor {
namespace {

enum class Form { Embedded, Linked };

constexpr int kLinked = int(document::PictureSourceKind::LinkedFile);
constexpr int kEmbedded = int(document::PictureSourceKind::Embedded);
constexpr int kFromField = int(document::PictureSourceKind::SourceField);

struct ReadPicture {
  std::string bytes;
  int dpi = 0;
  bool read = false;
  bool sized = false;  // a clip-art drawing gives its own size
  int width = 0, height = 0;
};

// The picture files are read by the file system's name of the model's (GBK) path.
std::string nativePath(const std::string& modelPath) { return platform::toNativePath(modelPath).string(); }

ReadPicture readPicture(const std::string& modelPath, Form form) {
  ReadPicture r;
  const std::string path = nativePath(modelPath);
  if (render::fileExtensionLower(path) == "qbm") {
    render::SizedBitmap bitmap = render::pictureBytesToBitmapSized(render::readClipArtFile(path));
    r = {bitmap.bmp, 72, true, true, bitmap.width, bitmap.height};
    return r;
  }
  render::LoadedPicture loaded =
      form == Form::Embedded ? render::readPictureFile(path) : render::loadPictureAsBitmap(path);
  r.bytes = loaded.bytes;
  r.dpi = loaded.dpi;
  r.read = true;
  return r;
}

// The object's second corner at the picture's natural size; a file that
// cannot be measured any more leaves the box as it is.
void placeAtNaturalSize(document::LabelObject& o, const std::string& path, const ReadPicture& r) {
  int w = r.width, h = r.height;
  if (!r.sized && computePictureNaturalSize(path, w, h) < 0) return;
  o.points[1] = {o.points[0].x + float(w), o.points[0].y + float(h)};
}

}  // namespace

int computePictureNaturalSize(const std::string& modelPath, int& width, int& height) {
  const std::string path = nativePath(modelPath);
  int dpi = render::detectPictureDpi(path);
  if (dpi == -1) return -1;
  QImage image;
  if (!image.load(QString::fromStdString(path))) return -1;
  width = platform::truncToInt(platform::roundHalfAway(image.width() / double(dpi) * 25.4, 1) * 100);
  height = platform::truncToInt(platform::roundHalfAway(image.height() / double(dpi) * 25.4, 1) * 100);
  return dpi;
}

bool computePictureBytesSize(const std::string& bytes, int dpi, int& width, int& height) {
  QImage image;
  if (dpi <= 0 || !image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size())))
    return false;
  width = platform::truncToInt(platform::roundHalfAway(image.width() / double(dpi) * 25.4, 1) * 100);
  height = platform::truncToInt(platform::roundHalfAway(image.height() / double(dpi) * 25.4, 1) * 100);
  return true;
}

void ObjectPropertyEditor::applyPicturePanel(const PictureChange& asked) {
  document::LayerEntry* entry = editableEntry();
  if (!entry) return;
  PanelControls& c = editor_.controls();
  // Every change keeps the source its radios show, and black and white
  // comes with its threshold.
  PictureChange change = asked;
  storeMember(c, pictureSourceBinding(), change);
  if (change.colourEffect == int(document::PictureColourEffect::BlackAndWhite) && !change.threshold)
    storeMember(c, pictureThresholdBinding(), change);
  document::LabelObject& o = entry->object;
  document::PictureSettings p = o.picture();
  // A picture takes its file from a field only once a field is chosen: a
  // change made while 数据库方式 waits for one keeps the picture's file,
  // and the page shows the source the picture has again.
  constexpr int kNoKind = 0;
  int kind = change.sourceKind ? *change.sourceKind : kNoKind;
  const bool refill = kind == kFromField && p.sourceKind != kFromField;
  if (refill) kind = kNoKind;
  ReadPicture read;
  if (change.path) {
    p.path = *change.path;
    if (kind == kEmbedded || kind == kLinked) {
      p.sourceKind = kind;
      showMember(c, pictureFileBinding(), p);
      read = readPicture(p.path, kind == kEmbedded ? Form::Embedded : Form::Linked);
      placeAtNaturalSize(o, p.path, read);
    }
  } else if (kind != kNoKind && kind != p.sourceKind) {
    p.sourceKind = kind;
    if (kind == kEmbedded) read = readPicture(p.path, Form::Embedded);
    if (kind == kLinked) read = readPicture(p.path, Form::Linked);
    showMember(c, pictureFileBinding(), p);
  }
  if (read.read) {
    p.pictureData = read.bytes;
    document::picturePool().append(read.bytes);
    p.dpi = read.dpi;
  }
  if (change.colourEffect) p.colourEffect = *change.colourEffect;
  if (change.threshold) p.threshold = *change.threshold;
  if (change.mirror == 1) p.mirrorHorizontal = p.mirrorHorizontal == 0 ? 1 : 0;
  if (change.mirror == 2) p.mirrorVertical = p.mirrorVertical == 0 ? 1 : 0;
  if (change.rotate) {
    if (*change.rotate == 1) {
      p.rotation += 90;
      if (p.rotation == 270) p.rotation = -90;
    } else if (*change.rotate == 2) {
      p.rotation -= 90;
      if (p.rotation == -180) p.rotation = 180;
    }
    turnBoxAboutCentre(o.points[0].x, o.points[0].y, o.points[1].x, o.points[1].y);
  }
  if (change.transparentColour) p.transparentColour = *change.transparentColour;
  if (change.naturalSize) {
    int w = 0, h = 0;
    if (computePictureBytesSize(p.pictureData, p.dpi, w, h)) {
      bool upright = p.rotation == 0 || p.rotation == 180;
      o.points[1] = {o.points[0].x + float(upright ? w : h), o.points[0].y + float(upright ? h : w)};
    }
  }
  if (change.lockAspect) p.lockAspect = *change.lockAspect ? 1 : 0;
  p.processedPicture.clear();
  o.picture() = p;
  if (refill || change.naturalSize) editor_.fillPropertyPanel(7);
  finishApply();
  editor_.documentViews().positionChanged();
  editor_.documentViews().sizeChanged();
}

}  // namespace qb::editor
