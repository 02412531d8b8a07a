#pragma once
// A page output that counts what the print job asks of it, drawing on a
// small bitmap nobody reads.

#include <memory>
#include <optional>

#include "platform/gdi/raster/raster_dc.h"
#include "print/output/page_output.h"

namespace qb::print::test {

class CountingOutput : public PageOutput {
 public:
  CountingOutput();
  std::optional<PaperRefusal> paperRefusal(const PageLayout&) const override { return refusal; }
  bool startDocument(const PageLayout&, const render::OutputResolution&) override;
  PageSurface* ownSurface() override { return own_.get(); }
  bool endDocument() override;
  void cancelDocument() override { ++cancelled; }
  int documentDpi() const override { return 300; }

  int started = 0, ended = 0, cancelled = 0;  // documents
  int sheets = 0;                             // sheets of the last document
  std::optional<PaperRefusal> refusal;        // what it asks before a document

 private:
  platform::gdi::RasterDc dc_;
  std::unique_ptr<PageSurface> own_;
};

}  // namespace qb::print::test
