// Pictures that cost out of proportion, through `quilbar -Print` as a
// script runs it: a vast picture in a small box is decoded only as far as
// the box shows it, a small file that claims a vast picture is left out
// with the picture message, and a picture path that a field names for a
// special file of the kernel's (one that says it is empty and reads on
// without end) is refused at once. Each run prints its peak memory and time.
// Then linked pictures with relative paths, found beside the label.

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "platform/gdi/pictures/picture_codecs.h"
#include "platform/text.h"
#include "print/run/print_mode.h"
#include "support/bounded_print_runs.h"
#include "support/pdf_pages.h"
#include "support/sample_labels.h"

namespace document = qb::document;
namespace ptest = qb::print::test;
using qb::apptest::ProgramRun;
using qb::platform::gbk;

namespace {

int occurrences(const QString& text, const char* piece) {
  return static_cast<int>(text.count(QString::fromUtf8(piece)));
}

// A byte of a row of a black picture with a little noise at its left, so
// that the file is of a real picture's size, not all of one value.
uint8_t pixelAt(uint32_t x, uint32_t y) {
  if (x >= 24) return 0;
  return static_cast<uint8_t>(((x * 7919u + y * 104729u) >> 3) & 0x3F);
}

// A grey PNG written a row at a time (the test never holds the picture).
std::string streamedPng(uint32_t width, uint32_t height) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t length) {
        static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), length);
      },
      nullptr);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<uint8_t> row(width);
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < 24 && x < width; ++x) row[x] = pixelAt(x, y);
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// A grey JPEG written a row at a time.
std::string streamedJpeg(uint32_t width, uint32_t height) {
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 75, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(width);
  while (info.next_scanline < height) {
    for (uint32_t x = 0; x < 24 && x < width; ++x) row[x] = pixelAt(x, info.next_scanline);
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::unique_ptr<unsigned char, decltype(&free)> owned(buffer, &free);
  return std::string(reinterpret_cast<const char*>(buffer), size);
}

// The first `keep` bytes of a JPEG and its end: libjpeg decodes the rows
// the file no longer holds as grey, for as long as the frame claims.
std::string cutJpeg(std::string jpeg, size_t keep) {
  if (keep + 2 >= jpeg.size()) return jpeg;
  jpeg.resize(keep - 2);
  return jpeg + "\xFF\xD9";
}

// A small JPEG whose frame header claims 11,000 x 11,400 pixels: libjpeg
// would decode the rows it lacks as grey, for as long as the claim.
std::string jpegClaimingMore() {
  QImage small(16, 16, QImage::Format_RGB32);
  small.fill(Qt::black);
  const auto bytes = qb::platform::gdi::encodeJpeg(small);
  std::string out(bytes->begin(), bytes->end());
  for (size_t at = 2; at + 9 < out.size(); ++at) {
    if (static_cast<uint8_t>(out[at]) == 0xFF && static_cast<uint8_t>(out[at + 1]) == 0xC0) {
      out[at + 5] = static_cast<char>(11400 >> 8), out[at + 6] = static_cast<char>(11400 & 0xFF);
      out[at + 7] = static_cast<char>(11000 >> 8), out[at + 8] = static_cast<char>(11000 & 0xFF);
      break;
    }
  }
  return out;
}

void put16(std::string& b, uint32_t v) {
  b += static_cast<char>(v & 0xFF);
  b += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}

// A GIF of a 5,600 x 5,600 frame whose few codes fill almost none of it.
std::string gifClaimingMore() {
  std::string b = "GIF89a";
  put16(b, 5600);
  put16(b, 5600);
  b += std::string("\x80\x00\x00", 3);              // two colours in the global table
  b += std::string("\x00\x00\x00\xFF\xFF\xFF", 6);  // black, white
  b += ',';
  put16(b, 0), put16(b, 0), put16(b, 5600), put16(b, 5600);
  b += '\0';
  b += std::string("\x02\x02\x44\x01\x00", 5);  // code size 2: clear, one pixel, end
  b += ';';
  return b;
}

// A 62-byte BMP of 5,600 x 5,600 pixels: one RLE8 run, then the end.
std::string rleBmpClaimingMore() {
  std::string b = "BM";
  put32(b, 62), put32(b, 0), put32(b, 58);
  put32(b, 40), put32(b, 5600), put32(b, 5600);
  put16(b, 1), put16(b, 8);
  put32(b, 1), put32(b, 4), put32(b, 3780), put32(b, 3780), put32(b, 1), put32(b, 0);
  put32(b, 0);                              // the one colour: black
  b += std::string("\xFF\x00\x00\x01", 4);  // 255 pixels of colour 0, end of picture
  return b;
}

class PrintPictures : public qb::apptest::BoundedPrintRuns {
 protected:
  PrintPictures() : BoundedPrintRuns(QB_QUILBAR_PROGRAM) {}

  // The sample sheet's frame and one picture 15 mm square.
  static document::LabelDocument withPicture(const document::PictureSettings& picture) {
    document::LabelDocument doc = frameOnly();
    document::LayerEntry entry;
    entry.name = gbk("图片1");
    entry.object.setKind(document::ObjectType::Picture);
    entry.object.points[0] = {4000, 200};
    entry.object.points[1] = {5500, 1700};
    entry.object.picture() = picture;
    entry.object.picture().transparentColour = static_cast<std::int32_t>(0xFF000000u);
    doc.objectList.push_back(entry);
    return doc;
  }

  // The dark share of the picture's box on the one page printed.
  double pictureDarkness() {
    const QStringList pdfs = program.pdfFiles();
    if (pdfs.size() != 1) return -1;
    const QImage page = ptest::rasterPage((program.pdfFolder() / pdfs[0].toStdString()).string(), 1);
    // The first label's slot: 5 mm from the left, 4 mm from the top.
    return ptest::darkShare(page, 500 + 4200, 400 + 400, 500 + 5300, 400 + 1500);
  }
};

// Pictures held in the label, each in a box of 15 mm: the vast ones print,
// decoded no larger than the box shows them; the ones whose file cannot
// hold what they claim are left out with the picture message, and the
// label prints without them.
TEST_F(PrintPictures, APictureCostsWhatItsBoxShowsAndItsFileCanHold) {
  const long floor = floorKb();
  const struct {
    const char* name;
    std::string bytes;
    bool drawn;
  } pictures[] = {
      {"png_11000x11400", streamedPng(11000, 11400), true},
      {"jpeg_11000x11400", streamedJpeg(11000, 11400), true},
      {"jpeg_claiming_11000x11400", jpegClaimingMore(), false},
      {"gif_claiming_5600x5600", gifClaimingMore(), false},
      {"rle_bmp_claiming_5600x5600", rleBmpClaimingMore(), false},
  };
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.name);
    ASSERT_FALSE(picture.bytes.empty());
    document::PictureSettings settings;
    settings.sourceKind = static_cast<int>(document::PictureSourceKind::Embedded);
    settings.path = std::string(picture.name) + ".pic";
    settings.pictureData = picture.bytes;
    const ProgramRun run = program.printMode(save(withPicture(settings), std::string(picture.name) + ".qbx"));
    report(picture.name, run, floor);
    ASSERT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
    EXPECT_EQ(occurrences(run.standardError, "图片失败"), picture.drawn ? 0 : 1) << said(run);
    if (picture.drawn) {
      EXPECT_GT(pictureDarkness(), 0.9);
    }
    // Nothing the size of the picture is held: a 15 mm box at the PDF's
    // resolution is a few hundred pixels a side.
    EXPECT_LE(run.peakResidentKb - floor, 96 * 1024) << "peak " << run.peakResidentKb << " KB";
    clearPdfs();
  }
}

// A picture far longer than its box (64,230 x 64 pixels in 15 mm): it is
// decoded to what the box shows along its length, not to its whole length
// because its height is below the box's; 586 bytes of it (libjpeg fills
// the rest with grey) cost no more.
TEST_F(PrintPictures, APictureFarLongerThanItsBoxCostsWhatTheBoxShows) {
  const long floor = floorKb();
  const struct {
    const char* name;
    std::string bytes;
  } pictures[] = {
      {"jpeg_64230x64", streamedJpeg(64230, 64)},
      {"jpeg_586_bytes_of_64230x64", cutJpeg(streamedJpeg(64230, 64), 586)},
      {"png_64230x64", streamedPng(64230, 64)},
  };
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.name);
    document::PictureSettings settings;
    settings.sourceKind = static_cast<int>(document::PictureSourceKind::Embedded);
    settings.path = std::string(picture.name) + ".pic";
    settings.pictureData = picture.bytes;
    const ProgramRun run = program.printMode(save(withPicture(settings), std::string(picture.name) + ".qbx"));
    report(picture.name, run, floor);
    ASSERT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
    EXPECT_EQ(occurrences(run.standardError, "图片失败"), 0) << said(run);
    EXPECT_LE(run.peakResidentKb - floor, 24 * 1024) << "peak " << run.peakResidentKb << " KB";
    clearPdfs();
  }
}

// A picture path that a data field names: a file of the kernel's that says
// it is empty and reads without end is refused at its first byte beyond
// that size, and the picture is left out with its message.
TEST_F(PrintPictures, AFieldNamingASpecialFileLeavesThePictureOut) {
  const long floor = floorKb();
  for (const char* special : {"/proc/self/pagemap", "/proc/self/maps"}) {
    SCOPED_TRACE(special);
    std::ofstream(labelFolder() / "data.csv") << "A0012," << special << "\r\n";
    document::PictureSettings settings;
    settings.sourceKind = static_cast<int>(document::PictureSourceKind::SourceField);
    settings.sourceName = gbk("数据源1");
    settings.fieldNumber = 2;
    document::LabelDocument doc = withPicture(settings);
    doc.objectList.insert(doc.objectList.begin() + 1, ptest::csvSourceObject(gbk("数据源1"), "data.csv", 1));
    const ProgramRun run = program.printMode(save(doc, "field.qbx"));
    report(special, run, floor);
    ASSERT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
    EXPECT_EQ(occurrences(run.standardError, special), 1) << said(run);
    EXPECT_LE(run.peakResidentKb - floor, 32 * 1024) << "peak " << run.peakResidentKb << " KB";
    clearPdfs();
  }
}

// Linked pictures with relative paths, printed by `quilbar -Print` started
// in another folder than the label's, as a script or the desktop's print
// action starts it: a picture beside the label (or in a folder beside it,
// written with either separator) is found there; a label that relied on
// the working folder still finds its picture there; one in neither place is
// left out with the picture message naming it.
TEST_F(PrintPictures, ARelativeLinkIsLookedForBesideTheLabelThenInTheWorkingFolder) {
  QTemporaryDir working;
  ASSERT_TRUE(working.isValid());
  const std::filesystem::path workingFolder = working.path().toStdString();
  const struct {
    const char* name;
    const char* stored;               // the link as the label holds it
    std::filesystem::path pictureAt;  // where the picture file is (empty: nowhere)
    bool drawn;
  } cases[] = {
      {"beside the label", "logo.png", labelFolder() / "logo.png", true},
      {"in a folder beside it", "pics/shelf.png", labelFolder() / "pics" / "shelf.png", true},
      {"written with backslashes", "art\\tag.png", labelFolder() / "art" / "tag.png", true},
      {"only in the working folder", "old.png", workingFolder / "old.png", true},
      {"nowhere", "gone.png", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.pictureAt.empty()) {
      std::filesystem::create_directories(c.pictureAt.parent_path());
      QImage black(64, 64, QImage::Format_RGB32);
      black.fill(Qt::black);
      ASSERT_TRUE(black.save(QString::fromStdString(c.pictureAt.string()), "PNG"));
    }
    document::PictureSettings settings;
    settings.sourceKind = static_cast<int>(document::PictureSourceKind::LinkedFile);
    settings.path = c.stored;
    const ProgramRun run = program.printMode(save(withPicture(settings), "linked.qbx"), workingFolder);
    ASSERT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
    if (c.drawn) {
      EXPECT_GT(pictureDarkness(), 0.9) << said(run);
      EXPECT_FALSE(run.standardError.contains(QString::fromUtf8(c.stored))) << said(run);
    } else {
      EXPECT_LT(pictureDarkness(), 0.1);
      EXPECT_TRUE(run.standardError.contains(QString::fromUtf8(c.stored))) << said(run);
    }
    clearPdfs();
  }
}

}  // namespace
