#include "platform/gdi/pdf/pdf_cmaps.h"

#include <algorithm>

#include "platform/gdi/pdf/pdf_syntax.h"

namespace qb::platform::gdi {
namespace {

// A map lists at most this many entries per block.
constexpr size_t kEntriesPerBlock = 100;
constexpr char kSystemInfo[] = "/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>";

std::string head(const std::string& name, int type, const char* systemInfo, int codeBytes = 2) {
  std::string out =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n" + std::string(systemInfo) + " def\n";
  out += "/CMapName /" + name + " def\n/CMapType " + std::to_string(type) + " def\n";
  out += codeBytes == 1 ? "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n"
                        : "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  return out;
}

const char kTail[] = "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";

void code(std::string& out, uint32_t value, int bytes = 2) {
  static const char digits[] = "0123456789ABCDEF";
  out += '<';
  for (int shift = bytes * 8 - 4; shift >= 0; shift -= 4) out += digits[(value >> shift) & 0xF];
  out += '>';
}

}  // namespace

std::string toUnicodeCMap(int codeBytes, uint16_t firstCode, const std::vector<QString>& characters) {
  std::string out = head("Adobe-Identity-UCS", 2,
                         "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >>", codeBytes);
  // A glyph that says nothing (a mark of a cluster its first glyph says)
  // maps to no character, so that a reader adds none for it.
  std::vector<size_t> said(characters.size());
  for (size_t i = 0; i < characters.size(); ++i) said[i] = i;
  for (size_t start = 0; start < said.size(); start += kEntriesPerBlock) {
    const size_t end = std::min(said.size(), start + kEntriesPerBlock);
    out += std::to_string(end - start) + " beginbfchar\n";
    for (size_t i = start; i < end; ++i) {
      code(out, firstCode + said[i], codeBytes);
      out += " <";
      for (const QChar c : characters[said[i]]) pdf::hex16(out, c.unicode());
      out += ">\n";
    }
    out += "endbfchar\n";
  }
  return out + kTail;
}

std::string cidEncodingCMap(const std::string& name, uint16_t firstCode, const std::vector<uint32_t>& cids) {
  std::string out = head(name, 1, kSystemInfo);
  // Runs of codes whose CIDs follow each other are one range.
  struct Range {
    uint32_t first, last, cid;
  };
  std::vector<Range> ranges;
  for (size_t i = 0; i < cids.size(); ++i) {
    const uint32_t c = firstCode + static_cast<uint32_t>(i);
    if (!ranges.empty() && ranges.back().last + 1 == c &&
        ranges.back().cid + (c - ranges.back().first) == cids[i])
      ranges.back().last = c;
    else
      ranges.push_back({c, c, cids[i]});
  }
  for (size_t start = 0; start < ranges.size(); start += kEntriesPerBlock) {
    const size_t end = std::min(ranges.size(), start + kEntriesPerBlock);
    out += std::to_string(end - start) + " begincidrange\n";
    for (size_t i = start; i < end; ++i) {
      code(out, ranges[i].first);
      code(out, ranges[i].last);
      out += ' ' + std::to_string(ranges[i].cid) + '\n';
    }
    out += "endcidrange\n";
  }
  return out + kTail;
}

}  // namespace qb::platform::gdi
