#pragma once
// The setup wizard's page sequence, without widgets: which page a step
// leads to, which pages are passed over, and when Back and Next are usable.
#include <string>

namespace qb::installer {

enum WizardPage : int {
  kWelcomePage = 0,
  kLicencePage = 1,
  kReadmePage = 2,
  kFolderPage = 3,
  kReadyPage = 4,
  kCopyingPage = 5,
  kDonePage = 6,
};
inline constexpr int kWizardPageCount = 7;

// The page a step from `page` leads to: pages without text (the licence or
// the read-me) are passed over in both directions, and a step never goes
// past the copying page or before the welcome page.
int stepTarget(int page, bool forward, bool hasLicence, bool hasReadme);

struct WizardButtons {
  bool back = false;
  bool next = false;
};

// Back is usable on the licence to ready pages; Next everywhere but on the
// copying page and on the licence page before the licence is accepted.
WizardButtons wizardButtons(int page, bool licenceAccepted);

// The caption the page header shows on a page (UTF-8); empty for the
// welcome page, which shows no header.
std::string pageCaption(int page);

}  // namespace qb::installer
