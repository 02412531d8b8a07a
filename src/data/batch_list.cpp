#include "data/batch_list.h"

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "barcode/symbology_table.h"
#include "data/radix_counter.h"
#include "data/serial_step.h"
#include "platform/gbk_chars.h"
#include "platform/text.h"
#include "text/data_processing.h"

namespace qb::data {

namespace {

bool isSerialAlphabet(int dataType) { return dataType > kBatchDecimalSerial && dataType <= kBatchLastSerial; }

// The serial alphabets other than decimal carry no check characters.
std::string prepared(const BatchOptions& options, const std::string& data) {
  if (!options.prepare || isSerialAlphabet(options.dataType)) return data;
  return options.prepare(options.dataType, data);
}

void append(BatchList& list, const std::string& value, int times) {
  for (int i = 0; i < times; ++i) list.values.push_back(value);
}

std::string trimSpaces(std::string_view text) {
  size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(' ');
  return std::string(text.substr(begin, end - begin + 1));
}

bool startsWithAToD(std::string_view text) { return !text.empty() && text[0] >= 'A' && text[0] <= 'D'; }

std::string lengthMessage(const char* lengths) {
  return platform::gbk(std::string("长度不对！应为") + lengths);
}

// A sequence of the numbers 0 .. n - 1 that takes an entry out at a
// position and puts one in at a position in logarithmic time: a treap
// ordered by position, its priorities from a fixed generator of its own, so
// that the caller's random draws are not touched.
class PositionSequence {
 public:
  explicit PositionSequence(int n) {
    nodes_.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      nodes_.push_back({i, nextPriority(), kNone, kNone, 1});
      root_ = merge(root_, i);
    }
  }

  int removeAt(int index) {
    auto [before, rest] = split(root_, index);
    auto [taken, after] = split(rest, 1);
    root_ = merge(before, after);
    return nodes_[static_cast<std::size_t>(taken)].entry;
  }

  void insertAt(int index, int entry) {
    const int node = entry;  // entries are their own nodes
    Node& n = nodes_[static_cast<std::size_t>(node)];
    n.left = n.right = kNone;
    n.size = 1;
    auto [before, after] = split(root_, index);
    root_ = merge(merge(before, node), after);
  }

  template <typename F>
  void forEach(F&& visit) const {
    std::vector<int> stack;
    int at = root_;
    while (at != kNone || !stack.empty()) {
      while (at != kNone) {
        stack.push_back(at);
        at = node(at).left;
      }
      at = stack.back();
      stack.pop_back();
      visit(node(at).entry);
      at = node(at).right;
    }
  }

 private:
  static constexpr int kNone = -1;
  struct Node {
    int entry;
    std::uint32_t priority;
    int left;
    int right;
    int size;
  };

  std::uint32_t nextPriority() {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return seed_;
  }
  const Node& node(int i) const { return nodes_[static_cast<std::size_t>(i)]; }
  Node& node(int i) { return nodes_[static_cast<std::size_t>(i)]; }
  int size(int i) const { return i == kNone ? 0 : node(i).size; }
  void update(int i) { node(i).size = 1 + size(node(i).left) + size(node(i).right); }

  // The first `count` positions and the rest.
  std::pair<int, int> split(int tree, int count) {
    if (tree == kNone) return {kNone, kNone};
    if (size(node(tree).left) >= count) {
      auto [first, rest] = split(node(tree).left, count);
      node(tree).left = rest;
      update(tree);
      return {first, tree};
    }
    auto [first, rest] = split(node(tree).right, count - size(node(tree).left) - 1);
    node(tree).right = first;
    update(tree);
    return {tree, rest};
  }

  int merge(int a, int b) {
    if (a == kNone) return b;
    if (b == kNone) return a;
    if (node(a).priority > node(b).priority) {
      node(a).right = merge(node(a).right, b);
      update(a);
      return a;
    }
    node(b).left = merge(a, node(b).left);
    update(b);
    return b;
  }

  std::vector<Node> nodes_;
  int root_ = kNone;
  std::uint32_t seed_ = 2463534242u;
};

}  // namespace

int batchRadixCode(int dataType, int checkMethodIndex) {
  switch (dataType) {
    case 1000:
      return 10;
    case 1001:
      return 16;
    case 1002:
      return 26;
    case 1003:
      return 36;
    case 1004:
      return 32;
    case 1005:
      return 320;
    case 1006:
      return 34;
    case barcode::storedCode(barcode::Symbology::Code39):
    case barcode::storedCode(barcode::Symbology::Code39Extended):
    case barcode::storedCode(barcode::Symbology::Logmars):
      return checkMethodIndex == 0 ? 36 : 10;
    default:
      return 10;
  }
}

BatchList buildBatchList(std::string_view start, const BatchOptions& options) {
  BatchList list;
  const std::string startText(start);
  const int times = options.copies + 1;
  append(list, prepared(options, options.head + startText + options.tail), times);
  BatchProgressStep step(options.progress, options.count);
  if (options.rule == BatchRule::Copy) {
    for (int i = 1; i < options.count; ++i) {
      if (!step.step(i)) {
        list.stopped = true;
        break;
      }
      append(list, prepared(options, options.head + startText + options.tail), 1);
    }
    return list;
  }
  RadixCounter counter;
  std::string alphabet;
  list.counterUnusable =
      !counterInit(counter, startText, batchRadixCode(options.dataType, options.checkMethodIndex), alphabet);
  const SerialRhythm rhythm{options.step, options.rule == BatchRule::CountDown, options.thresholdOn,
                            options.threshold};
  int32_t base = 0;
  for (int i = 1; i < options.count; ++i) {
    if (!step.step(i)) {
      list.stopped = true;
      break;
    }
    std::string v = counterValueAt(counter, serialStepCount(rhythm, i, base));
    if (v == "-1") {
      list.ranOut = true;
      break;
    }
    append(list, prepared(options, options.head + v + options.tail), times);
  }
  return list;
}

void padBatchListToUniformLength(std::vector<std::string>& list) {
  if (list.empty()) return;
  const int first = platform::countCharacters(list.front());
  const int last = platform::countCharacters(list.back());
  if (first == last) return;
  const int target = std::max(first, last);
  const std::string zeros(static_cast<size_t>(std::abs(first - last)), '0');
  for (std::string& entry : list) entry = text::rightCharactersOfText(zeros + entry, target);
}

void shuffleBatchList(std::vector<std::string>& list, platform::RandomSource& random) {
  const int n = static_cast<int>(list.size());
  if (n <= 2) return;
  // The moves run on a sequence of positions that removes and inserts in
  // logarithmic time; on the list itself every move shifted half of it,
  // and a list of 100,000 entries took minutes.
  PositionSequence order(n);
  for (int pass = 0; pass < n; ++pass) {
    for (int p : {1, 2, n, n - 1}) {
      const int entry = order.removeAt(p - 1);
      order.insertAt(random.between(1, n) - 1, entry);
    }
  }
  std::vector<std::string> shuffled;
  shuffled.reserve(list.size());
  order.forEach([&](int entry) { shuffled.push_back(std::move(list[static_cast<std::size_t>(entry)])); });
  list = std::move(shuffled);
}

std::optional<std::string> batchStartProblem(int dataType, std::string_view head, std::string_view start,
                                             std::string_view tail) {
  const std::string joined = trimSpaces(std::string(head) + std::string(start) + std::string(tail));
  const int length = platform::countCharacters(joined);
  auto needs = [&](std::initializer_list<int> lengths, const char* message) -> std::optional<std::string> {
    for (int allowed : lengths)
      if (length == allowed) return std::nullopt;
    return lengthMessage(message);
  };
  if (barcode::isEanUpc(barcode::symbologyOfCode(dataType))) {
    // Each entry gets its check digit: the start has the other digits.
    const int digits = barcode::eanUpcLength(barcode::symbologyOfCode(dataType)) - 1;
    return needs({digits}, (std::to_string(digits) + "个数字。").c_str());
  }
  switch (dataType) {
    case 22:
      if (!startsWithAToD(head)) return platform::gbk("起始符号无效，应是A、B、C、D组合");
      if (!startsWithAToD(tail)) return platform::gbk("终止符号无效，应是A、B、C、D组合");
      return std::nullopt;
    case 45:
      if (platform::countCharacters(head) != 2 || platform::countCharacters(tail) != 2)
        return platform::gbk("请在附加字符中输入正确的“邮件种类代码”或“省级行政区划分码”");
      if (platform::countCharacters(trimSpaces(start)) != 8) return lengthMessage("8个数字。");
      return std::nullopt;
    case 38:
    case 40:
      return needs({13, 15}, "13或15个数字。");
    case 36:
    case 39:
      return needs({13}, "13数字。");
    case 37:
      return needs({17, 19}, "17或19个数字。");
    default:
      return std::nullopt;
  }
}

}  // namespace qb::data
