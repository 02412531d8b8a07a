/*
 * Shows help topics in one modeless window that is reused for every request. showTopic loads the
 * page, then moves the window onto the modal dialog that is open, if there is one, and only then
 * shows it. An event filter on that dialog moves the window back when the dialog hides, so help
 * outlives the dialog it was called from.
 */
#include "app/help/help_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/frame/dialog_parent.h"
#include "app/frame/frame.h"
#include "app/help/about_help.h"
#include "app/help/help_window_names.h"
#include "app/language/translation.h"
#include "platform/ui/desktop.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::app {

namespace names = help_window;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The topics of the help buttons, the menu's contents page first.
constexpr const char* kTopics[] = {
    "",
    "/jqcz/1.htm",
    "/jqcz/6.htm",
    "/jqcz/comd.html",
    "/menu/6.htm",
    "/jqcz1/DPI.htm",
    "/jqcz1/EMF.htm",
    "/practical/2.htm",
    "/practical/5.htm",
    "/practical/8.htm",
    "/code/1.htm",
    "/code/4.htm",
    "/code/5.htm",
    "/code/6.htm",
    "/code/7.htm",
    "/code/8.htm",
    "/code/9.htm",
    "/code/12.htm",
    "/code/13.htm",
    "/code/14.htm",
    "/code/15.htm",
    "/code/17.htm",
    "/gnjs/1.htm",
    "/gnjs/2.htm",
};

// A QPointer turns null when the window is deleted, also when its parent deletes it, so
// helpWindow() then makes a new one.
QPointer<HelpWindow>& theHelpWindow() {
  static QPointer<HelpWindow> window;
  return window;
}

// The four values go in with one arg() call, so a "%1" inside a topic is not replaced again. The
// contents link is a full file URL and does not depend on the page shown before.
QString missingTopicPage(const QString& topic) {
  return u("<h1>%1</h1><p>%2</p><p><a href=\"%3\">%4</a></p>")
      .arg(translateText(u("找不到帮助主题")).toHtmlEscaped(),
           (translateText(u("帮助中没有这一页：")) + topic).toHtmlEscaped(),
           QUrl::fromLocalFile(helpTopicPath("")).toString(), translateText(u("帮助目录")).toHtmlEscaped());
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  platform::nameWindow(*this, platform::window::kHelpWindow);
  setWindowTitle(u("Quilbar 帮助教程"));
  setModal(false);
  browser_ = new QTextBrowser(this);
  platform::named(browser_, names::帮助浏览框);
  // Topics open here; anything else (web and mail addresses) on the desktop.
  browser_->setOpenLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    // A relative link is taken from the current page: "6.htm" on help/jqcz/1.htm becomes
    // help/jqcz/6.htm. The file test below ignores a "#" part, while setSource still gets it.
    const QUrl url = browser_->source().resolved(link);
    if (!url.isLocalFile()) {
      platform::desktop().openUrl(link.toString());
    } else if (QFileInfo(url.toLocalFile()).isFile()) {
      browser_->setSource(url);
    } else {
      browser_->setHtml(missingTopicPage(url.toLocalFile()));
    }
  });
  auto* contents = new QPushButton(u("目录(&C)"));
  platform::named(contents, names::目录按钮);
  auto* back = new QPushButton(u("后退(&B)"));
  platform::named(back, names::后退按钮);
  auto* close = new QPushButton(u("关闭(&X)"));
  platform::named(close, names::关闭按钮);
  connect(contents, &QPushButton::clicked, this, [this] { showTopic(""); });
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  // No backwardAvailable signal has come yet, so the first state is set by hand.
  back->setEnabled(false);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
  resize(800, 600);
  translateNewWindow(this);
}

bool HelpWindow::showTopic(std::string_view topic) {
  const QString path = helpTopicPath(topic);
  const bool found = QFileInfo(path).isFile();
  if (found) {
    browser_->setSource(QUrl::fromLocalFile(path));
  } else {
    browser_->setHtml(missingTopicPage(QString::fromUtf8(topic.data(), qsizetype(topic.size()))));
  }
  // Comes before show(), because changing the parent hides the window.
  followModalWindow();
  show();
  raise();
  activateWindow();
  return found;
}

void HelpWindow::followModalWindow() {
  // A modal window blocks every window but its own: help asked for from
  // one (its 帮助 button) stands on it, and goes back to the main window
  // when it closes, still open.
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == this) return;
  QWidget* owner = modal ? modal : dialogParent();
  // Already in place: a new setParent would only hide and move the window.
  if (!owner || parentWidget() == owner) return;
  // setParent moves the window, so its place is put back afterwards; passing the flags on keeps it
  // a window of its own.
  const QRect place = geometry();
  setParent(owner, windowFlags());
  setGeometry(place);
  if (modal) modal->installEventFilter(this);
}

// Acts only when the hiding dialog is still the parent; a filter left on a dialog that help has
// since moved away from does nothing. Leaving at the hide saves the window from being deleted with
// the dialog as its child. The event is not swallowed, so the dialog hides as usual.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && watched == parentWidget() && watched != dialogParent()) {
    watched->removeEventFilter(this);
    // Read before setParent, which hides the window; help the user had closed stays closed.
    const bool shown = isVisible();
    const QRect place = geometry();
    setParent(dialogParent(), windowFlags());
    setGeometry(place);
    if (shown) show();
  }
  return QDialog::eventFilter(watched, event);
}

HelpWindow& helpWindow() {
  QPointer<HelpWindow>& window = theHelpWindow();
  if (!window) window = new HelpWindow(dialogParent());
  return *window;
}

// Does nothing when no window exists.
void closeHelpWindow() { delete theHelpWindow().data(); }

std::span<const char* const> helpTopics() { return kTopics; }

}  // namespace qb::app
