#include "app/shell/fatal_errors.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/label/shut_down.h"
#include "platform/partial_files.h"
#include "print/run/print_mode.h"

namespace qb::app {

void reportJobOutOfMemory() {
  // Written without allocating: the memory is gone (so in the stored
  // language, as no translation can run now).
  static constexpr char kLine[] = "Quilbar: 没有打印：程序的内存用完了\n";
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, kLine, sizeof kLine - 1);
}

namespace {

// A fault print mode cannot go on after: nothing asked, nothing partial left.
[[noreturn]] void endUnattendedJob(bool outOfMemory, const std::string& text) {
  platform::removeRegisteredPartialFiles();
  if (outOfMemory) {
    reportJobOutOfMemory();
    ::_exit(print::kNothingPrintedExit);
  }
  std::fprintf(stderr, "Quilbar: %s %s\n", "程序异常错误，请及时联系我们！", text.c_str());
  std::abort();
}

}  // namespace

void installFatalErrorHandler() {
  std::set_terminate([] {
    std::string text;
    bool outOfMemory = false;
    if (auto current = std::current_exception()) {
      try {
        std::rethrow_exception(current);
      } catch (const std::bad_alloc&) {
        outOfMemory = true;
      } catch (const std::exception& e) {
        text = e.what();
      } catch (...) {
      }
    }
    if (frameState().unattendedJob) endUnattendedJob(outOfMemory, text);
    fatalErrorHandler(programDesigner().document(), 0, text);
    std::abort();
  });
}

}  // namespace qb::app
