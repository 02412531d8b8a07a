/*
 * Runs the export of the selected code from check to message: a refusal ends it before the file
 * dialog opens, then the chosen path's extension picks the writer. Metafiles are written from the
 * object and its stored text, bitmaps from one rendered picture. Cancelling the dialog ends it
 * silently; the other outcomes show a message.
 */
#include "export/single_export.h"

#include <optional>
#include <string>

#include "export/code_picture.h"
#include "export/export_checks.h"
#include "export/export_messages.h"
#include "export/picture_writing.h"
#include "platform/text.h"
#include "render/picture_files.h"

namespace qb::exporting {

namespace {

using platform::MessageIcon;

enum class FileType { Wmf, Emf, Bmp, Jpeg, Tiff };

// Only these exact spellings match: a name ending in "jpeg" or "tiff" gives no type, and the
// caller then refuses it.
std::optional<FileType> fileTypeOf(const std::string& path) {
  const std::string extension = render::fileExtensionLower(path);
  if (extension == "wmf") return FileType::Wmf;
  if (extension == "emf") return FileType::Emf;
  if (extension == "bmp") return FileType::Bmp;
  if (extension == "jpg") return FileType::Jpeg;
  if (extension == "tif") return FileType::Tiff;
  return std::nullopt;
}

std::optional<std::string> chooseTarget() {
  platform::FileRequest request;
  request.title = platform::toQString(uiText("导出条码图片:"));
  request.filter = QStringLiteral("矢量图片(EMF) (*.emf);;BMP位图 (*.bmp);;JPG图片 (*.jpg);;TIF图片 (*.tif)");
  request.save = true;
  request.defaultSuffix = QStringLiteral("emf");
  request.suffixFollowsFilter = true;
  const std::optional<QString> chosen = platform::dialogs().chooseFile(request);
  if (!chosen) return std::nullopt;
  return platform::fromQString(*chosen);
}

bool writeAs(FileType type, const std::string& path, const render::DesignContext& design, int index) {
  const document::LabelDocument& document = design.document();
  // `index` counts from 1, as `currentObject` does, so object 1 is list entry 0. An index of 0
  // would wrap round to a huge position, so the caller must pass a real selection.
  const document::LabelObject& object = document.objectList[static_cast<size_t>(index - 1)].object;
  if (type == FileType::Wmf || type == FileType::Emf)
    return writeCodeMetafile(path, object, storedCodeText(document, index),
                             type == FileType::Wmf ? MetafileKind::Windows : MetafileKind::Enhanced,
                             design.resolution());
  // Rendered only after the metafile types have returned. An empty picture makes each writer below
  // return false, so it ends in the failure message.
  const BarcodePicture picture = renderSelectedCodeForExport(design, index);
  switch (type) {
    case FileType::Bmp:
      return writeBmpPicture(path, picture);
    case FileType::Jpeg:
      // The style is left at its defaults: grey, quality 100, no smoothing.
      return writeJpegPicture(path, picture);
    case FileType::Tiff:
      return writeTiffPicture(path, picture, TiffDepth::Rgb24);
    default:
      return false;
  }
}

}  // namespace

void exportSelectedBarcodeImage(const render::DesignContext& design) {
  const document::LabelDocument& document = design.document();
  if (const char* refusal = exportRefusal(document, ExportUse::Single)) {
    showMessage(refusal, MessageIcon::Exclamation);
    return;
  }
  const std::optional<std::string> path = chooseTarget();
  if (!path) return;
  const std::optional<FileType> type = fileTypeOf(*path);
  // The type is judged by the name and not by the filter picked, so "wmf" is accepted here though
  // the dialog does not list it.
  if (!type) {
    showMessage("请选择 EMF、WMF、BMP、JPG 或 TIF 图片类型！", MessageIcon::Exclamation);
    return;
  }
  if (!writeAs(*type, *path, design, document.currentObject)) {
    showMessage(uiText("条码图片导出失败！") + "\r\n" + *path, MessageIcon::Stop);
    return;
  }
  showMessage("条码图片导出成功！", MessageIcon::Information);
}

}  // namespace qb::exporting
