#include "installer/page_header.h"

#include <QFontMetrics>
#include <QPainter>

#include "installer/setup_font.h"

namespace qb::installer {

namespace {
constexpr int kCaptionPixels = 14;
constexpr int kShadowRight = 54;
constexpr int kShadowTop = 36;
const QColor kShadow(96, 96, 96);
const QColor kCaption(45, 255, 45);
}  // namespace

PageHeader::PageHeader(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
  setFont(songti(kCaptionPixels, true));
}

void PageHeader::setCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void PageHeader::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Without a picture the header is transparent: the page's title shows.
  if (!picture_.isNull()) p.drawImage(rect(), picture_);
  const int width = QFontMetrics(font()).horizontalAdvance(caption_);
  const int ascent = QFontMetrics(font()).ascent();
  p.setPen(kShadow);
  p.drawText(this->width() - width - kShadowRight, kShadowTop + ascent, caption_);
  p.setPen(kCaption);
  p.drawText(this->width() - width - kShadowRight - 1, kShadowTop - 1 + ascent, caption_);
}

}  // namespace qb::installer
