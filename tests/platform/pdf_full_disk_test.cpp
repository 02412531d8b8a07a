// A PDF job on a disk that fills: the job fails with the disk's own
// message, says "disk full" when the disk has no room, and leaves no file
// behind, whether the disk fills in the middle of a page or at the end.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/print/print_job.h"
#include "platform/print/printer.h"
#include "platform/text.h"

namespace qb::platform::gdi {
namespace {

namespace fs = std::filesystem;

// Pages full of rectangles and words, so that the file outgrows a small disk.
bool printPages(const fs::path& file, int pages, std::string& error) {
  PrintJobOptions options;
  options.printerName = kBuiltInPdfPrinter;
  options.outputFile = file;
  options.documentName = "full disk";
  PrintJob job(options);
  if (!job.start()) {
    error = job.error();
    return false;
  }
  for (int page = 0; page < pages; ++page) {
    if (page > 0 && !job.newPage()) break;
    DeviceContext* dc = job.dc();
    dc->selectBrush(Brush::solid(0));
    for (int i = 0; i < 400; ++i) {
      const int32_t x = (i * 37 + page * 11) % 2300, y = (i * 53) % 3300;
      dc->rectangle({x, y, x + 3 + i % 7, y + 5 + i % 3});
      dc->textOut({x, y + 20}, "Item " + std::to_string(page * 1000 + i));
    }
  }
  const bool ok = job.state() == PrintJobState::Printing && job.end();
  error = job.error();
  return ok;
}

struct Disk {
  const char* name;
  // Makes the disk in `dir`; returns the output path, or empty to skip.
  std::function<fs::path(const fs::path& dir, std::string& skip)> make;
  std::function<void(const fs::path& dir)> unmake;
  const char* message;  // what the error must say (UTF-8; the error is GBK)
  bool fileIsOurs;      // whether "nothing left" can be checked
};

struct rlimit savedLimit;

const Disk kDisks[] = {
    {"/dev/full",
     [](const fs::path& dir, std::string& skip) -> fs::path {
       if (!fs::exists("/dev/full")) {
         skip = "no /dev/full";
         return {};
       }
       fs::create_symlink("/dev/full", dir / "full.pdf");
       return dir / "full.pdf";
     },
     [](const fs::path&) {}, "无法写入 PDF 文件：磁盘空间不足", false},
    {"a file size limit of 100 KB",
     [](const fs::path& dir, std::string&) -> fs::path {
       ::getrlimit(RLIMIT_FSIZE, &savedLimit);
       struct rlimit limit = savedLimit;
       limit.rlim_cur = 100 << 10;
       std::signal(SIGXFSZ, SIG_IGN);
       ::setrlimit(RLIMIT_FSIZE, &limit);
       return dir / "limited.pdf";
     },
     [](const fs::path&) { ::setrlimit(RLIMIT_FSIZE, &savedLimit); },
     "无法写入 PDF 文件：文件太大，磁盘放不下", true},
};

TEST(PdfFullDisk, JobFailsWithTheDisksMessageAndLeavesNothing) {
  for (const Disk& disk : kDisks) {
    SCOPED_TRACE(disk.name);
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    std::string skip;
    const fs::path file = disk.make(root, skip);
    if (file.empty()) {
      ADD_FAILURE() << skip;
      continue;
    }
    std::string error;
    const bool printed = printPages(file, 40, error);
    const bool left = fs::is_regular_file(fs::symlink_status(file));
    disk.unmake(root);
    EXPECT_FALSE(printed);
    EXPECT_NE(error.find(platform::gbk(disk.message)), std::string::npos) << platform::gbkToUtf8(error);
    if (disk.fileIsOurs) {
      EXPECT_FALSE(left) << file;
    }
  }
}

// A disk that fills in the middle of the job, as a small disk of its own.
TEST(PdfFullDisk, SmallDiskFillsDuringTheJob) {
  QTemporaryDir dir;
  const fs::path mnt = fs::path(dir.path().toStdString()) / "disk";
  fs::create_directory(mnt);
  if (::mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "mounting a tmpfs needs root";
  std::string error;
  const bool printed = printPages(mnt / "labels.pdf", 40, error);
  const bool left = fs::exists(mnt / "labels.pdf");
  const bool empty = fs::is_empty(mnt);
  ::umount(mnt.c_str());
  EXPECT_FALSE(printed);
  EXPECT_NE(error.find(platform::gbk("磁盘空间不足")), std::string::npos) << platform::gbkToUtf8(error);
  EXPECT_FALSE(left);
  EXPECT_TRUE(empty);
}

// The same job on a disk with room is whole.
TEST(PdfFullDisk, TheSameJobWithRoomIsWhole) {
  QTemporaryDir dir;
  const fs::path file = fs::path(dir.path().toStdString()) / "labels.pdf";
  std::string error;
  ASSERT_TRUE(printPages(file, 40, error)) << error;
  EXPECT_GT(fs::file_size(file), 100u << 10);
}

}  // namespace
}  // namespace qb::platform::gdi
