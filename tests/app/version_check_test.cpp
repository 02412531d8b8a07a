#include "app/help/version_check.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "app/frame/frame.h"
#include "platform/ini.h"
#include "support/app_fixture.h"

namespace app = qb::app;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// A one-answer HTTP server on 127.0.0.1.
class LocalServer : public QObject {
 public:
  LocalServer(int status, QByteArray body) : status_(status), body_(std::move(body)) {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
      QTcpSocket* socket = server_.nextPendingConnection();
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        request += socket->readAll();
        if (!request.contains("\r\n\r\n")) return;
        QByteArray reason = status_ == 200 ? "OK" : "Not Found";
        socket->write("HTTP/1.1 " + QByteArray::number(status_) + " " + reason + "\r\nContent-Length: " +
                      QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_);
        socket->disconnectFromHost();
      });
    });
  }
  QString address() const { return QString("http://127.0.0.1:%1").arg(server_.serverPort()); }
  QByteArray request;

 private:
  QTcpServer server_;
  int status_;
  QByteArray body_;
};

class VersionCheckTest : public qb::apptest::FrameTest {
 protected:
  QString check(LocalServer& server) {
    qb::platform::settingsFile().writeString("verchk", "url", server.address().toStdString());
    qb::platform::ScriptedDialogs dialogs;
    qb::platform::DialogsScope scope(dialogs);
    app::checkNewVersion();
    return dialogs.messages().empty() ? QString() : dialogs.messages().back().text;
  }
};

}  // namespace

TEST_F(VersionCheckTest, SameStampIsTheNewest) {
  LocalServer server(200, ".V190312");
  EXPECT_EQ(check(server), u("您使用的已经是最新版本！"));
  EXPECT_TRUE(server.request.startsWith("GET /xqvz/ver_cn.txt "));
}

TEST_F(VersionCheckTest, AnyOtherTextAnnouncesANewVersion) {
  LocalServer server(200, ".V190312\r\n");
  EXPECT_EQ(check(server), u("您好，程序已经有了新版本，请到官网下载升级！"));
}

TEST_F(VersionCheckTest, EmptyFileCountsAsNewest) {
  LocalServer server(200, "");
  EXPECT_EQ(check(server), u("您使用的已经是最新版本！"));
}

TEST_F(VersionCheckTest, FailedDownloadIsAFailure) {
  LocalServer server(404, "missing");
  QString text = check(server);
  EXPECT_NE(text, u("您使用的已经是最新版本！"));
  EXPECT_EQ(text, u("无法获取新版本信息，请稍后再试！"));
}

TEST_F(VersionCheckTest, NoServerIsNoNetwork) {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  quint16 port = probe.serverPort();
  probe.close();
  qb::platform::settingsFile().writeString("verchk", "url",
                                           QString("http://127.0.0.1:%1/").arg(port).toStdString());
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope(dialogs);
  app::checkNewVersion();
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].text, u("无法连接网络，请检查网络是否正常连接！"));
}
