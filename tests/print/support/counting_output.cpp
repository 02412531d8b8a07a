#include "support/counting_output.h"

#include "platform/gdi/pictures/dib.h"

namespace qb::print::test {

CountingOutput::CountingOutput() : dc_(*platform::gdi::Dib::create(64, 64)) {}

bool CountingOutput::startDocument(const PageLayout&, const render::OutputResolution&) {
  ++started;
  sheets = 1;
  own_ = std::make_unique<SheetSurface>(dc_, [this] {
    ++sheets;
    return true;
  });
  return true;
}

bool CountingOutput::endDocument() {
  ++ended;
  return true;
}

}  // namespace qb::print::test
