#pragma once
// HarfBuzz's objects owned as unique pointers, each destroyed by its own
// call.

#include <hb-subset.h>
#include <hb.h>

#include <memory>

namespace qb::platform::gdi::hb {

struct Destroy {
  void operator()(hb_blob_t* b) const { hb_blob_destroy(b); }
  void operator()(hb_face_t* f) const { hb_face_destroy(f); }
  void operator()(hb_font_t* f) const { hb_font_destroy(f); }
  void operator()(hb_subset_input_t* i) const { hb_subset_input_destroy(i); }
  void operator()(hb_subset_plan_t* p) const { hb_subset_plan_destroy(p); }
};
using Blob = std::unique_ptr<hb_blob_t, Destroy>;
using Face = std::unique_ptr<hb_face_t, Destroy>;
using Font = std::unique_ptr<hb_font_t, Destroy>;
using SubsetInput = std::unique_ptr<hb_subset_input_t, Destroy>;
using SubsetPlan = std::unique_ptr<hb_subset_plan_t, Destroy>;

}  // namespace qb::platform::gdi::hb
