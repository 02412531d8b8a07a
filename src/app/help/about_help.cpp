/*
 * Finds and starts a desktop calculator, maps help topics to file paths and builds the modal about
 * window. The availability test and the start share one search, and nothing of it is kept here
 * between calls, so each call looks again. Requests for help go on to the single help window,
 * which comes back to helpTopicPath for the file.
 */
#include "app/help/about_help.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/frame/frame.h"
#include "app/help/about_window_names.h"
#include "app/help/help_window.h"
#include "app/language/translation.h"
#include "platform/files.h"
#include "platform/ui/desktop.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::app {

namespace names = about_window;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Calculators a Linux desktop may have, most common first.
const char* const kCalculators[] = {"gnome-calculator", "kcalc",         "galculator",
                                    "mate-calc",        "qalculate-gtk", "xcalc"};

// The desktop's own calculator, named by the desktop it belongs to
// ($XDG_CURRENT_DESKTOP), goes before the others.
struct DesktopCalculator {
  const char* desktop;
  const char* program;
};
constexpr DesktopCalculator kDesktopCalculators[] = {
    {"GNOME", "gnome-calculator"}, {"KDE", "kcalc"}, {"MATE", "mate-calc"}, {"XFCE", "galculator"}};

// Lists the candidates in order and answers the path of the first one found, or an empty string.
// With XDG_CURRENT_DESKTOP at "ubuntu:GNOME" the parts are UBUNTU and GNOME, so gnome-calculator
// leads; it comes up again in the general list, which costs only a second lookup.
QString findCalculator() {
  QStringList order;
  const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toUpper().split(u':');
  for (const DesktopCalculator& c : kDesktopCalculators)
    if (desktops.contains(u(c.desktop))) order << u(c.program);
  for (const char* name : kCalculators) order << u(name);
  for (const QString& name : order) {
    QString path = platform::desktop().findProgram(name);
    if (!path.isEmpty()) return path;
  }
  return {};
}

// Qt emits linkActivated because the label is not set to open external links itself. Escaping
// keeps a quote or "&" in the target from breaking the markup. The label has no parent until a
// layout takes it.
QLabel* link(platform::ControlName name, const QString& text, const QString& target) {
  auto* label =
      new QLabel(QString("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), text.toHtmlEscaped()));
  platform::named(label, name);
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  QObject::connect(label, &QLabel::linkActivated,
                   [](const QString& url) { platform::desktop().openUrl(url); });
  return label;
}

}  // namespace

// A topic has to begin with "/", since it is appended straight to the folder: "/jqcz/6.htm" gives
// help/jqcz/6.htm under the program folder. Whether the file exists is left to the caller.
QString helpTopicPath(std::string_view topic) {
  QString folder = QString::fromStdString(platform::programFolderPath().string()) + "/help";
  if (topic.empty()) return folder + "/index.htm";
  return folder + QString::fromUtf8(topic.data(), qsizetype(topic.size()));
}

void openHelp() { helpWindow().showTopic(""); }

void openHelpTopic(std::string_view topic) { helpWindow().showTopic(topic); }

bool calculatorAvailable() { return !findCalculator().isEmpty(); }

void runCalculator() {
  const QString calculator = findCalculator();
  if (calculator.isEmpty()) {
    showMessage(
        "没有找到计算器程序！请安装 gnome-calculator、kcalc、galculator、mate-calc、qalculate-gtk 或 xcalc。",
        platform::MessageIcon::Exclamation);
    return;
  }
  // Started on its own, so that it stays when the designer ends.
  if (!platform::desktop().startDetached(calculator, {}))
    showMessage("计算器 " + calculator.toStdString() + " 没有启动！", platform::MessageIcon::Exclamation);
}

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
  platform::nameWindow(*this, platform::window::kAboutWindow);
  setWindowTitle(u("关于 Quilbar"));
  auto* layout = new QVBoxLayout(this);
  auto* picture = new QLabel;
  platform::named(picture, names::图片框1);
  picture->setPixmap(
      QPixmap(QString::fromStdString(platform::programFolderPath().string()) + "/icons/quilbar.png"));
  layout->addWidget(picture);
  auto* title = new QLabel(u("Quilbar 通用条码标签设计系统"));
  layout->addWidget(title);
  auto* version = new QLabel;
  platform::named(version, names::版本标签);
  layout->addWidget(version);
  // Languages 1 and 2 have pages of their own; every other value gets the root page.
  QString home = uiLanguage() == 1   ? u("https://quilbar.example/cht/")
                 : uiLanguage() == 2 ? u("https://quilbar.example/en/")
                                     : u("https://quilbar.example/");
  layout->addWidget(link(names::超级链接框2, u("https://quilbar.example/"), home));
  layout->addWidget(
      link(names::超级链接框4, u("support@quilbar.example"), u("mailto:support@quilbar.example")));
  auto* ok = new QPushButton(u("确定(&O)"));
  platform::named(ok, names::超级按钮4);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(ok);
  translateNewWindow(this);
  // Set after the window's translation pass; only the prefix goes through translateText, the
  // number and the stamp are appended as they are.
  version->setText(translateText(u("版本号: ")) + u(kVersionText) + u(kBuildStamp));
}

void openAboutWindow() {
  AboutWindow window;
  window.exec();
}

}  // namespace qb::app
