// The network module's download: one GET through Qt's network access, its
// failures sorted into a server that was not reached and one that answered
// without the file.
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "platform/network_module.h"

using qb::platform::DownloadStatus;

extern "C" void qb_network_download(const QString& url, int timeoutMs, qb::platform::UrlDownload& result) {
  QNetworkAccessManager manager;
  QNetworkRequest request{QUrl(url)};
  request.setTransferTimeout(timeoutMs);
  QNetworkReply* reply = manager.get(request);
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  loop.exec();
  result = {};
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
}
