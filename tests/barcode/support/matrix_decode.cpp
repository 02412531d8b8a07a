/*
 * Turns an encoder's module matrix into rows of dark flags, renders them as an image and passes
 * that to the decoder with the caller's options.
 */
#include "support/matrix_decode.h"

namespace qb::test {

std::vector<std::vector<bool>> moduleRows(const barcode::ModuleMatrix& matrix, int width, int height) {
  std::vector<std::vector<bool>> rows(static_cast<size_t>(height),
                                      std::vector<bool>(static_cast<size_t>(width)));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = barcode::isDarkModule(matrix, width, x, y);
  return rows;
}

Decoded decodeModuleMatrix(const barcode::ModuleMatrix& matrix, int width, int height,
                           const DecodeOptions& options) {
  // Symbols wider than 100 modules get the smaller scale, which limits the size of the image to be
  // decoded.
  const int scale = width > 100 ? 3 : 4;
  return decodeImage(renderModules(moduleRows(matrix, width, height), scale, 4), options);
}

}  // namespace qb::test
