#include "print/run/gbk_only_codes.h"

#include "barcode/twod/two_d_symbologies.h"
#include "platform/text.h"

namespace qb::print {
namespace {

// Whether the code writes its data's own bytes rather than their UTF-8 form.
bool holdsOwnBytes(const document::Code2DSettings& c) {
  switch (c.symbology) {
    case barcode::Symbology::QrCode:
    case barcode::Symbology::Gs1QrCode:
      return c.qr.utf8 == 0;
    case barcode::Symbology::DataMatrix:
    case barcode::Symbology::Gs1DataMatrix:
      return c.dataMatrix.utf8 == 0;
    case barcode::Symbology::Aztec:
      return c.aztec.utf8 == 0;
    default:
      return true;
  }
}

}  // namespace

std::string gbkOnlyCodeNotice(const document::LabelDocument& document, const render::SettledLabel& label) {
  for (const render::SettledLabel::Object& settled : label.objects) {
    if (settled.index < 1 || static_cast<std::size_t>(settled.index) > document.objectList.size()) continue;
    const document::LayerEntry& entry = document.objectList[static_cast<std::size_t>(settled.index - 1)];
    if (entry.object.objectType() != document::ObjectType::Code2D) continue;
    if (!holdsOwnBytes(entry.object.code2d())) continue;
    const std::string outside = platform::firstCharacterOutsideGbk(settled.text);
    if (outside.empty()) continue;
    return platform::gbk("二维码“") + entry.name + platform::gbk("”的数据中的“") + outside +
           platform::gbk(
               "”不是 GBK 字符：以 ANSI 编码按 GB18030 写入，只识读 GBK 的扫描器读不出；"
               "请选用 UTF-8 编码。");
  }
  return {};
}

}  // namespace qb::print
