#pragma once
// A label file dropped on the main window opens in place of the current
// label. Only one file with the extension .qbx (any letter case) counts;
// pictures, other files and several files at once are ignored without a
// word, and so is every drop while a blocking window exists. A modified
// label is offered for saving first, and a file that does not open leaves
// the current label as it was.
#include <QObject>
#include <string>

namespace qb::app {

class FrameWindow;

// The drop's file list as one text: one path alone, or every path followed
// by CR LF.
bool isOneLabelFile(const std::string& droppedText);

class DroppedFiles : public QObject {
 public:
  explicit DroppedFiles(FrameWindow& window);

  // The got-file event: `droppedText` GBK, as isOneLabelFile reads it.
  void handleFileDrop(const std::string& droppedText);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FrameWindow& window_;
};

}  // namespace qb::app
