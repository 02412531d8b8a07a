#pragma once
// The batch compilation window "条码批量编制:": a list of barcode data
// generated from a start value (batch_window_generation.cpp), kept in the
// grid 高级表格1, edited there, saved to and opened from batch data files,
// imported from text files, workbooks and Access databases and exported to
// text files and workbooks (batch_window_files.cpp).

#include <QDialog>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "data/batch/batch_grid.h"
#include "data/batch/batch_grid_edits.h"
#include "document/data_source_def.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QVBoxLayout;

namespace qb::app {

class BatchGridModel;
class FrameWindow;

class BatchWindow : public QDialog {
  Q_OBJECT

 public:
  // With a batch data file (a model path) the grid starts with its records;
  // otherwise it starts reset. Over the main window `frame`, whose object
  // list shows a data source the window keeps.
  explicit BatchWindow(const std::string& batchFile = {}, FrameWindow* frame = nullptr);
  ~BatchWindow() override;

  bool busy() const { return busy_; }
  // Work that lasts longer than this shows its progress window (after
  // kBatchProgressAfter unless set).
  void setProgressAfter(std::chrono::milliseconds after) { progressAfter_ = after; }
  const data::BatchGrid& grid() const;
  QTableView* gridView() const { return view_; }

  // The buttons' handlers.
  void generateBatch();
  void saveBatchDataFile();
  void openBatchDataFile();
  void importBatchData();
  void exportBatchData();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  FrameWindow* frame_ = nullptr;
  void build();
  QWidget* buildInputs();
  QGridLayout* buildStartColumn(QWidget* area);
  QGroupBox* buildRulesBox(QWidget* area);
  QVBoxLayout* buildAffixColumn(QWidget* area);
  QWidget* buildGridArea();
  QWidget* buildHintArea();
  void connectControls();
  void localise();

  // Generation (batch_window_generation.cpp).
  void applyBatchDataType();
  void updateBatchCheckPreview();
  void selfCheckClicked();
  void showCheckMethods(int type);
  int currentBatchDataType() const;
  std::string prepareValue(int type, const std::string& data) const;
  bool startRefused(int type);
  std::vector<std::string> groupedValues(std::vector<std::string> values) const;

  // The grid's commands.
  data::BatchCursor cursor() const;
  void setCursor(data::BatchCursor cursor);
  data::BatchHeaderWords headerWords() const;
  void resetBatchGrid();
  void writeColumnWidths();
  void updateBatchRowCountLabel();
  void editGrid(const std::function<void(data::BatchGrid&)>& edit);
  void addRow();
  void deleteRow();
  void addColumn();
  void deleteColumn();
  void showCheckMenu(const QPoint& at);

  // Files (batch_window_files.cpp).
  bool loadBatchFile(const std::string& path);
  bool importText(const std::string& path);
  bool importSheet(const std::string& path);
  bool importAccess(const std::string& path);
  std::optional<document::DataSourceDef> exportText(const std::string& path);
  std::optional<document::DataSourceDef> exportExcel(const std::string& path);
  void keepAsDataSource(const document::DataSourceDef& definition);

  bool busy_ = false;
  std::chrono::milliseconds progressAfter_;
  std::string batchAccessPassword_;
  QString lastDataFile_;

  BatchGridModel* model_ = nullptr;
  QTableView* view_ = nullptr;
  QComboBox* types_ = nullptr;
  QLineEdit* start_ = nullptr;
  QLineEdit* checkPreview_ = nullptr;
  QCheckBox* selfCheck_ = nullptr;
  QGroupBox* methodGroup_ = nullptr;
  QLabel* methodLabel_ = nullptr;
  QComboBox* methods_ = nullptr;
  QRadioButton* countUp_ = nullptr;
  QRadioButton* countDown_ = nullptr;
  QRadioButton* copy_ = nullptr;
  QLineEdit* step_ = nullptr;
  QLineEdit* copies_ = nullptr;
  QCheckBox* thresholdOn_ = nullptr;
  QLineEdit* threshold_ = nullptr;
  QCheckBox* uniformLength_ = nullptr;
  QCheckBox* shuffle_ = nullptr;
  QLineEdit* head_ = nullptr;
  QLineEdit* tail_ = nullptr;
  QLineEdit* groupRule_ = nullptr;
  QLineEdit* groupSeparator_ = nullptr;
  QPlainTextEdit* hint_ = nullptr;
  QLabel* rowCount_ = nullptr;
  QLineEdit* count_ = nullptr;
  QMenu* checkMenu_ = nullptr;
};

// 条码批量编制 of the 工具 menu: the window, modal, while a label is open and
// the canvas takes input; `batchFile` is the batch data file of the command
// line, if any.
void openBatchCompileWindow(FrameWindow* frame, const std::string& batchFile = {});

}  // namespace qb::app
