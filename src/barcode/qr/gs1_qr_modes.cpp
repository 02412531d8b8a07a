#include "barcode/qr/gs1_qr_modes.h"

#include "barcode/qr/qr_encoder.h"
#include "barcode/qr/qr_tables.h"

namespace qb::barcode {
namespace {

// Turns every run of `from` shorter than `shortest` into `to`.
void demoteShortRuns(QrSymbolModeList& modes, int32_t from, int shortest, int32_t to) {
  const int n = static_cast<int>(modes.size());
  for (int i = 0; i < n; ++i) {
    if (modes[static_cast<size_t>(i)] != from || (i > 0 && modes[static_cast<size_t>(i - 1)] == from))
      continue;
    const int run = countQrSymbolModeRun(i, modes);
    if (run < shortest)
      for (int k = i; k < i + run; ++k) modes[static_cast<size_t>(k)] = to;
  }
}

int alphanumericLength(int start, int run, const QrSymbolCharacterList& characters, bool gs1) {
  int m = run;
  if (gs1)
    for (int k = start; k < start + run; ++k) m += characters[static_cast<size_t>(k)] == '%';
  return m;
}

}  // namespace

bool isQrSymbolAlphanumeric(int32_t character) {
  return character >= 0 && character <= 255 && QrEncoder::isAlphanumericChar(static_cast<uint8_t>(character));
}

QrSymbolModeList assignQrSymbolModes(const QrSymbolCharacterList& characters, bool gs1) {
  QrSymbolModeList modes(characters.size(), kQrSymbolByte);
  for (size_t i = 0; i < characters.size(); ++i) {
    const int32_t c = characters[i];
    if (c > 255) {
      modes[i] = kQrSymbolKanji;
      continue;
    }
    if (isQrSymbolAlphanumeric(c) || (gs1 && c == kQrSymbolFnc1)) modes[i] = kQrSymbolAlphanumeric;
    if (c >= '0' && c <= '9') modes[i] = kQrSymbolNumeric;
  }
  demoteShortRuns(modes, kQrSymbolNumeric, 6, kQrSymbolAlphanumeric);
  demoteShortRuns(modes, kQrSymbolAlphanumeric, 4, kQrSymbolByte);
  return modes;
}

int pickByVersionGroup(int version, int a, int b, int c) { return version < 10 ? a : version > 26 ? c : b; }

int countQrSymbolModeRun(int start, const QrSymbolModeList& modes) {
  int end = start + 1;
  while (end < static_cast<int>(modes.size()) &&
         modes[static_cast<size_t>(end)] == modes[static_cast<size_t>(start)])
    ++end;
  return end - start;
}

int qrSymbolCountWidth(int32_t mode, int version) {
  const int index = mode == kQrSymbolNumeric        ? kQrNumeric
                    : mode == kQrSymbolAlphanumeric ? kQrAlphanumeric
                    : mode == kQrSymbolByte         ? kQrByte
                                                    : kQrKanji;
  const auto& widths = qrCountIndicatorLengths[static_cast<size_t>(index)];
  return pickByVersionGroup(version, widths[0], widths[1], widths[2]);
}

int estimateQrSymbolBitLength(int version, const QrSymbolModeList& modes,
                              const QrSymbolCharacterList& characters, bool gs1, int eciNumber) {
  int total = (gs1 ? 4 : 0) + (eciNumber != 3 ? 12 : 0);
  const int n = static_cast<int>(modes.size());
  for (int i = 0; i < n;) {
    const int32_t mode = modes[static_cast<size_t>(i)];
    const int run = countQrSymbolModeRun(i, modes);
    total += 4 + qrSymbolCountWidth(mode, version);
    if (mode == kQrSymbolKanji) {
      total += 13 * run;
    } else if (mode == kQrSymbolByte) {
      total += 8 * run;
    } else if (mode == kQrSymbolAlphanumeric) {
      const int m = alphanumericLength(i, run, characters, gs1);
      total += 11 * (m / 2) + 6 * (m % 2);
    } else {
      total += 10 * (run / 3) + (run % 3 == 1 ? 4 : run % 3 == 2 ? 7 : 0);
    }
    i += run;
  }
  return total;
}

}  // namespace qb::barcode
