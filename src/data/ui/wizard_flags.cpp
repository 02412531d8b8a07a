#include "data/ui/wizard_flags.h"

namespace qb::data {

SourceWizardFlags& sourceWizardFlags() {
  static SourceWizardFlags flags;
  return flags;
}

}  // namespace qb::data
