// Why a GS1 element string is refused, in the words of the data checks.

#include <string_view>

#include "barcode/gs1/gs1_withdrawn_ais.h"
#include "barcode/linear/data_check.h"

namespace qb::barcode {

namespace {

std::string piece(std::string_view utf8) { return checkPiece(utf8); }

std::string lengthText(const std::string& spec) {
  const size_t dash = spec.find('-');
  if (dash == std::string::npos) return spec;
  return spec.substr(0, dash) + piece(" 到 ") + spec.substr(dash + 1);
}

// What each of GS1's content rules asks, as the end of "…的数据“…”…".
std::string_view contentRule(Gs1Linter linter) {
  switch (linter) {
    case Gs1Linter::Hh:
    case Gs1Linter::Mi:
    case Gs1Linter::Ss:
    case Gs1Linter::Hhmi:
      return "不是正确的时间";
    case Gs1Linter::Iso3166:
    case Gs1Linter::Iso3166999:
      return "不是 ISO 3166-1 的国家代码";
    case Gs1Linter::Iso3166alpha2:
      return "不是 ISO 3166-1 的两位字母国家代码";
    case Gs1Linter::Iso4217:
      return "不是 ISO 4217 的货币代码";
    case Gs1Linter::Iban:
      return "不是有效的国际银行账号 (IBAN)";
    case Gs1Linter::Pcenc:
      return "的百分号编码不正确（“%”后应为两位十六进制数）";
    case Gs1Linter::Yesno:
      return "只能是 0 或 1";
    case Gs1Linter::Zero:
      return "只能是 0";
    case Gs1Linter::Nonzero:
      return "不能全是 0";
    case Gs1Linter::Nozeroprefix:
      return "不能以 0 开头";
    case Gs1Linter::Hasnondigit:
      return "不能全是数字";
    case Gs1Linter::Gcppos1:
    case Gs1Linter::Gcppos2:
      return "没有以 GS1 厂商识别代码开头";
    case Gs1Linter::Winding:
      return "的卷绕方向只能是 0、1 或 9";
    case Gs1Linter::Pieceoftotal:
      return "的件号或总件数不正确";
    case Gs1Linter::Posinseqslash:
      return "应为“序号/总数”，序号不大于总数";
    case Gs1Linter::Latitude:
      return "的纬度超出范围";
    case Gs1Linter::Longitude:
      return "的经度超出范围";
    case Gs1Linter::Importeridx:
      return "不是正确的进口商索引";
    case Gs1Linter::Mediatype:
      return "不是 GS1 定义的 AIDC 介质类型";
    case Gs1Linter::Packagetype:
      return "不是 GS1 定义的包装类型代码";
    case Gs1Linter::Iso5218:
      return "不是 ISO 5218 的性别代码";
    case Gs1Linter::Couponcode:
    case Gs1Linter::Couponposoffer:
      return "不符合 GS1 北美优惠券代码的格式";
    case Gs1Linter::Hyphen:
      return "只能是“-”";
    default:
      return "不符合 GS1 的规定";
  }
}

}  // namespace

std::string gs1FaultReason(const Gs1Fault& fault) {
  const std::string ai = piece("应用标识符 (") + fault.ai + piece(") ");
  const auto quoted = [](std::string_view data) { return piece("“") + shownBarcodeData(data) + piece("”"); };
  const std::string field = quoted(fault.field);
  // A rule of one component of several names the component too.
  const std::string part = fault.part.empty() || fault.part == fault.field
                               ? std::string()
                               : piece("中的“") + fault.part + piece("”");
  switch (fault.kind) {
    case Gs1FaultKind::UnknownAi:
      // A label of an earlier version may hold an AI GS1 has since withdrawn:
      // the user is told so, not that it never was one.
      return ai + piece(gs1AiWithdrawn(fault.ai) ? "已被 GS1 撤销" : "不是 GS1 定义的应用标识符");
    case Gs1FaultKind::Length:
      return ai + piece("的数据") + field + piece("长度不正确，应为 ") + lengthText(fault.expected) +
             piece(" 位");
    case Gs1FaultKind::Characters:
      return ai + piece("的数据") + field + piece("含有 GS1 不允许的字符");
    case Gs1FaultKind::Date:
      return ai + piece("的日期") + (part.empty() ? field : field + part) + piece("不正确");
    case Gs1FaultKind::CheckDigit:
      return ai + piece("校验码不正确，应该等于") + fault.expected;
    case Gs1FaultKind::Content:
      return ai + piece("的数据") + field + part + piece(contentRule(fault.linter));
    case Gs1FaultKind::Padding:
      return ai + piece("的数据") + field + part + piece("末尾的填充字符“=”个数不正确");
    case Gs1FaultKind::RepeatedAi:
      return ai + piece("出现了两次，数据") + quoted(fault.expected) + piece("和") + field + piece("不同");
  }
  return ai;
}

}  // namespace qb::barcode
