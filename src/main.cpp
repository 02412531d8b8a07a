// The designer. Until the application frame exists this opens an empty main
// window, so that the build, the program folder and ./run.sh can be proven;
// `quilbar -Print <file>` prints a label without any window.
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>

#include "print/print_mode.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (qb::print::isPrintMode(args)) {
    QGuiApplication app(argc, argv);
    return qb::print::runPrintMode(args[1]);
  }
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Quilbar"));
  window.resize(1024, 768);
  window.show();
  return app.exec();
}
