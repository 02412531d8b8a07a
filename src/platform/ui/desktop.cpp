#include "platform/ui/desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace qb::platform {
namespace {

class SystemDesktop : public Desktop {
 public:
  bool openUrl(const QString& urlOrPath) override {
    QUrl url = QFileInfo(urlOrPath).isAbsolute() ? QUrl::fromLocalFile(urlOrPath) : QUrl(urlOrPath);
    return QDesktopServices::openUrl(url);
  }
  bool startDetached(const QString& program, const QStringList& arguments) override {
    return QProcess::startDetached(program, arguments);
  }
  QString findProgram(const QString& name) override { return QStandardPaths::findExecutable(name); }
};

Desktop* installed = nullptr;

}  // namespace

Desktop& desktop() {
  static SystemDesktop system;
  return installed ? *installed : system;
}

Desktop* installDesktop(Desktop* replacement) {
  Desktop* previous = installed;
  installed = replacement;
  return previous;
}

}  // namespace qb::platform
