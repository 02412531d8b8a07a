#include "platform/recent_documents.h"

#include <glib.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/files.h"

namespace qb::platform {

namespace {

struct BookmarksFree {
  void operator()(GBookmarkFile* bookmarks) const { g_bookmark_file_free(bookmarks); }
};
using Bookmarks = std::unique_ptr<GBookmarkFile, BookmarksFree>;
struct TextFree {
  void operator()(gchar* text) const { g_free(text); }
};
struct ErrorFree {
  void operator()(GError* error) const { g_error_free(error); }
};

// What identifies the list's content on disk: another program's write
// replaces the file or changes its time or size.
struct ListStamp {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec changed{};

  bool operator==(const ListStamp& other) const {
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size &&
           changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
  }
};

// The list's stamp, its link followed; nothing when it cannot be looked at
// for another reason than being absent.
std::optional<ListStamp> stampOf(const std::filesystem::path& list) {
  struct stat info {};
  if (::stat(list.c_str(), &info) != 0) {
    struct stat link {};
    // A link that leads nowhere is no list of ours to make.
    if (errno == ENOENT && ::lstat(list.c_str(), &link) != 0 && errno == ENOENT) return ListStamp{};
    return std::nullopt;
  }
  return ListStamp{true, info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

// The list as it is on disk: a new one when there is none; nothing when it
// does not read whole (too big, no regular file, not the list's form, or a
// form GLib would not write back as it was).
std::optional<Bookmarks> readList(const std::filesystem::path& list, const ListStamp& stamp) {
  Bookmarks bookmarks(g_bookmark_file_new());
  if (!stamp.exists) return bookmarks;
  const std::optional<std::string> bytes = readWholeFile(list, kRecentListLimit);
  // GLib's writer gives back no document type declaration, nor the
  // entities one defines: such a list is not ours to rewrite.
  if (!bytes || bytes->find("<!DOCTYPE") != std::string::npos) return std::nullopt;
  GError* readError = nullptr;
  if (!g_bookmark_file_load_from_data(bookmarks.get(), bytes->data(), bytes->size(), &readError)) {
    std::unique_ptr<GError, ErrorFree> held(readError);
    return std::nullopt;
  }
  return bookmarks;
}

// One thread for the list, taking the entries in the order they came.
class RecentListThread {
 public:
  static RecentListThread& instance() {
    // Never destroyed: the thread may still be writing while the process ends.
    static RecentListThread* const thread = new RecentListThread;
    return *thread;
  }

  void add(std::filesystem::path file, std::string mimeType) {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(file), std::move(mimeType)});
    ++queued_;
    if (!started_) {
      std::thread([this] { loop(); }).detach();
      started_ = true;
    }
    asked_.notify_one();
  }

  bool wait(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = queued_;
    return done_.wait_for(lock, limit, [&] { return finished_ >= target; });
  }

 private:
  struct Entry {
    std::filesystem::path file;
    std::string mimeType;
  };

  void loop() {
    std::unique_lock lock(mutex_);
    while (true) {
      asked_.wait(lock, [&] { return !queue_.empty(); });
      const Entry entry = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      addToDesktopRecentListNow(entry.file, entry.mimeType);
      lock.lock();
      ++finished_;
      done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable asked_, done_;
  std::deque<Entry> queue_;
  std::uint64_t queued_ = 0, finished_ = 0;
  bool started_ = false;
};

// How long the program's end waits for the entries it queued.
constexpr std::chrono::milliseconds kWaitAtExit{2000};

}  // namespace

std::filesystem::path desktopRecentListPath() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data == '/') return std::filesystem::path(data) / "recently-used.xbel";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : "") / ".local/share/recently-used.xbel";
}

RecentListOutcome addToDesktopRecentListNow(const std::filesystem::path& file, std::string_view mimeType) {
  std::error_code failed;
  const std::filesystem::path absolute = std::filesystem::absolute(file, failed);
  if (failed) return RecentListOutcome::Failed;
  const std::filesystem::path list = desktopRecentListPath();
  const std::optional<ListStamp> before = stampOf(list);
  if (!before) return RecentListOutcome::Unreadable;
  std::optional<Bookmarks> bookmarks = readList(list, *before);
  if (!bookmarks) return RecentListOutcome::Unreadable;
  std::unique_ptr<gchar, TextFree> uri(g_filename_to_uri(absolute.c_str(), nullptr, nullptr));
  if (!uri) return RecentListOutcome::Failed;
  const std::string mime(mimeType);
  g_bookmark_file_set_mime_type(bookmarks->get(), uri.get(), mime.c_str());
  g_bookmark_file_add_application(bookmarks->get(), uri.get(), "Quilbar", "quilbar %u");
  gsize length = 0;
  std::unique_ptr<gchar, TextFree> data(g_bookmark_file_to_data(bookmarks->get(), &length, nullptr));
  if (!data) return RecentListOutcome::Failed;
  if (!before->exists) std::filesystem::create_directories(list.parent_path(), failed);
  // Another program's entries written since the list was read are theirs.
  if (stampOf(list) != before) return RecentListOutcome::Changed;
  // Through a link to its target, which keeps its permissions.
  return writeWholeFile(list, std::string_view(data.get(), length)) ? RecentListOutcome::Added
                                                                    : RecentListOutcome::Failed;
}

void addToDesktopRecentList(const std::filesystem::path& file, std::string_view mimeType) {
  static const bool waitsAtExit = [] {
    qAddPostRoutine([] { waitForDesktopRecentList(kWaitAtExit); });
    return true;
  }();
  (void)waitsAtExit;
  RecentListThread::instance().add(file, std::string(mimeType));
}

bool waitForDesktopRecentList(std::chrono::milliseconds limit) {
  return RecentListThread::instance().wait(limit);
}

}  // namespace qb::platform
