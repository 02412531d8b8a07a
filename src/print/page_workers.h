#pragma once
// Printed pages drawn on worker threads. The job's thread settles every
// page's inputs in order (records, serials, texts, page numbers) and gives
// the page's drawing to the workers; each worker draws on a canvas of its
// own, and the job's thread hands the finished pages to the output in
// their order. At most a few pages per worker are in flight, so memory
// stays flat however long the job.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/gdi/page_canvas.h"
#include "print/page_output.h"

namespace qb::print {

class PageWorkers {
 public:
  // One page's drawing; it runs on a worker and reads only what the job
  // leaves unchanged while pages are drawn (the document, the layout).
  using DrawPage = std::function<void(platform::gdi::DeviceContext& page)>;

  // `workers` threads, each with a canvas of `output`.
  PageWorkers(PageOutput& output, int workers);
  // Stops the workers; pages not yet handed over are dropped.
  ~PageWorkers();
  PageWorkers(const PageWorkers&) = delete;
  PageWorkers& operator=(const PageWorkers&) = delete;

  // Whether any worker runs (the output gave canvases).
  bool running() const { return !threads_.empty(); }
  // Queues the next page and hands over the pages before it that are
  // done, waiting while too many are in flight; false when the output
  // refused a page (its error says why).
  bool add(DrawPage draw);
  // Waits for every queued page and hands them over.
  bool finish();

  // Threads for a job of `pages` pages on this machine: every core but the
  // job's own, no more than the pages keep busy and memory allows; 0 for a
  // job of a few pages and on a single core.
  static int threadsForJob(int pages);

 private:
  struct Page {
    DrawPage draw;
    bool taken = false;  // a worker is drawing it
    bool done = false;
    platform::gdi::PdfPageContent content;
    std::vector<std::string> missingPictures;
  };
  void work(std::unique_ptr<platform::gdi::PageCanvas> canvas);
  // Hands over the finished pages at the front, waiting until no more than
  // `keep` pages are in flight.
  bool handOver(size_t keep);

  PageOutput& output_;
  size_t inFlight_;
  std::mutex mutex_;
  std::condition_variable queued_;    // a page to draw, or the end
  std::condition_variable finished_;  // a page is done
  std::deque<Page> pages_;            // in page order, from the oldest not handed over
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace qb::print
