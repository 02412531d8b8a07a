#include "print/run/page_workers.h"

#include <sched.h>

#include <algorithm>

namespace qb::print {
namespace {

// Pages in flight per worker: enough that no worker waits for the job's
// thread, few enough that memory stays flat.
constexpr size_t kPagesPerWorker = 3;
// A job of this many pages or fewer is drawn on the job's own thread.
constexpr int kPagesDrawnAlone = 4;
// A worker for every this many pages: each starts with a canvas, a
// compressor and an allocator arena of its own and warms the caches of its
// drawing, and threads beyond what a short job keeps busy spend CPU for
// little time won (a 56-page job is done in a fifth of a second).
constexpr int kPagesPerWorkerStarted = 16;
// What a worker holds while it draws (its canvas and the pages in flight:
// some 2 MB a worker on pages of text and codes, measured with the user
// job benchmark), and what all workers may hold, so that a job of any
// length stays within 100 MB on a machine of any size. Fonts are not
// among it: workers share the process's (device_font.h).
constexpr int kMemoryPerWorkerMb = 2;
constexpr int kWorkersMemoryMb = 40;

// The processors this process may run on (a container or a CPU set may
// give fewer than the machine has).
int usableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
  return static_cast<int>(std::thread::hardware_concurrency());
}

}  // namespace

int PageWorkers::threadsForJob(int pages) {
  if (pages <= kPagesDrawnAlone) return 0;
  const int cores = usableCores();
  if (cores < 2) return 0;
  // A worker on every core: the job's own thread mostly waits for the
  // workers (it settles a page in a small part of the time a worker draws
  // it), so one core fewer left a core of two idle most of the job.
  const int byPages = (pages + kPagesPerWorkerStarted - 1) / kPagesPerWorkerStarted;
  return std::clamp(std::min(cores, byPages), 0, kWorkersMemoryMb / kMemoryPerWorkerMb);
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

// A worker's loop. The surface and the pictures' reports stay on this
// thread and end with it.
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
