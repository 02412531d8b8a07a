#pragma once
// The installer's full-screen frame behind the wizard: the product's
// background (gradient, picture or colour), its caption and its banner.
#include <QSize>
#include <QWidget>

#include "installer/data_file.h"

class QLabel;

namespace qb::installer {

class SetupFrame : public QWidget {
 public:
  // Dresses the frame from the header; a banner that does not load sets
  // header.bannerPosition to -1.
  SetupFrame(SetupHeader& header, QWidget* parent = nullptr);
  QSize bannerSize() const { return bannerSize_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void dressBackground();
  void loadBanner();
  void placeBanner();

  SetupHeader& header_;
  QLabel* background_ = nullptr;
  QLabel* banner_ = nullptr;
  QSize bannerSize_;
};

}  // namespace qb::installer
