#pragma once
// A tooltip window that gives tips to controls: the palette's plain tip and
// the balloon tip of the data-source windows. Every operation on an object
// without a window does nothing and answers 0.
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

class QLabel;
class QWidget;

namespace qb::app {

struct TooltipCreateOptions {
  bool wideText = false;  // tips wrap at 1024 pixels
  bool balloon = false;
};

class TooltipWindow : public QObject {
  Q_OBJECT

 public:
  TooltipWindow() = default;
  ~TooltipWindow() override;

  // The window; nullptr (and nothing done) when the object already has one.
  QWidget* create(const TooltipCreateOptions& options);
  int addTool(QWidget* control, const QString& text, bool centred);
  void deleteTool(QWidget* control);
  std::uint32_t getBackColour() const;
  void setBackColour(std::uint32_t rgb);
  std::uint32_t getTextColour() const;
  void setTextColour(std::uint32_t rgb);
  void updateToolText(QWidget* control, const QString& text);
  // Sets the delays above 0; 0 when nothing was set.
  int setDelays(int initialMs, int autoPopMs);
  bool destroy();
  QWidget* windowHandle() const;
  int pop();
  int setMaxWidth(int pixels);
  int toolCount() const;
  std::vector<QWidget*> enumTools() const;
  QString getToolText(QWidget* control) const;
  int initialDelay() const { return initialDelay_; }
  int autoPopDelay() const { return autoPop_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Tool {
    QString text;
    bool centred = false;
  };
  void show(QWidget* control);

  QPointer<QLabel> window_;
  std::map<QWidget*, Tool> tools_;
  int initialDelay_ = 500;
  int autoPop_ = 5000;
};

TooltipWindow& paletteTooltip();
TooltipWindow& hintTooltip();

}  // namespace qb::app
