#pragma once
// The setup wizard: seven stacked pages (welcome, licence, read-me, folder,
// ready, copying, done) with Back, Next and Cancel/Finish. Next on the ready
// page runs the install step inside the click; the copy lets events run
// between entries, which is how Cancel reaches it.
#include <QDialog>
#include <QString>

#include "installer/setup_state.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace qb::installer {

class PageHeader;

class SetupWizard : public QDialog {
 public:
  // `standsAlone`: no frame behind the wizard (it then has a minimize button).
  SetupWizard(SetupState& state, bool standsAlone, QWidget* parent = nullptr);

  int currentPage() const;
  bool askKeepInstalling();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildPages();
  void buildWelcomePage(QWidget* page);
  void buildLicencePage(QWidget* page);
  void buildReadmePage(QWidget* page);
  void buildFolderPage(QWidget* page);
  void buildReadyPage(QWidget* page);
  void buildCopyingPage(QWidget* page);
  void buildDonePage(QWidget* page);
  void buildFrameControls();
  void fillTexts();

  void back();
  void next();
  void cancelOrFinish();
  void browse();
  // False when the user chose to quit (the wizard is then closing).
  bool stepPage(bool forward);
  void showPage(int page);
  void drawPageCaption(const QString& caption);
  void showHeader(bool shown);
  void updateButtons();
  void runInstallStep();
  void closeByProgram();

  SetupState& state_;
  bool closingByProgram_ = false;
  QStackedWidget* pages_ = nullptr;
  PageHeader* header_ = nullptr;
  QLabel* headerTitle_ = nullptr;
  QWidget* headerLine_ = nullptr;
  QLabel* welcome_ = nullptr;
  QLabel* hint_ = nullptr;
  QPlainTextEdit* licence_ = nullptr;
  QRadioButton* accept_ = nullptr;
  QRadioButton* refuse_ = nullptr;
  QPlainTextEdit* readme_ = nullptr;
  QLabel* folderText_ = nullptr;
  QLineEdit* folder_ = nullptr;
  QLabel* readyText_ = nullptr;
  QLabel* fileName_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* doneText_ = nullptr;
  QCheckBox* runAfterExit_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace qb::installer
