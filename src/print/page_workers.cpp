#include "print/page_workers.h"

#include <algorithm>

namespace qb::print {
namespace {

// Pages in flight per worker: enough that no worker waits for the job's
// thread, few enough that memory stays flat.
constexpr size_t kPagesPerWorker = 3;
// Each worker holds fonts of its own (Qt's font engines belong to a thread;
// a CJK face alone takes some 7 MB a thread): this many keep a job of any
// length under 100 MB.
constexpr int kMostWorkers = 6;

}  // namespace

int PageWorkers::threadsForJob() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 0, kMostWorkers);
}

PageWorkers::PageWorkers(PageOutput& output, int workers, const PlanSources& sources,
                         render::TextFitCache& fits, render::MissingPictures& pictures)
    : output_(output),
      sources_(sources),
      fits_(fits),
      pictures_(pictures),
      inFlight_(static_cast<size_t>(std::max(workers, 1)) * kPagesPerWorker) {
  for (int i = 0; i < workers; ++i) {
    std::unique_ptr<PageSurface> surface = output_.newSurface();
    if (!surface) break;
    threads_.emplace_back([this, s = std::move(surface)]() mutable { work(std::move(s)); });
  }
}

PageWorkers::~PageWorkers() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

// A worker's loop. The surface, the fonts it made and the pictures'
// reports stay on this thread and end with it.
void PageWorkers::work(std::unique_ptr<PageSurface> surface) {
  render::KeptPictureReports reports;
  const render::DrawingRun run{&fits_, &reports};
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    auto next = std::find_if(pages_.begin(), pages_.end(), [](const Page& p) { return !p.taken; });
    if (stopping_) break;
    if (next == pages_.end()) {
      queued_.wait(lock);
      continue;
    }
    next->taken = true;
    // A page's place in the deque moves as the front is handed over: its
    // plan is held here, and the page found again by its address, which a
    // deque keeps while pages are added at the back and taken from the
    // front before it.
    Page& page = *next;
    const std::shared_ptr<const PagePlan> plan = page.plan;
    lock.unlock();
    surface->draw(sources_, *plan, run);
    std::function<bool()> handOver = surface->finish();
    std::vector<std::string> missing = reports.take();
    lock.lock();
    page.handOver = std::move(handOver);
    page.missingPictures = std::move(missing);
    page.done = true;
    finished_.notify_all();
  }
  lock.unlock();
  surface.reset();
}

bool PageWorkers::handOver(size_t keep) {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!pages_.empty()) {
    if (!pages_.front().done) {
      if (pages_.size() <= keep) return true;
      finished_.wait(lock);
      continue;
    }
    Page page = std::move(pages_.front());
    pages_.pop_front();
    lock.unlock();
    // Shown in page order, as the job's thread shows its own pages'.
    for (const std::string& path : page.missingPictures) pictures_.report(path);
    if (!page.handOver()) return false;
    lock.lock();
  }
  return true;
}

bool PageWorkers::drawHere(const PagePlan& plan) {
  PageSurface* surface = output_.ownSurface();
  if (surface == nullptr) return false;
  surface->draw(sources_, plan, {&fits_, &pictures_});
  return surface->finish()();
}

bool PageWorkers::add(PagePlan plan) {
  if (!running()) return drawHere(plan);
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    Page page;
    page.plan = std::make_shared<const PagePlan>(std::move(plan));
    pages_.push_back(std::move(page));
  }
  queued_.notify_one();
  return handOver(inFlight_);
}

bool PageWorkers::finish() { return handOver(0); }

}  // namespace qb::print
