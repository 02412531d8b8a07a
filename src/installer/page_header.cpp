#include "installer/page_header.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/gdi/font_aliases.h"
#include "platform/text.h"

namespace qb::installer {

namespace {
constexpr int kCaptionPixels = 14;
constexpr int kShadowRight = 54;
constexpr int kShadowTop = 36;
const QColor kShadow(96, 96, 96);
const QColor kCaption(45, 255, 45);
}  // namespace

PageHeader::PageHeader(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
  QFont font(platform::gdi::installedFamilyFor(platform::gbk("宋体")));
  font.setPixelSize(kCaptionPixels);
  font.setBold(true);
  setFont(font);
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
