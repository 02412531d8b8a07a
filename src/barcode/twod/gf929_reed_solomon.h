#pragma once
// Reed-Solomon error correction over the prime field GF(929) of PDF417 and
// MicroPDF417: the generator of k check words has the roots 3^1 .. 3^k.

#include <span>
#include <vector>

namespace qb::barcode {

// Coefficients of the generator of degree k, lowest power first; the leading
// coefficient (1) is the last element.
std::vector<int> gf929Generator(int k);

// The k check words of the data words, in the order they are sent.
std::vector<int> gf929CheckWords(std::span<const int> data, int k);

}  // namespace qb::barcode
