#include "support/counting_output.h"

#include "platform/gdi/dib.h"

namespace qb::print::test {

CountingOutput::CountingOutput() : dc_(*platform::gdi::Dib::create(64, 64)) {}

bool CountingOutput::startDocument(const PageLayout&) {
  ++started;
  sheets = 1;
  return true;
}

bool CountingOutput::newPage() {
  ++sheets;
  return true;
}

bool CountingOutput::endDocument() {
  ++ended;
  return true;
}

}  // namespace qb::print::test
