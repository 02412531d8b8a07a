#pragma once
// HarfBuzz's objects owned as unique pointers, each destroyed by its own
// call.

#include <hb-subset.h>
#include <hb.h>

#include <QByteArray>
#include <memory>

namespace qb::platform::gdi::hb {

struct Destroy {
  void operator()(hb_blob_t* b) const { hb_blob_destroy(b); }
  void operator()(hb_face_t* f) const { hb_face_destroy(f); }
  void operator()(hb_font_t* f) const { hb_font_destroy(f); }
  void operator()(hb_buffer_t* b) const { hb_buffer_destroy(b); }
  void operator()(hb_subset_input_t* i) const { hb_subset_input_destroy(i); }
  void operator()(hb_subset_plan_t* p) const { hb_subset_plan_destroy(p); }
};
using Blob = std::unique_ptr<hb_blob_t, Destroy>;
using Face = std::unique_ptr<hb_face_t, Destroy>;
using Font = std::unique_ptr<hb_font_t, Destroy>;
using Buffer = std::unique_ptr<hb_buffer_t, Destroy>;
using SubsetInput = std::unique_ptr<hb_subset_input_t, Destroy>;
using SubsetPlan = std::unique_ptr<hb_subset_plan_t, Destroy>;

// A blob holding `bytes` for its life; nullptr for no bytes (a table the
// face lacks).
inline hb_blob_t* blobOf(QByteArray bytes) {
  if (bytes.isEmpty()) return nullptr;
  auto* held = new QByteArray(std::move(bytes));
  return hb_blob_create(held->constData(), static_cast<unsigned>(held->size()), HB_MEMORY_MODE_READONLY, held,
                        [](void* b) { delete static_cast<QByteArray*>(b); });
}

}  // namespace qb::platform::gdi::hb
