#include "print/print_mode.h"

#include <iostream>

#include "document/label_document.h"
#include "file/label_file_reader.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/text.h"
#include "print/driver_resolution.h"
#include "print/print_command.h"
#include "print/printer_access.h"
#include "render/picture_run.h"

namespace qb::print {

std::vector<std::string> splitCommandLine(std::string_view text) {
  std::vector<std::string> args;
  size_t i = 0;
  auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (i < text.size()) {
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i >= text.size()) break;
    std::string arg;
    if (text[i] == '"') {
      size_t close = text.find('"', i + 1);
      size_t end = close == std::string_view::npos ? text.size() : close;
      arg = std::string(text.substr(i + 1, end - i - 1));
      i = close == std::string_view::npos ? text.size() : close + 1;
    } else {
      while (i < text.size() && !isBlank(text[i])) arg += text[i++];
    }
    args.push_back(std::move(arg));
  }
  return args;
}

bool isPrintMode(const std::vector<std::string>& args) { return args.size() == 2 && args[0] == "-Print"; }

int runPrintMode(const std::string& file, const PrintModeOptions& options) {
  auto say = [&](const std::string& utf8) {
    if (options.message) {
      options.message(utf8);
    } else {
      std::cerr << "Quilbar: " << utf8 << '\n';
    }
  };
  platform::SingleInstanceLock lock(options.lockFolder.empty() ? platform::runtimeFolder()
                                                               : options.lockFolder);
  if (!lock.tryAcquire()) {
    say("Quilbar 已经启动，请不要重复运行！");
    return kAlreadyRunningExit;
  }
  refreshPrinterNominalDpi();
  document::LabelDocument& document = document::labelDocument();
  std::string path = platform::fromNativePath(std::filesystem::path(file));
  file::OpenOptions open;
  open.printerNominalDpi = printerNominalDpi();
  open.findInstalledFont = {};
  if (!file::openLabelFile(path, document, open).opened) {
    say("the label file could not be opened: " + file);
    return kNotOpenedExit;
  }
  document.documentOpen = 1;
  document.currentFilePath = path;
  checkPrinterDriverResolution(document, DriverCheckMode::LabelOpened, 0, {});

  // Printing from the command line blocks on no window: the message of a
  // missing linked picture goes where the other messages go.
  render::MissingPictureSinkScope pictures([&](const std::string& gbkPath) {
    say(platform::gbkToUtf8(
        render::missingPictureText(gbkPath, [](std::string_view t) { return std::string(t); })));
  });
  PrintCommandOptions print;
  print.printerName = options.printerName;
  print.pdfFile = options.pdfFile;
  print.message = [&](const std::string& gbk) { say(platform::gbkToUtf8(gbk)); };
  const PrintCommandResult result = runPrintCommand(document, print);
  if (!result.printed) return kNothingPrintedExit;
  if (!result.pdfFile.empty()) say("printed to " + result.pdfFile.string());
  return kPrintedExit;
}

}  // namespace qb::print
