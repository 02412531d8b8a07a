#include "app/shell/start_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "app/shell/start_window_names.h"
#include "platform/settings_table.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::app {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

StartWindow::StartWindow(std::function<void()> loadMainWindow, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen), loadMainWindow_(std::move(loadMainWindow)) {
  platform::nameWindow(*this, platform::window::kStartWindow);
  setWindowTitle(u("quilbar"));
  resize(420, 220);
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(u("Quilbar 通用条码标签设计系统"));
  QFont font = title->font();
  font.setPointSize(font.pointSize() + 6);
  title->setFont(font);
  layout->addWidget(title);
  auto* version = new QLabel(versionText());
  platform::named(version, start_window::版本标签);
  layout->addWidget(version);
  auto* maker = new QLabel(translateText(u("Quilbar 开发团队 版权所有")));
  platform::named(maker, start_window::著作权标签);
  layout->addWidget(maker);
  QString contact = u("主页: https://quilbar.example\r\n邮件: support@quilbar.example");
  if (uiLanguage() == 1 || uiLanguage() == 2) {
    QString home = uiLanguage() == 1 ? u("https://quilbar.example/cht/") : u("https://quilbar.example/en/");
    contact = translateText(u("主页:")) + " " + home + "\r\n" + translateText(u("邮件:")) +
              " support@quilbar.example";
  }
  auto* copyright = new QLabel(contact);
  platform::named(copyright, start_window::版权文字);
  layout->addWidget(copyright);
  timer_.setObjectName(u("时钟1"));
  connect(&timer_, &QTimer::timeout, this, &StartWindow::load);
}

QString StartWindow::versionText() { return translateText(u("版本: ")) + u(kVersionText) + u(kBuildStamp); }

void StartWindow::begin() {
  if (platform::settingFlag(platform::setting::kNoStartScreen)) {
    load();
    return;
  }
  timer_.start(400);
}

void StartWindow::load() {
  timer_.stop();
  if (loaded_) return;
  loaded_ = true;
  loadMainWindow_();
}

void StartWindow::closeEvent(QCloseEvent* event) {
  // Only the main window's creation takes the start window away.
  if (!loaded_) event->ignore();
}

}  // namespace qb::app
