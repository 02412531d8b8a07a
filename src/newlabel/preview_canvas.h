#pragma once
// 画板3: the visible canvas of the new-label window's page preview. It
// shows the composed page as its background picture, scaled down to fit
// when the page is larger than the canvas.
#include <QImage>
#include <QWidget>

namespace qb::newlabel {

class PreviewCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit PreviewCanvas(QWidget* parent = nullptr);

  void setPicture(QImage picture);
  const QImage& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace qb::newlabel
