#pragma once
// The wizard's page header: the header picture stretched over it and the
// page caption written near its right edge in green over a grey shadow.
#include <QImage>
#include <QString>
#include <QWidget>

namespace qb::installer {

class PageHeader : public QWidget {
 public:
  PageHeader(const QImage& picture, QWidget* parent);
  void setCaption(const QString& caption);
  const QString& caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  QString caption_;
};

}  // namespace qb::installer
