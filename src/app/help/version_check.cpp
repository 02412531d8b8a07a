#include "app/help/version_check.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "platform/settings_table.h"

namespace qb::app {

QString versionServerAddress() {
  QString address = QString::fromStdString(platform::settingText(platform::setting::kVersionCheckAddress));
  while (address.endsWith('/')) address.chop(1);
  return address;
}

const char* versionFilePath(int language) {
  if (language == 0) return "/xqvz/ver_cn.txt";
  if (language == 1) return "/xqvz/ver_cht.txt";
  return "/xqvz/ver_en.txt";
}

Download downloadVersionText(const QString& url, int timeoutMs) {
  QNetworkAccessManager manager;
  QNetworkRequest request{QUrl(url)};
  request.setTransferTimeout(timeoutMs);
  QNetworkReply* reply = manager.get(request);
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  loop.exec();
  Download result;
  QNetworkReply::NetworkError error = reply->error();
  int httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (error == QNetworkReply::NoError && (httpStatus == 0 || httpStatus == 200)) {
    result.status = DownloadStatus::Done;
    result.bytes = reply->readAll().toStdString();
  } else if (error == QNetworkReply::ConnectionRefusedError || error == QNetworkReply::HostNotFoundError ||
             error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError ||
             error == QNetworkReply::TemporaryNetworkFailureError ||
             error == QNetworkReply::NetworkSessionFailedError ||
             error == QNetworkReply::UnknownNetworkError) {
    result.status = DownloadStatus::Unreachable;
  }
  reply->deleteLater();
  return result;
}

void checkNewVersion() {
  QString url = versionServerAddress() + versionFilePath(uiLanguage());
  Download download = downloadVersionText(url);
  using platform::MessageIcon;
  if (download.status == DownloadStatus::Unreachable) {
    showMessage("无法连接网络，请检查网络是否正常连接！", MessageIcon::Stop);
  } else if (download.status == DownloadStatus::Failed) {
    // Not knowing the newest version is not the same as having it.
    showMessage("无法获取新版本信息，请稍后再试！", MessageIcon::Stop);
  } else if (!download.bytes.empty() && download.bytes != kBuildStamp) {
    showMessage("您好，程序已经有了新版本，请到官网下载升级！", MessageIcon::Exclamation);
  } else {
    showMessage("您使用的已经是最新版本！", MessageIcon::Information);
  }
}

}  // namespace qb::app
