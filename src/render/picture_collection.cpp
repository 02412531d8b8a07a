#include "render/picture_collection.h"

#include "document/picture_pool.h"
#include "platform/paths.h"
#include "render/picture_files.h"

namespace qb::render {

using document::PictureSourceKind;

bool collectPictureData(const document::LabelDocument& document) {
  document::PicturePool& pool = document::picturePool();
  for (const document::LayerEntry& entry : document.objectList) {
    if (entry.object.objectType() != document::ObjectType::Picture) continue;
    const document::PictureSettings& picture = entry.object.picture();
    if (picture.sourceKind == static_cast<int32_t>(PictureSourceKind::LinkedFile))
      pool.addUnique(loadPictureAsBitmap(platform::toNativePath(platform::resolveLinkedPath(
                                                                    picture.path, document.currentFilePath))
                                             .string())
                         .bytes);
    else if (picture.sourceKind == static_cast<int32_t>(PictureSourceKind::Embedded))
      pool.addUnique(picture.pictureData);
  }
  return !pool.empty();
}

}  // namespace qb::render
