#pragma once
// The program-wide flag that ties the data-source panel, the wizard and the
// per-kind data-source windows together while an existing source is edited.

namespace qb::data {

struct SourceWizardFlags {
  // 1 while the panel has the wizard or a kind window open for an existing
  // source: the data-source tree stays as it is meanwhile, so that the
  // nodes the panel found before still name the same items afterwards.
  int editMode = 0;
};

SourceWizardFlags& sourceWizardFlags();

}  // namespace qb::data
