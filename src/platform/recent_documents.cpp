#include "platform/recent_documents.h"

#include <glib.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace qb::platform {

namespace {

struct BookmarksFree {
  void operator()(GBookmarkFile* bookmarks) const { g_bookmark_file_free(bookmarks); }
};
struct TextFree {
  void operator()(gchar* text) const { g_free(text); }
};
struct ErrorFree {
  void operator()(GError* error) const { g_error_free(error); }
};

}  // namespace

std::filesystem::path desktopRecentListPath() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data == '/') return std::filesystem::path(data) / "recently-used.xbel";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : "") / ".local/share/recently-used.xbel";
}

bool addToDesktopRecentList(const std::filesystem::path& file, std::string_view mimeType) {
  std::error_code failed;
  const std::filesystem::path absolute = std::filesystem::absolute(file, failed);
  if (failed) return false;
  const std::filesystem::path list = desktopRecentListPath();
  std::unique_ptr<GBookmarkFile, BookmarksFree> bookmarks(g_bookmark_file_new());
  // A list that is missing or does not read starts anew; one that reads
  // keeps every other program's entries.
  GError* readError = nullptr;
  if (!g_bookmark_file_load_from_file(bookmarks.get(), list.c_str(), &readError)) {
    std::unique_ptr<GError, ErrorFree> ignored(readError);
    bookmarks.reset(g_bookmark_file_new());
  }
  std::unique_ptr<gchar, TextFree> uri(g_filename_to_uri(absolute.c_str(), nullptr, nullptr));
  if (!uri) return false;
  const std::string mime(mimeType);
  g_bookmark_file_set_mime_type(bookmarks.get(), uri.get(), mime.c_str());
  g_bookmark_file_add_application(bookmarks.get(), uri.get(), "Quilbar", "quilbar %u");
  std::filesystem::create_directories(list.parent_path(), failed);
  // g_bookmark_file_to_file writes a temporary file and renames it.
  GError* writeError = nullptr;
  const bool written = g_bookmark_file_to_file(bookmarks.get(), list.c_str(), &writeError);
  std::unique_ptr<GError, ErrorFree> held(writeError);
  return written;
}

}  // namespace qb::platform
