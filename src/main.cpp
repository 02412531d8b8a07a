// The designer. Until the application frame exists this opens an empty main
// window, so that the build, the program folder and ./run.sh can be proven.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Quilbar"));
  window.resize(1024, 768);
  window.show();
  return app.exec();
}
