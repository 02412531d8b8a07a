// The wizard's buttons on each page: Back on the licence to ready pages,
// Next everywhere but during the copy and before the licence is accepted.
#include "installer/wizard_flow.h"

#include <gtest/gtest.h>

namespace qb::installer {
namespace {

TEST(WizardButtons, FollowThePageAndTheAcceptance) {
  struct Case {
    int page;
    bool accepted;
    bool back;
    bool next;
  };
  const Case cases[] = {
      {kWelcomePage, false, false, true}, {kLicencePage, false, true, false},
      {kLicencePage, true, true, true},   {kReadmePage, false, true, true},
      {kFolderPage, false, true, true},   {kReadyPage, false, true, true},
      {kCopyingPage, true, false, false}, {kDonePage, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    WizardButtons b = wizardButtons(c.page, c.accepted);
    EXPECT_EQ(b.back, c.back);
    EXPECT_EQ(b.next, c.next);
  }
}

}  // namespace
}  // namespace qb::installer
