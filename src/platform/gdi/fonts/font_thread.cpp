#include "platform/gdi/fonts/font_thread.h"

#include <QCoreApplication>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/gdi/fonts/font_engines.h"
#include "platform/gdi/fonts/font_script.h"
#include "platform/gdi/fonts/gui_application.h"

namespace qb::platform::gdi {
namespace {

class FontThread {
 public:
  static FontThread& instance() {
    // Never destroyed: a thread asking at the process's end finds it.
    static FontThread* const thread = new FontThread;
    return *thread;
  }

  void run(const std::function<void(FontEngines&)>& task) {
    if (std::this_thread::get_id() == owner_.load()) {
      task(*engines_);
      return;
    }
    Request request{&task};
    std::unique_lock<std::mutex> lock(mutex_);
    if (!thread_.joinable()) start();
    queue_.push_back(&request);
    asked_.notify_one();
    answered_.wait(lock, [&] { return request.done; });
  }

 private:
  struct Request {
    const std::function<void(FontEngines&)>* task;
    bool done = false;
  };

  // Under the lock.
  void start() {
    requireGuiApplication();
    stopping_ = false;
    thread_ = std::thread([this] { loop(); });
    // The engines go with the application object (each start registers
    // again: an application calls its post routines once).
    qAddPostRoutine([] { instance().stop(); });
  }

  void loop() {
    FontEngines engines;
    std::unique_lock<std::mutex> lock(mutex_);
    engines_ = &engines;
    owner_ = std::this_thread::get_id();
    while (true) {
      asked_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) break;
      Request* request = queue_.front();
      queue_.pop_front();
      lock.unlock();
      (*request->task)(engines);
      lock.lock();
      request->done = true;
      answered_.notify_all();
    }
    owner_ = std::thread::id();
    engines_ = nullptr;
  }

  void stop() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (!thread_.joinable()) return;
      stopping_ = true;
    }
    asked_.notify_one();
    thread_.join();
    // What was found with the engines is let go with them; a later
    // application finds it again.
    forgetFontsFound();
  }

  std::mutex mutex_;
  std::condition_variable asked_, answered_;
  std::deque<Request*> queue_;
  std::thread thread_;
  std::atomic<std::thread::id> owner_{};
  FontEngines* engines_ = nullptr;
  bool stopping_ = false;
};

}  // namespace

void onFontThread(const std::function<void(FontEngines&)>& task) { FontThread::instance().run(task); }

}  // namespace qb::platform::gdi
