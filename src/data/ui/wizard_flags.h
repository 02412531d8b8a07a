#pragma once
// The two program-wide flags that tie the data-source panel, the wizard and
// the per-kind data-source windows together.

namespace qb::data {

struct SourceWizardFlags {
  // 1 while the panel has the wizard or a kind window open for an existing
  // source: the data-source tree stays as it is meanwhile.
  int editMode = 0;
  // 1 while the wizard has a kind window open or shows its binding page: the
  // kind windows then leave the refill, the binding repair and the undo
  // snapshot to the wizard.
  int active = 0;
};

SourceWizardFlags& sourceWizardFlags();

}  // namespace qb::data
