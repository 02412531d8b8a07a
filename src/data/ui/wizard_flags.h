#pragma once
// The two program-wide flags that tie the data-source panel, the wizard and
// the per-kind data-source windows together, kept in one record.

namespace qb::data {

struct SourceWizardFlags {
  // 1 while the panel has the wizard or a kind window open for an existing
  // source: the data-source tree stays as it is meanwhile, so that the
  // nodes the panel found before still name the same items afterwards.
  int editMode = 0;
  // True while the wizard has a kind window open: that window's OK stores
  // the definition but leaves the pickers, the bindings and the undo step
  // to the wizard.
  bool active = false;
};

SourceWizardFlags& sourceWizardFlags();

}  // namespace qb::data
