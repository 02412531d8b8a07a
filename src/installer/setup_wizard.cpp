#include "installer/setup_wizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <algorithm>

#include "installer/fatal_error.h"
#include "installer/frame_look.h"
#include "installer/install_step.h"
#include "installer/page_header.h"
#include "installer/runtime_packages.h"
#include "installer/setup_font.h"
#include "installer/setup_wizard_names.h"
#include "installer/wizard_flow.h"
#include "platform/text.h"
#include "platform/ui/accessible_names.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/named_controls.h"

namespace qb::installer {

namespace names = setup_wizard;

namespace {

// The client area inside a 526 x 381 window with its caption and border.
constexpr int kWindowWidth = 520;
constexpr int kWindowHeight = 351;
const QColor kPageBackground(237, 236, 242);

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

template <typename W>
W* place(QWidget* parent, platform::ControlName name, int x, int y, int w, int h, const QString& text = {}) {
  auto* widget = new W(parent);
  platform::named(widget, name);
  widget->setGeometry(x, y, w, h);
  if constexpr (std::is_base_of_v<QLabel, W> || std::is_base_of_v<QAbstractButton, W>) {
    if (!text.isEmpty()) widget->setText(text);
  }
  return widget;
}

QLabel* pageTitle(QWidget* page, platform::ControlName name, int width, const char* text) {
  auto* title = place<QLabel>(page, name, 16, 10, width, 24, u(text));
  title->setFont(songti(16, true));
  return title;
}

QLabel* wrapped(QLabel* label) {
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QPlainTextEdit* textBox(QWidget* page, platform::ControlName name) {
  auto* box = place<QPlainTextEdit>(page, name, 8, 86, 494, 170);
  box->setReadOnly(true);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return box;
}

}  // namespace

SetupWizard::SetupWizard(SetupState& state, bool standsAlone, QWidget* parent)
    : QDialog(parent), state_(state) {
  setObjectName(u("安装向导"));
  setFixedSize(kWindowWidth, kWindowHeight);
  Qt::WindowFlags flags =
      Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (standsAlone) flags |= Qt::WindowMinimizeButtonHint;
  setWindowFlags(flags);
  buildPages();
  buildFrameControls();
  fillTexts();
  showPage(kWelcomePage);
  platform::nameUnnamedControls(this);
}

void SetupWizard::buildPages() {
  pages_ = place<QStackedWidget>(this, names::选择夹1, 5, 3, 514, 321);
  pages_->setAutoFillBackground(true);
  QPalette palette = pages_->palette();
  palette.setColor(QPalette::Window, kPageBackground);
  pages_->setPalette(palette);
  static const platform::ControlName pageNames[kWizardPageCount] = {
      names::欢迎, names::协议, names::自述, names::目录, names::准备, names::进度, names::信息};
  for (platform::ControlName name : pageNames) {
    auto* page = new QWidget(pages_);
    platform::named(page, name);
    pages_->addWidget(page);
  }
  buildWelcomePage(pages_->widget(kWelcomePage));
  buildLicencePage(pages_->widget(kLicencePage));
  buildReadmePage(pages_->widget(kReadmePage));
  buildFolderPage(pages_->widget(kFolderPage));
  buildReadyPage(pages_->widget(kReadyPage));
  buildCopyingPage(pages_->widget(kCopyingPage));
  buildDonePage(pages_->widget(kDonePage));
}

void SetupWizard::buildWelcomePage(QWidget* page) {
  auto* backdrop = place<QLabel>(page, names::底纹1, 0, 10, 180, 314);
  backdrop->setStyleSheet("background: #5b7fb0;");
  auto* picture = place<QLabel>(page, names::图片框1, 9, 19, 164, 296);
  picture->setPixmap(QPixmap::fromImage(pictureFromBlock(state_.header.wizardPicture)));
  auto* frame = place<QFrame>(page, names::外形框2, 139, 4, 372, 286);
  frame->setFrameShape(QFrame::NoFrame);
  welcome_ = wrapped(place<QLabel>(frame, names::欢迎标签, 51, 26, 310, 65));
  welcome_->setFont(songti(20, true));
  hint_ = wrapped(place<QLabel>(frame, names::提示标签, 51, 102, 310, 175));
}

void SetupWizard::buildLicencePage(QWidget* page) {
  pageTitle(page, names::标签2, 87, "许可协议：");
  licence_ = textBox(page, names::协议编辑框);
  licence_->setAccessibleName(u("许可协议"));
  accept_ = place<QRadioButton>(page, names::接受单选框, 301, 265, 71, 16, u("我接受"));
  refuse_ = place<QRadioButton>(page, names::不接受单选框, 376, 265, 118, 16, u("我不接受"));
  refuse_->setChecked(true);
  connect(accept_, &QRadioButton::toggled, this, [this] { updateButtons(); });
}

void SetupWizard::buildReadmePage(QWidget* page) {
  pageTitle(page, names::标签4, 440, "自述文本：");
  readme_ = textBox(page, names::自述文本编辑框);
  readme_->setAccessibleName(u("自述文本"));
}

void SetupWizard::buildFolderPage(QWidget* page) {
  pageTitle(page, names::标签5, 440, "安装目录：");
  folderText_ = wrapped(place<QLabel>(page, names::安装目录标签, 14, 89, 482, 98));
  place<QLabel>(page, names::标签6, 14, 207, 81, 18, u("目标目录："));
  folder_ = place<QLineEdit>(page, names::目录编辑框, 83, 206, 348, 20);
  folder_->setAccessibleName(u("目标目录"));
  folder_->installEventFilter(this);
  auto* browse = place<QPushButton>(page, names::浏览目录按钮, 438, 205, 41, 22, u("..."));
  browse->setAccessibleName(u("浏览目录"));
  browse->setToolTip(u("浏览目录"));
  connect(browse, &QPushButton::clicked, this, [this] { this->browse(); });
}

void SetupWizard::buildReadyPage(QWidget* page) {
  pageTitle(page, names::标签8, 440, "开始安装");
  readyText_ = wrapped(place<QLabel>(page, names::开始安装标签, 14, 89, 482, 176));
}

void SetupWizard::buildCopyingPage(QWidget* page) {
  pageTitle(page, names::标签7, 440, "正在复制文件");
  place<QLabel>(page, names::标签9, 33, 104, 95, 16, u("正在复制："));
  fileName_ = place<QLabel>(page, names::文件名标签, 59, 129, 407, 16);
  place<QLabel>(page, names::标签10, 33, 166, 80, 16, u("进度："));
  progress_ = place<QProgressBar>(page, names::复制进度条, 47, 193, 422, 18);
  progress_->setRange(0, 100);
  progress_->setValue(0);
  place<QLabel>(page, names::标签11, 33, 220, 420, 16, u("您可以随时单击“取消”按钮中止复制进程。"));
}

void SetupWizard::buildDonePage(QWidget* page) {
  auto* title = place<QLabel>(page, names::标签12, 16, 10, 440, 26, u("安装成功!"));
  title->setFont(songti(21, true, true));
  doneText_ = wrapped(place<QLabel>(page, names::安装成功标签, 9, 89, 492, 101));
  runAfterExit_ = place<QCheckBox>(page, names::退出启动选择框, 265, 248, 200, 24, u("退出后启动被安装软件"));
  runAfterExit_->hide();
}

void SetupWizard::buildFrameControls() {
  header_ = new PageHeader(pictureFromBlock(state_.header.pageHeaderPicture), this);
  platform::named(header_, names::画板1);
  header_->setGeometry(13, 10, 493, 70);
  // The footer lies over the foot of the page control, transparent, so that
  // the controls at the foot of a page stay visible; the buttons stand on it.
  auto* footer = place<QLabel>(this, names::标签3, 2, 273, 515, 76);
  footer->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* line = place<QFrame>(this, names::外形框1, 10, 298, 494, 1);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  headerLine_ = line;
  headerTitle_ = place<QLabel>(this, names::标签1, 9, 287, 59, 24, u("软件安装"));
  headerTitle_->setFont(songti(12));
  headerTitle_->setAlignment(Qt::AlignCenter);
  headerTitle_->setAutoFillBackground(true);
  back_ = place<QPushButton>(this, names::上一步按钮, 220, 308, 80, 24, u("上一步<<(&P)"));
  next_ = place<QPushButton>(this, names::下一步按钮, 313, 308, 80, 24, u("下一步>>(&N)"));
  cancel_ = place<QPushButton>(this, names::取消按钮, 404, 308, 80, 24, u("取消(&C)"));
  for (auto* button : {back_, next_, cancel_}) button->setAutoDefault(false);
  connect(back_, &QPushButton::clicked, this, [this] { back(); });
  connect(next_, &QPushButton::clicked, this, [this] { next(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { cancelOrFinish(); });
  showHeader(false);
}

void SetupWizard::fillTexts() {
  const QString title = platform::toQString(state_.header.productTitle);
  setWindowTitle(title);
  welcome_->setText(u("欢迎使用“") + title + u("”！"));
  hint_->setText(u("本程序将把“") + title +
                 u("”安装到您的计算机中。\n\n单击“下一步”继续，或单击“取消”退出安装程序。"));
  licence_->setPlainText(platform::toQString(state_.header.licenceText));
  readme_->setPlainText(platform::toQString(state_.header.readmeText));
  folderText_->setText(u("安装程序将安装“") + title +
                       u("”到下面的目录中。\n\n若想安装到不同的目录，请直接在编辑框中输入新的目录路径。\n\n"
                         "您可以选择“取消”退出安装程序从而不安装“") +
                       title + u("”"));
  folder_->setText(QString::fromStdString(state_.installFolder));
  readyText_->setText(u("现在准备安装“") + title +
                      u("”。\n\n单击“下一步”按钮开始安装或单击“上一步”按钮重新输入安装信息。"));
  doneText_->setText(u("“") + title + u("”已经被成功安装。\n\n单击“完成”按钮退出安装程序。"));
}

int SetupWizard::currentPage() const { return pages_->currentIndex(); }

void SetupWizard::showPage(int page) {
  pages_->setCurrentIndex(page);
  updateButtons();
}

void SetupWizard::showHeader(bool shown) {
  header_->setVisible(shown);
  headerTitle_->setVisible(shown);
  headerLine_->setVisible(shown);
}

void SetupWizard::drawPageCaption(const QString& caption) { header_->setCaption(caption); }

void SetupWizard::updateButtons() {
  WizardButtons wanted = wizardButtons(currentPage(), accept_->isChecked());
  if (back_->isEnabled() != wanted.back) back_->setEnabled(wanted.back);
  if (next_->isEnabled() != wanted.next) next_->setEnabled(wanted.next);
}

bool SetupWizard::askKeepInstalling() {
  if (state_.installDone) return false;
  platform::MessageRequest box;
  box.title = u("询问");
  box.text =
      u("您确定要退出吗？\n\n安装还没有完成，如果您现在关闭安装程序，本软件将不会被安装到您的计算机中。\n\n"
        "您也可以稍后运行安装程序来完成安装。\n\n要继续安装，请单击“否”按钮。\n要退出安装，请单击“是”按钮。");
  box.icon = platform::MessageIcon::Question;
  box.buttons = platform::MessageButtons::YesNo;
  // Enter keeps installing: quitting takes a deliberate 是.
  box.defaultAnswer = platform::MessageAnswer::No;
  return platform::dialogs().message(box) != platform::MessageAnswer::Yes;
}

bool SetupWizard::stepPage(bool forward) {
  const int a = currentPage();
  const int n = stepTarget(a, forward, !state_.header.licenceText.empty(), !state_.header.readmeText.empty());
  if (n == a) return true;
  if (a == kLicencePage && !accept_->isChecked()) {
    if (askKeepInstalling()) return true;
    closeByProgram();
    return false;
  }
  if (n == kLicencePage) refuse_->setChecked(true);
  showPage(n);
  return true;
}

void SetupWizard::back() {
  if (currentPage() <= kReadyPage && !stepPage(false)) return;
  if (currentPage() == kWelcomePage) {
    showHeader(false);
    return;
  }
  drawPageCaption(QString::fromStdString(pageCaption(currentPage())));
}

void SetupWizard::next() {
  const int page = currentPage();
  if (page < kReadyPage) {
    if (!stepPage(true)) return;
  } else if (page == kReadyPage) {
    runInstallStep();
    if (closingByProgram_) return;
  }
  showHeader(true);
  drawPageCaption(QString::fromStdString(pageCaption(currentPage())));
}

void SetupWizard::cancelOrFinish() {
  if (state_.copyInProgress) {
    state_.copyInProgress = false;  // the install step asks at its next pause
    return;
  }
  if (askKeepInstalling()) return;
  if (state_.installDone) {
    QDir::setCurrent(QString::fromStdString(state_.installFolder));
    state_.startFolderSet = true;
    if (runAfterExit_->isChecked() && !state_.mainProgramPath.empty())
      QProcess::startDetached(QString::fromStdString(state_.mainProgramPath.string()), {});
  }
  closeByProgram();
}

void SetupWizard::browse() {
  platform::FolderRequest request;
  request.prompt = u("请输入欲安装到的目录:");
  request.initialFolder = folder_->text();
  if (auto chosen = platform::dialogs().chooseFolder(request); chosen && !chosen->isEmpty())
    folder_->setText(*chosen);
  folder_->setFocus();
}

void SetupWizard::runInstallStep() {
  if (installFolderFromText(folder_->text().toStdString()).empty()) {
    platform::MessageRequest box;
    box.title = u("错误");
    box.text = u(kEmptyFolderMessage);
    box.icon = platform::MessageIcon::Stop;
    platform::dialogs().message(box);
    return;
  }
  back_->hide();
  next_->hide();
  showPage(kCopyingPage);
  showHeader(true);
  drawPageCaption(QString::fromStdString(pageCaption(kCopyingPage)));
  InstallHooks hooks;
  hooks.progress = [this](const std::string& path, int percent) {
    fileName_->setText(QString::fromStdString(path));
    fileName_->repaint();
    progress_->setValue(percent);
    progress_->repaint();
  };
  hooks.keepGoing = [this] {
    QApplication::processEvents();
    if (state_.copyInProgress) return true;
    if (!askKeepInstalling()) return false;
    state_.copyInProgress = true;
    return true;
  };
  state_.copyInProgress = true;
  InstallOutcome outcome = runInstall(state_.header, folder_->text().toStdString(), state_.options, hooks);
  state_.copyInProgress = false;
  state_.installFolder = outcome.installFolder.string();
  state_.mainProgramPath = outcome.mainProgramPath;
  state_.fontAdded = outcome.fontAdded;
  if (outcome.result == InstallResult::Quit) {
    closeByProgram();
    return;
  }
  if (outcome.result != InstallResult::Done) {
    showFatalError(outcome.message);
    closeByProgram();
    return;
  }
  if (state_.header.offerRunAfterExit) runAfterExit_->show();
  // What the designer still needs from Debian is named with the command
  // that installs it; the text can be selected and copied.
  if (const std::string notice = missingPackagesNotice(missingPackages(designerRuntimePackages()));
      !notice.empty()) {
    doneText_->setText(u("“") + windowTitle() + u("”已经被成功安装。\n\n") + QString::fromStdString(notice) +
                       u("\n\n单击“完成”按钮退出安装程序。"));
    doneText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    doneText_->resize(doneText_->width(),
                      std::max(doneText_->height(), doneText_->heightForWidth(doneText_->width())));
  }
  state_.installDone = true;
  cancel_->setText(u("完成(&F)"));
  showPage(kDonePage);
}

void SetupWizard::closeByProgram() {
  closingByProgram_ = true;
  done(state_.installDone ? Accepted : Rejected);
}

// Escape is a close request like the title bar's button.
void SetupWizard::reject() {
  if (closingByProgram_)
    QDialog::reject();
  else
    close();
}

void SetupWizard::closeEvent(QCloseEvent* event) {
  if (closingByProgram_) {
    event->accept();
    return;
  }
  event->ignore();
  if (state_.copyInProgress) {
    // A close during the copy is a cancel: the copy stops in order at its
    // next pause, after the question.
    state_.copyInProgress = false;
    return;
  }
  if (!askKeepInstalling()) closeByProgram();
}

bool SetupWizard::eventFilter(QObject* watched, QEvent* event) {
  if (watched == folder_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) next();
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace qb::installer
