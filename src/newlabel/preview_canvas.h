#pragma once
// A visible canvas of the new-label window and of the template previews:
// it shows a picture as its background picture, centred. The page preview
// 画板3 scales a page larger than the canvas down to fit; the template
// previews show the label at its own size on the preview's light grey, so
// that a label larger than the canvas shows its middle part.
#include <QColor>
#include <QImage>
#include <QWidget>

#include "platform/ui/control_names.h"

namespace qb::newlabel {

enum class PictureFit { ShrinkToFit, ActualSize };

class PreviewCanvas : public QWidget {
  Q_OBJECT

 public:
  // 画板3, the page preview.
  explicit PreviewCanvas(QWidget* parent = nullptr);
  // A canvas of that name and fit on a ground of its own.
  PreviewCanvas(platform::ControlName name, PictureFit fit, QColor ground, QWidget* parent);

  void setPicture(QImage picture);
  const QImage& picture() const { return picture_; }
  // What the canvas shows, as painted.
  QImage shownImage();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  PictureFit fit_ = PictureFit::ShrinkToFit;
  QColor ground_;
};

}  // namespace qb::newlabel
