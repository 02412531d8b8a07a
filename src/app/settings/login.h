#pragma once
// The operator login and the password window 密码设置窗口.
#include <QDialog>
#include <string>

class QCheckBox;
class QLineEdit;

namespace qb::app {

class FrameWindow;

enum class LoginResult { Right = 0, Wrong = 1, Cancelled = -1 };

// Asks for the password (masked); a store that cannot be read refuses.
LoginResult checkLoginPassword();
// 登录...: asks until the password is right or the question is cancelled;
// a right one unlocks the main window `frame`.
void loginCommand(FrameWindow* frame);

// The start-up check: locks the designer when a password is stored or when
// the store exists but cannot be read; disables 登录... when no password is
// stored or there is no store. True when the designer was locked.
bool applyStartupLogin(FrameWindow* frame);

class PasswordWindow : public QDialog {
  Q_OBJECT

 public:
  // Over the main window `frame`, whose 登录... goes off when the password
  // is cleared.
  explicit PasswordWindow(FrameWindow* frame = nullptr);
  // False when the store could not be opened: the window is not shown.
  bool storeOpened() const { return opened_; }
  void savePasswordCommand();  // 确认

 private:
  FrameWindow* frame_ = nullptr;
  bool opened_ = false;
  std::string currentPassword_;
  QLineEdit* oldPassword_ = nullptr;  // 密码编辑框0
  QLineEdit* newPassword_ = nullptr;  // 密码编辑框1
  QLineEdit* repeated_ = nullptr;     // 密码编辑框2
  QCheckBox* askAtStart_ = nullptr;   // 选择框1
};

void openPasswordWindow(FrameWindow* frame);

}  // namespace qb::app
