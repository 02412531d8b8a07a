#pragma once
// The start window "quilbar": shows the version while the main window is
// being prepared, and refuses to run a second copy of the program.
#include <QTimer>
#include <QWidget>
#include <functional>

class QLabel;

namespace qb::app {

class StartWindow : public QWidget {
  Q_OBJECT

 public:
  // `loadMainWindow` runs once: at once when `[Open] Start screen` is "1",
  // else on the first tick of the 400 ms timer 时钟1.
  explicit StartWindow(std::function<void()> loadMainWindow, QWidget* parent = nullptr);
  // Starts the wait (or loads at once).
  void begin();
  QTimer& timer() { return timer_; }
  // The version line: "版本: 9.0.V190312" in the UI language.
  static QString versionText();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void load();
  std::function<void()> loadMainWindow_;
  QTimer timer_;
  bool loaded_ = false;
};

}  // namespace qb::app
