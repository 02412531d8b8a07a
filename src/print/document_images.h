#pragma once
// The print-to-images window's run over the open label: its refusals, the
// run's preparation through the print engine, and every label drawn by the
// bitmap renderer with the label's data row and texts; the page number,
// text header and cut lines drawn by the printer's page marks in page pixels.

#include <functional>

#include "data/row_data.h"
#include "print/images_controller.h"
#include "render/bitmap_label_renderer.h"
#include "text/moment.h"

namespace qb::print {

class DocumentImages : public ImagesRunSource, public ImageJobRun {
 public:
  explicit DocumentImages(document::LabelDocument& document) : document_(document) {}

  // The window's event processing and cancel, polled once per object.
  render::BitmapLabelEvents events;
  std::function<text::Moment()> now;  // null: the platform clock
  // A page image whose graphic or file header cannot be drawn (GBK, a
  // warning); the window refuses such labels before it starts.
  std::function<void(const std::string& text)> headerRefused;

  bool pageHasTexture() const override;
  bool headerIsGraphicOrFile() const override;
  bool prepareRun(PageLayout& layout, PageCount& count) override;
  void resetRun() override;
  ImageJobRun& labels() override { return *this; }

  std::optional<int> copiesForLabel(std::int64_t labelNumber) override;
  void readLabelRow(std::int64_t labelNumber) override;
  bool renderLabel(render::RasterSurface& page, const SlotPosition& slot, int depth, int copy,
                   bool firstOnPage) override;
  void drawPageMarks(render::RasterSurface& page, int pageNumber) override;
  void drawCutLines(render::RasterSurface& page) override;
  std::string dataMessages() const override;

 private:
  document::LabelDocument& document_;
  data::RowValues row_;
  data::LabelRunState runState_;
  std::int64_t labelNumber_ = 0;
  std::string firstPageText_;
  std::string lastPageText_;
};

}  // namespace qb::print
