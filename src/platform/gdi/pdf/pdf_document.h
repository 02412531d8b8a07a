#pragma once
// The objects of a PDF file, written to the file as they are made: each
// page as soon as it is finished (its content compressed on worker
// threads, the pages written in their order), shared objects (fonts) at
// the end, then the page tree, the cross-reference table and the trailer.
// Only the offsets of the objects stay in memory. Object numbers may be
// taken from any thread (pages drawn on several threads); the rest is the
// writing thread's.

#include <QString>
#include <QThreadPool>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/pdf/pdf_output_file.h"

namespace qb::platform::gdi {

// An object whose bytes wait for their turn in the file.
struct PdfHeldObject {
  int number;
  std::string bytes;  // from its body on, "N 0 obj" left out
};

// Object `number` as a stream of `data` deflated (/Filter /FlateDecode and
// /Length added to `dictionary`).
PdfHeldObject compressedStreamObject(int number, std::string_view dictionary, std::string_view data);

// A finished page as its drawing left it.
struct PdfPageContent {
  std::string operators;  // the content stream
  bool deflated = false;  // `operators` are compressed already
  std::string resources;  // the body of the page's /Resources dictionary
  double widthPt = 0, heightPt = 0;
  std::vector<PdfHeldObject> objects;  // made while the page was drawn
};

// Deflates a page's content on the calling thread.
void deflatePage(PdfPageContent& page);

class PdfDocument {
 public:
  // `workers`: threads that compress pages; 0 compresses on the calling
  // thread.
  explicit PdfDocument(int workers);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  bool open(const std::filesystem::path& path, const QString& title);
  // A number for an object written later (from any thread).
  int newObject();
  // Writes object `number`: its dictionary, and a stream when `stream` is
  // given (its /Length added to the dictionary). Objects made while a page
  // is drawn go into the file just before that page, so that the file is
  // the same however fast the workers compress.
  void writeObject(int number, std::string_view dictionary);
  void writeStream(int number, std::string_view dictionary, std::string_view stream);
  // Deflates and writes a stream object (/Filter /FlateDecode added).
  void writeCompressedStream(int number, std::string_view dictionary, std::string_view data);
  void addPage(PdfPageContent page);
  int pageCount() const { return static_cast<int>(pages_.size()); }
  // Writes what is left, the page tree, the table and the trailer, and
  // closes the file; false with error() when anything failed.
  bool finish();
  // A failed or cancelled job: nothing is left of the file.
  void discard();
  const std::string& error() const { return file_.error(); }

 private:
  using HeldObject = PdfHeldObject;
  struct PendingPage {
    int pageObject, contentObject;
    std::string resources;
    double widthPt, heightPt;
    std::vector<HeldObject> objects;  // made while the page was drawn
    std::future<std::string> compressed;
  };
  void hold(int number, std::string bytes);
  void put(const HeldObject& object);
  void writePage(PendingPage& page);
  void writeReadyPages(size_t keepAtMost);
  void writeHeld();

  PdfOutputFile file_;
  QThreadPool pool_;
  int workers_;
  QString title_;
  std::mutex numbersMutex_;           // guards offsets_
  std::vector<uint64_t> offsets_{0};  // by object number; 0 unused
  std::vector<int> pages_;            // page objects in order
  std::deque<PendingPage> pending_;
  std::vector<HeldObject> held_;  // of the page being drawn
  size_t heldBytes_ = 0;          // of every page not yet written
  bool finished_ = false;
};

}  // namespace qb::platform::gdi
