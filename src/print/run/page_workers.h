#pragma once
// The pages of a job drawn from their plans. The job's thread settles every
// page's inputs in order (records, serials, texts, page numbers, headers)
// and gives the page's plan here; each worker thread draws on a surface of
// its own, and the job's thread hands the finished pages to the output in
// their order. Without workers the job's thread draws each page at once on
// the output's own surface: one way for every job. At most a few pages per
// worker are in flight, so memory stays flat however long the job.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "print/layout/page_plan.h"
#include "print/output/page_output.h"
#include "render/picture_run.h"
#include "render/text_fit_cache.h"

namespace qb::print {

class PageWorkers {
 public:
  // `workers` threads, each with a surface of `output` (as many as the
  // output gives; none draws every page on the job's thread). Every page is
  // drawn from `sources` with the run's `fits`; the pictures a page could
  // not read are told to `pictures` on the job's thread, in page order.
  PageWorkers(PageOutput& output, int workers, const PlanSources& sources, render::TextFitCache& fits,
              render::MissingPictures& pictures);
  // Stops the workers; pages not yet handed over are dropped.
  ~PageWorkers();
  PageWorkers(const PageWorkers&) = delete;
  PageWorkers& operator=(const PageWorkers&) = delete;

  // Whether pages are drawn on worker threads.
  bool running() const { return !threads_.empty(); }
  // Draws the page: queued for the workers (the pages before it that are
  // done are handed over, waiting while too many are in flight), or drawn
  // and handed over at once without workers. False when the output refused
  // a page (its error says why).
  bool add(PagePlan plan);
  // Waits for every queued page and hands them over.
  bool finish();

  // Threads for a job of `pages` pages on this machine: one a core, no
  // more than the pages keep busy and memory allows; 0 for a job of a few
  // pages and on a single core.
  static int threadsForJob(int pages);

 private:
  struct Page {
    std::shared_ptr<const PagePlan> plan;
    bool taken = false;  // a worker is drawing it
    bool done = false;
    std::function<bool()> handOver;
    std::vector<std::string> missingPictures;
  };
  void work(std::unique_ptr<PageSurface> surface);
  // Hands over the finished pages at the front, waiting until no more than
  // `keep` pages are in flight.
  bool handOver(size_t keep);
  bool drawHere(const PagePlan& plan);

  PageOutput& output_;
  const PlanSources sources_;
  render::TextFitCache& fits_;
  render::MissingPictures& pictures_;
  size_t inFlight_;
  std::mutex mutex_;
  std::condition_variable queued_;    // a page to draw, or the end
  std::condition_variable finished_;  // a page is done
  std::deque<Page> pages_;            // in page order, from the oldest not handed over
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace qb::print
