#include "installer/setup_run.h"

#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "installer/default_applications.h"
#include "installer/desktop_entries.h"
#include "installer/fatal_error.h"
#include "installer/install_paths.h"
#include "installer/runtime_packages.h"
#include "installer/setup_frame.h"
#include "installer/setup_wizard.h"
#include "installer/uninstall.h"
#include "platform/gdi/fonts/gui_application.h"
#include "platform/gdi/objects/color.h"
#include "platform/printable_text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/echo_dialogs.h"

namespace fs = std::filesystem;

namespace qb::installer {

namespace {

// Border colours of the themed look, by scheme (Windows RGB).
constexpr std::uint32_t kSchemeBorders[] = {0xBD9E7B, 0x7FB9A4, 0xD7C5C6};

void applyThemedLook(const SetupHeader& h) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app || h.styleOn != 1 || h.styleScheme < 1 || h.styleScheme > 3) return;
  std::uint32_t rgb = kSchemeBorders[h.styleScheme - 1];
  QString colour = platform::gdi::toQColor(rgb).name();
  app->setStyleSheet(
      QString("QLineEdit, QPlainTextEdit, QProgressBar { border: 1px solid %1; }").arg(colour));
}

void removeDataFile(const SetupState& state) {
  std::error_code ec;
  fs::remove(state.header.dataFilePath, ec);
}

// The desktop places an install used: a folder in the home folder was a
// user's install, also when root removes it.
InstallScope scopeOfFolder(const std::string& folder) {
  const fs::path home = desktopPlaces(InstallScope::User).home;
  return isBelow(fs::absolute(folder).lexically_normal(), home) ? InstallScope::User : currentScope();
}

void afterInstall(SetupState& state) {
  if (!state.startFolderSet) QDir::setCurrent(QString::fromStdString(state.installFolder));
  const DefaultsBefore before = defaultsBefore(state.options.places);
  refreshDesktopCaches(state.options.places, true, state.fontAdded);
  noteAddedDefaults(platform::ProfileFile(fs::path(state.installFolder) / kUninstallListName), before);
}

}  // namespace

LoadedSetup loadSetup(const std::string& dataFile, InstallScope scope) {
  LoadedSetup loaded;
  std::error_code ec;
  if (!fs::exists(dataFile, ec)) {
    loaded.error = "数据文件名不存在!";
    return loaded;
  }
  if (fs::is_directory(dataFile, ec)) {
    loaded.error = dataFileMessage(DataFileError::CannotOpen);
    return loaded;
  }
  HeaderResult header = readSetupHeaderFile(dataFile);
  if (header.error != DataFileError::None) {
    loaded.error = dataFileMessage(header.error);
    return loaded;
  }
  loaded.state.header = std::move(header.header);
  loaded.state.header.dataFilePath = fs::absolute(dataFile, ec).string();
  loaded.state.options = defaultInstallOptions(scope);
  loaded.state.installFolder = proposedFolder(
      loaded.state.header.defaultFolder, loaded.state.header.underProgramFiles, loaded.state.options.places);
  return loaded;
}

InstallOptions defaultInstallOptions(InstallScope scope) {
  InstallOptions options;
  std::error_code ec;
  options.sourceFolder = fs::current_path(ec);
  options.uninstaller = fs::read_symlink("/proc/self/exe", ec);
  options.places = desktopPlaces(scope);
  return options;
}

SetupRun::SetupRun(std::vector<std::string> args) {
  SetupCommand command = parseSetupCommand(args);
  if (command.mode != SetupMode::Install) {
    ended_ = true;
    showFatalError(kCommandLineMessage);
    return;
  }
  start(command);
}

SetupRun::~SetupRun() = default;

void SetupRun::start(const SetupCommand& command) {
  LoadedSetup loaded = loadSetup(command.dataFile, command.userScope ? InstallScope::User : currentScope());
  if (!loaded.error.empty()) {
    ended_ = true;
    showFatalError(loaded.error);
    return;
  }
  state_ = std::move(loaded.state);
  applyThemedLook(state_.header);
  frame_ = std::make_unique<SetupFrame>(state_.header);
  const bool alone = state_.header.wizardOnly;
  wizard_ = std::make_unique<SetupWizard>(state_, alone, alone ? nullptr : frame_.get());
  QObject::connect(wizard_.get(), &QDialog::finished, wizard_.get(), [this] { finishRegistration(); });
  if (!alone) {
    frame_->show();
    wizard_->setWindowModality(Qt::ApplicationModal);
  }
  wizard_->show();
}

void SetupRun::finishRegistration() {
  if (ended_) return;
  ended_ = true;
  if (state_.installDone) {
    afterInstall(state_);
    // The data file is one-use; a cancelled or failed run keeps it.
    removeDataFile(state_);
  }
  if (frame_) frame_->close();
  QCoreApplication::quit();
}

int runUnattendedInstall(const std::string& dataFile, const std::string& folder, InstallScope scope) {
  LoadedSetup loaded = loadSetup(dataFile, scope);
  if (!loaded.error.empty()) {
    std::fprintf(stderr, "quilbar-setup: %s\n", platform::printableText(loaded.error).c_str());
    return kFatalExitCode;
  }
  SetupState& state = loaded.state;
  InstallHooks hooks;
  hooks.progress = [](const std::string& path, int percent) {
    std::printf("%3d%% %s\n", percent, platform::printableText(path).c_str());
  };
  InstallOutcome outcome =
      runInstall(state.header, folder.empty() ? state.installFolder : folder, state.options, hooks);
  if (outcome.result != InstallResult::Done) {
    std::fprintf(stderr, "quilbar-setup: %s\n", platform::printableText(outcome.message).c_str());
    return kFatalExitCode;
  }
  state.installFolder = outcome.installFolder.string();
  state.fontAdded = outcome.fontAdded;
  afterInstall(state);
  removeDataFile(state);
  std::printf("quilbar-setup: installed into %s\n", platform::printableText(state.installFolder).c_str());
  if (const std::string notice = missingPackagesNotice(missingPackages(designerRuntimePackages()));
      !notice.empty())
    std::fprintf(stderr, "quilbar-setup: %s\n", notice.c_str());
  return 0;
}

int runUninstallCommand(const std::string& folder, bool unattended) {
  if (!unattended && platform::displayAvailable()) {
    platform::MessageRequest box;
    box.title = QStringLiteral("询问");
    box.text = QStringLiteral("确定要卸载“%1”中安装的软件吗？").arg(QString::fromStdString(folder));
    box.icon = platform::MessageIcon::Question;
    box.buttons = platform::MessageButtons::YesNo;
    if (platform::dialogs().message(box) != platform::MessageAnswer::Yes) return 0;
  }
  UninstallResult result = runUninstall(folder, desktopPlaces(scopeOfFolder(folder)));
  if (!result.listFound) {
    std::fprintf(stderr, "quilbar-setup: %s holds no uninstall.ini\n",
                 platform::printableText(folder).c_str());
    return kFatalExitCode;
  }
  for (const auto& p : result.refused)
    std::fprintf(stderr, "quilbar-setup: not removed (no path of the install): %s\n",
                 platform::printableText(p.string()).c_str());
  // The paths come from the list, which anyone who could write it wrote:
  // each is one line, without the terminal's escapes.
  for (const auto& p : result.kept)
    std::fprintf(stderr, "quilbar-setup: could not remove %s\n", platform::printableText(p.string()).c_str());
  std::printf("quilbar-setup: removed %d entries\n", result.removed);
  return result.refused.empty() && result.kept.empty() ? 0 : kFatalExitCode;
}

int runSetup(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  SetupCommand command = parseSetupCommand(args);
  const bool display =
      !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  if (command.mode == SetupMode::Wrong) {
    std::fprintf(stderr, "%s\n", kUsage);
    if (!display) {
      std::fprintf(stderr, "quilbar-setup: %s\n", kCommandLineMessage);
      return kFatalExitCode;
    }
    QApplication app(argc, argv);
    showFatalError(kCommandLineMessage);  // the box, then the exit
    return kFatalExitCode;
  }
  if (command.unattended) {
    QCoreApplication app(argc, argv);
    const InstallScope scope = command.userScope ? InstallScope::User : currentScope();
    return command.mode == SetupMode::Install ? runUnattendedInstall(command.dataFile, command.folder, scope)
                                              : runUninstallCommand(command.folder, true);
  }
  platform::gdi::useOffscreenWithoutDisplay();
  QApplication app(argc, argv);
  if (command.mode == SetupMode::Uninstall) return runUninstallCommand(command.folder, false);
  if (!platform::displayAvailable()) {
    std::fprintf(stderr,
                 "quilbar-setup: the wizard needs a display (DISPLAY or WAYLAND_DISPLAY); "
                 "without one install with: quilbar-setup --unattended DATAFILE\n");
    return kNoDisplayExit;
  }
  SetupRun run(args);
  if (run.ended()) return kFatalExitCode;
  return app.exec();
}

}  // namespace qb::installer
