#pragma once
// suppressControlEvents: raised while code writes controls, so that the
// events a programmatic write raises (text changed) do not travel back into
// the document. A plain flag, not a counter: it is only ever raised for a
// scope and the value found is put back.

namespace qb::platform {

class SuppressControlEvents {
 public:
  SuppressControlEvents();
  ~SuppressControlEvents();
  SuppressControlEvents(const SuppressControlEvents&) = delete;
  SuppressControlEvents& operator=(const SuppressControlEvents&) = delete;

 private:
  bool previous_;
};

bool controlEventsSuppressed();

}  // namespace qb::platform
