#include "installer/wizard_flow.h"

#include <algorithm>
#include <array>

namespace qb::installer {

int stepTarget(int page, bool forward, bool hasLicence, bool hasReadme) {
  int n = page;
  do {
    n += forward ? 1 : -1;
  } while ((n == kLicencePage && !hasLicence) || (n == kReadmePage && !hasReadme));
  return std::clamp(n, int{kWelcomePage}, int{kCopyingPage});
}

WizardButtons wizardButtons(int page, bool licenceAccepted) {
  WizardButtons b;
  b.back = page >= kLicencePage && page <= kReadyPage;
  b.next = page != kCopyingPage && !(page == kLicencePage && !licenceAccepted);
  return b;
}

std::string pageCaption(int page) {
  static const std::array<const char*, kWizardPageCount> captions = {
      "", "许可协议", "自述文本", "安装目录", "开始安装", "正在复制文件...", "安装成功!"};
  if (page < 0 || page >= kWizardPageCount) return {};
  return captions[static_cast<std::size_t>(page)];
}

}  // namespace qb::installer
