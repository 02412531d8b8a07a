#pragma once
// A canvas control of the main window: an off-screen image that its widget
// paints as it is, so that drawings made on it stay exactly as drawn until
// the next copy. What is drawn on it belongs to the canvas view.
#include <QImage>
#include <QWidget>

namespace qb::app {

class CanvasWidget : public QWidget {
  Q_OBJECT

 public:
  CanvasWidget(const QString& name, QWidget* parent);
  QImage& image() { return image_; }
  void setBackground(std::uint32_t rgb);
  std::uint32_t background() const { return background_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage image_;
  std::uint32_t background_ = 0xFFFFFF;
};

}  // namespace qb::app
