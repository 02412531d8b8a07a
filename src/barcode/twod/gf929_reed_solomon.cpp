#include "barcode/twod/gf929_reed_solomon.h"

#include "barcode/twod/pdf417_patterns.h"

namespace qb::barcode {
namespace {

constexpr int kP = kPdf417Modulus;

int mod(long long value) {
  long long r = value % kP;
  return static_cast<int>(r < 0 ? r + kP : r);
}

}  // namespace

std::vector<int> gf929Generator(int k) {
  std::vector<int> g{1};
  int root = 1;
  for (int i = 1; i <= k; ++i) {
    root = mod(static_cast<long long>(root) * 3);
    // g := g x (x - root)
    std::vector<int> next(g.size() + 1, 0);
    for (size_t j = 0; j < g.size(); ++j) {
      next[j + 1] = mod(next[j + 1] + g[j]);
      next[j] = mod(next[j] - static_cast<long long>(g[j]) * root);
    }
    g = std::move(next);
  }
  return g;
}

std::vector<int> gf929CheckWords(std::span<const int> data, int k) {
  if (k <= 0) return {};
  const std::vector<int> g = gf929Generator(k);
  // remainder[j] is the coefficient of x^j of data(x) x^k mod g(x)
  std::vector<int> remainder(static_cast<size_t>(k), 0);
  for (int word : data) {
    int feedback = mod(word + remainder[static_cast<size_t>(k - 1)]);
    for (int j = k - 1; j > 0; --j)
      remainder[static_cast<size_t>(j)] = mod(remainder[static_cast<size_t>(j - 1)] -
                                              static_cast<long long>(feedback) * g[static_cast<size_t>(j)]);
    remainder[0] = mod(-static_cast<long long>(feedback) * g[0]);
  }
  std::vector<int> check;
  check.reserve(static_cast<size_t>(k));
  for (int j = k - 1; j >= 0; --j) check.push_back(mod(-remainder[static_cast<size_t>(j)]));
  return check;
}

}  // namespace qb::barcode
