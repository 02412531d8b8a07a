#include "newlabel/label_creation.h"

#include "document/colours.h"
#include "newlabel/field_texts.h"
#include "newlabel/label_header.h"
#include "newlabel/label_layout.h"
#include "platform/text.h"
#include "print/layout/page_layout.h"
#include "text/half_width.h"
#include "text/translation_hook.h"

namespace qb::newlabel {
namespace {

std::string translated(const char* utf8) { return text::translated(platform::gbk(utf8)); }

constexpr int kNoTexture = 1;

// The counts the paper gives the label when they are fitted, whatever the
// fields ask for.
print::PageCount fittedCount(const NewLabelFields& fields, const document::LabelPage& page) {
  document::LabelSettings settings = labelSettingsFromFields(fields);
  settings.autoFit = 1;
  settings.rollColumns = std::max(1, settings.rollColumns);
  const print::PageLayout layout = print::deriveRunLayout(settings, page, settings.labelQuantity);
  return print::computePageCount(layout, settings);
}

void emptyDocument(document::LabelDocument& document, NewLabelHost& host) {
  // The view's zoom stays; a document that never had one is shown at 100 %.
  const float zoom = document.zoomFactor > 0.0f ? document.zoomFactor : 1.0f;
  const document::DesignHeader header = document.designHeader;
  document = document::LabelDocument{};
  document.zoomFactor = zoom;
  // The file format's members of the header stay as they were.
  document.designHeader.fileTag = header.fileTag;
  document.designHeader.formatVersion = header.formatVersion;
  document.designHeader.trailerMark = header.trailerMark;
  host.releaseSelectedGuide();
}

}  // namespace

std::string fieldsRefusal(const NewLabelFields& f) {
  const std::string tooSmall = translated("纸张尺寸小于标签尺寸！");
  if (boxLength(f.labelWidth) <= 0.0f || boxLength(f.labelHeight) <= 0.0f) return tooSmall;
  if (f.ordinaryPrinter && (boxLength(f.paperWidth) <= 0.0f || boxLength(f.paperHeight) <= 0.0f))
    return tooSmall;
  if (boxCount(f.columns) < 1 || (f.ordinaryPrinter && boxCount(f.rows) < 1))
    return translated("打印数量无效！");
  const print::PageCount fit = fittedCount(f, labelPageFromFields(f));
  if (fit.pages < 0) return translated("打印数量无效！");
  if (fit.pages == 0) return tooSmall;
  return {};
}

document::LabelPage labelPageFromFields(const NewLabelFields& f) {
  document::LabelPage page;
  page.width = boxLength(f.labelWidth);
  page.height = boxLength(f.labelHeight);
  page.shape = f.shape >= 0 && f.shape <= 3 ? f.shape : 0;
  page.backgroundColour = 0xFFFFFF;
  page.texture = kNoTexture;
  page.textureColour = document::kNoColour;
  page.cornerSize = page.shape == 2 ? boxLength(text::removeAllSpaces(f.cornerSize)) : 0.0f;
  return page;
}

void makeLabelFromFields(document::LabelDocument& document, const NewLabelFields& fields,
                         NewLabelHost& host) {
  emptyDocument(document, host);
  host.clearClipboard();
  document.labelSettings = labelSettingsFromFields(fields);
  host.applyLabelDriver(document);
  // The canvas view draws nothing while no label is open.
  document.documentOpen = 1;
  document::setDesignHeaderFields(
      document.designHeader, newLabelHeaderFields(fields.description, fields.showTipOnOpen, fields.password));
  document.labelPage = labelPageFromFields(fields);
  document::DocumentViews& views = host.documentViews();
  views.paperChanged(boxLength(fields.paperWidth), boxLength(fields.paperHeight));
  views.labelPlaced();
  views.dataSourcesChanged();
  views.viewRecentred();
  views.objectListReplaced({});
  views.currentObjectChanged(nullptr);
  views.labelPageChanged();
  views.selectionFontChanged();
  views.captionChanged(translated("Quilbar 通用条码标签设计系统"));
  document.currentFilePath.clear();
  host.resetHistory();
  host.resetGestureToolPanel();
  views.historyStepsChanged(false, false);
}

bool makeLabelFromTemplate(document::LabelDocument& document, const std::string& path, NewLabelHost& host) {
  std::string opened = path;
  document::LabelDocument read;
  if (!host.openLabelFile(opened, read)) return false;
  host.clearClipboard();
  document = std::move(read);
  host.releaseSelectedGuide();
  document.documentOpen = 1;
  // A template is the start of a new label, not the label itself: it opens
  // untitled, so 保存 asks for a name and the library's file stays as it is,
  // and it stays out of the recent-file list.
  document.currentFilePath.clear();
  host.applyLabelDriver(document);
  host.showOpenedLabel();
  host.showLabelTipIfAsked();
  return true;
}

}  // namespace qb::newlabel
