// Times one recorded step and one undo of a label of 300 objects, ten of
// them pictures of 1 MB, and reports the memory a full history of eleven
// snapshots holds.
#include <chrono>
#include <cstdio>
#include <string>

#include "document/label_document.h"
#include "document/picture_pool.h"
#include "file/undo_history.h"

namespace {

using namespace qb::document;

LabelDocument largeLabel() {
  LabelDocument document;
  document.documentOpen = 1;
  for (int i = 0; i < 300; ++i) {
    LayerEntry entry;
    entry.name = "object" + std::to_string(i);
    LabelObject& object = entry.object;
    if (i % 30 == 0) {
      object.setKind(ObjectType::Picture);
      object.picture().sourceKind = 2;
      object.picture().pictureData = std::string(1 << 20, static_cast<char>(i));
    } else if (i % 2 == 0) {
      object.setKind(ObjectType::Text);
      object.text().text = "text " + std::to_string(i);
    } else {
      object.setKind(ObjectType::Barcode);
      object.barcode().data = "6901234567892";
    }
    document.objectList.push_back(entry);
  }
  return document;
}

template <typename F>
double millisecondsPer(int rounds, F&& step) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) step(i);
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count() / rounds;
}

}  // namespace

int main() {
  LabelDocument document = largeLabel();
  PicturePool pool;
  // No views: the benchmark times the history alone.
  qb::file::UndoHistory history(
      document, []() -> qb::document::DocumentViews* { return nullptr; }, pool);
  history.setHistoryCapacity(11);
  history.resetHistory();
  const double step = millisecondsPer(40, [&](int i) {
    document.labelPage.width = static_cast<float>(i);
    history.takeSnapshot();
  });
  std::size_t held = 0;
  for (int n = 1; n <= history.count(); ++n) held += history.snapshot(n).size();
  const double undo = millisecondsPer(10, [&](int) { history.undo(); });
  std::printf(
      "300 objects, 10 pictures of 1 MB: %.2f ms per recorded step, %.2f ms per undo; "
      "%d snapshots hold %zu bytes, the pool %d pictures\n",
      step, undo, history.count(), held, pool.size());
  return history.position() == 1 ? 0 : 1;
}
