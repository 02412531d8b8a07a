/*
 * Fetches the version file of the UI language and tells the user how it compares with this build.
 * The download outcome is tested first, so its content counts only after neither failure applies.
 */
#include "app/help/version_check.h"

#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "platform/settings_table.h"
#include "platform/url_download.h"

namespace qb::app {

// Every trailing "/" goes, because versionFilePath begins with one; an empty setting stays empty.
QString versionServerAddress() {
  QString address = QString::fromStdString(platform::settingText(platform::setting::kVersionCheckAddress));
  while (address.endsWith('/')) address.chop(1);
  return address;
}

// Any value other than 0 and 1 gets the English file.
const char* versionFilePath(int language) {
  if (language == 0) return "/xqvz/ver_cn.txt";
  if (language == 1) return "/xqvz/ver_cht.txt";
  return "/xqvz/ver_en.txt";
}

void checkNewVersion() {
  QString url = versionServerAddress() + versionFilePath(uiLanguage());
  const platform::UrlDownload download = platform::downloadUrl(url, kVersionCheckTimeoutMs);
  using platform::MessageIcon;
  if (download.status == platform::DownloadStatus::Unreachable) {
    showMessage("无法连接网络，请检查网络是否正常连接！", MessageIcon::Stop);
  } else if (download.status == platform::DownloadStatus::Failed) {
    // Not knowing the newest version is not the same as having it.
    showMessage("无法获取新版本信息，请稍后再试！", MessageIcon::Stop);
  } else if (!download.bytes.empty() && download.bytes != kBuildStamp) {
    showMessage("您好，程序已经有了新版本，请到官网下载升级！", MessageIcon::Exclamation);
  } else {
    showMessage("您使用的已经是最新版本！", MessageIcon::Information);
  }
}

}  // namespace qb::app
