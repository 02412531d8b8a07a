#include "platform/gdi/pdf/pdf_document.h"

#include <memory>

#include "platform/gdi/pdf/pdf_deflate.h"
#include "platform/gdi/pdf/pdf_syntax.h"

namespace qb::platform::gdi {
namespace {

constexpr int kCatalogObject = 1;
constexpr int kPageTreeObject = 2;
constexpr int kInfoObject = 3;
constexpr int kFirstFreeObject = 4;
// Pages waiting for their compression, per worker: enough to keep every
// worker busy, few enough that memory stays flat.
constexpr size_t kPagesInFlightPerWorker = 3;
// Pictures of pages waiting for their turn, at most: beyond it the writer
// waits for the pages before them.
constexpr size_t kMaxHeldBytes = size_t{64} << 20;

}  // namespace

PdfDocument::PdfDocument(int workers) : workers_(workers < 0 ? 0 : workers) {
  if (workers_ > 0) pool_.setMaxThreadCount(workers_);
  offsets_.resize(kFirstFreeObject, 0);
}

PdfDocument::~PdfDocument() {
  if (!finished_) discard();
}

bool PdfDocument::open(const std::filesystem::path& path, const QString& title) {
  title_ = title;
  if (!file_.open(path)) return false;
  // The binary comment tells transfer programs the file is not text.
  file_.write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
  return true;
}

int PdfDocument::newObject() {
  const std::lock_guard<std::mutex> lock(numbersMutex_);
  offsets_.push_back(0);
  return static_cast<int>(offsets_.size() - 1);
}

void PdfDocument::hold(int number, std::string bytes) {
  heldBytes_ += bytes.size();
  held_.push_back(HeldObject{number, std::move(bytes)});
}

void PdfDocument::put(const HeldObject& object) {
  {
    const std::lock_guard<std::mutex> lock(numbersMutex_);
    offsets_[static_cast<size_t>(object.number)] = file_.offset();
  }
  std::string head;
  pdf::integer(head, object.number);
  head += "0 obj\n";
  file_.write(head);
  file_.write(object.bytes);
}

namespace {

std::string objectBytes(std::string_view dictionary) {
  std::string bytes(dictionary);
  bytes += "\nendobj\n";
  return bytes;
}

std::string streamBytes(std::string_view dictionary, std::string_view stream) {
  std::string bytes = "<< ";
  bytes += dictionary;
  bytes += "/Length ";
  pdf::integer(bytes, static_cast<int64_t>(stream.size()));
  bytes += ">>\nstream\n";
  bytes += stream;
  bytes += "\nendstream\nendobj\n";
  return bytes;
}

}  // namespace

PdfHeldObject compressedStreamObject(int number, std::string_view dictionary, std::string_view data) {
  std::string dict(dictionary);
  dict += "/Filter /FlateDecode ";
  return PdfHeldObject{number, streamBytes(dict, pdf::deflate(data))};
}

void deflatePage(PdfPageContent& page) {
  if (page.deflated) return;
  page.operators = pdf::deflate(page.operators);
  page.deflated = true;
}

void PdfDocument::writeObject(int number, std::string_view dictionary) {
  hold(number, objectBytes(dictionary));
}

void PdfDocument::writeStream(int number, std::string_view dictionary, std::string_view stream) {
  hold(number, streamBytes(dictionary, stream));
}

void PdfDocument::writeCompressedStream(int number, std::string_view dictionary, std::string_view data) {
  PdfHeldObject object = compressedStreamObject(number, dictionary, data);
  hold(object.number, std::move(object.bytes));
}

void PdfDocument::addPage(PdfPageContent page) {
  PendingPage pending{newObject(),      newObject(), std::move(page.resources), page.widthPt, page.heightPt,
                      std::move(held_), {}};
  held_.clear();
  for (PdfHeldObject& object : page.objects) {
    heldBytes_ += object.bytes.size();
    pending.objects.push_back(std::move(object));
  }
  pages_.push_back(pending.pageObject);
  const bool deflated = page.deflated;
  auto task = std::make_shared<std::packaged_task<std::string()>>(
      [operators = std::move(page.operators), deflated]() mutable {
        return deflated ? std::move(operators) : pdf::deflate(operators);
      });
  pending.compressed = task->get_future();
  if (workers_ == 0 || deflated)
    (*task)();
  else
    pool_.start([task] { (*task)(); });
  pending_.push_back(std::move(pending));
  writeReadyPages(static_cast<size_t>(workers_) * kPagesInFlightPerWorker);
}

void PdfDocument::writeReadyPages(size_t keepAtMost) {
  while (!pending_.empty()) {
    PendingPage& front = pending_.front();
    const bool ready = front.compressed.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (!ready && pending_.size() <= keepAtMost && heldBytes_ <= kMaxHeldBytes) return;
    writePage(front);
    pending_.pop_front();
  }
}

void PdfDocument::writePage(PendingPage& page) {
  for (const HeldObject& object : page.objects) {
    put(object);
    heldBytes_ -= object.bytes.size();
  }
  put({page.contentObject, streamBytes("/Filter /FlateDecode ", page.compressed.get())});
  std::string dict = "<< /Type /Page /Parent ";
  pdf::reference(dict, kPageTreeObject);
  dict += "/MediaBox [0 0 ";
  pdf::number(dict, page.widthPt);
  pdf::number(dict, page.heightPt);
  dict += "] /Resources << " + page.resources + ">> /Contents ";
  pdf::reference(dict, page.contentObject);
  dict += ">>";
  put({page.pageObject, objectBytes(dict)});
}

void PdfDocument::writeHeld() {
  for (const HeldObject& object : held_) {
    put(object);
    heldBytes_ -= object.bytes.size();
  }
  held_.clear();
}

bool PdfDocument::finish() {
  writeReadyPages(0);
  std::string tree = "<< /Type /Pages /Count ";
  pdf::integer(tree, static_cast<int64_t>(pages_.size()));
  tree += "/Kids [";
  for (int page : pages_) pdf::reference(tree, page);
  tree += "] >>";
  writeObject(kPageTreeObject, tree);
  std::string catalog = "<< /Type /Catalog /Pages ";
  pdf::reference(catalog, kPageTreeObject);
  catalog += ">>";
  writeObject(kCatalogObject, catalog);
  std::string info = "<< /Producer ";
  pdf::textString(info, QStringLiteral("Quilbar"));
  if (!title_.isEmpty()) {
    info += "/Title ";
    pdf::textString(info, title_);
  }
  info += ">>";
  writeObject(kInfoObject, info);
  // The fonts and the objects above.
  writeHeld();

  const uint64_t xref = file_.offset();
  std::string table = "xref\n0 ";
  pdf::integer(table, static_cast<int64_t>(offsets_.size()));
  table += "\n0000000000 65535 f \n";
  char entry[24];
  for (size_t i = 1; i < offsets_.size(); ++i) {
    // A number that never became an object (none should) is a free entry.
    std::snprintf(entry, sizeof entry, offsets_[i] ? "%010llu 00000 n \n" : "%010llu 00000 f \n",
                  static_cast<unsigned long long>(offsets_[i]));
    table += entry;
    if (table.size() > (size_t{1} << 16)) {
      file_.write(table);
      table.clear();
    }
  }
  table += "trailer\n<< /Size ";
  pdf::integer(table, static_cast<int64_t>(offsets_.size()));
  table += "/Root ";
  pdf::reference(table, kCatalogObject);
  table += "/Info ";
  pdf::reference(table, kInfoObject);
  table += ">>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  file_.write(table);
  finished_ = true;
  if (!file_.close()) {
    file_.discard();
    return false;
  }
  return true;
}

void PdfDocument::discard() {
  pool_.waitForDone();
  pending_.clear();
  held_.clear();
  finished_ = true;
  file_.discard();
}

}  // namespace qb::platform::gdi
