// Text in an exported metafile as the user makes it: a two-dimensional code
// drawn on a new label, its data typed in the panel and its text shown,
// 导出选中条码图片 to an .emf, and the file's text records read back. A reader
// of the file sets each record's text itself: a record holds one direction
// run in the text's order, right-to-left runs say so, a cluster's code units
// after its first advance nothing, and the runs stand side by side at the
// width the line was measured and centred at.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextEdit>
#include <algorithm>
#include <filesystem>

#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "barcode/symbology.h"
#include "editor/panel/panel_names.h"
#include "platform/files.h"
#include "support/barcode_window_program.h"
#include "support/metafile_reader.h"
#include "support/pdf_pages.h"
#include "support/user_steps.h"

namespace qb::exporttest {
namespace {

namespace fs = std::filesystem;
using platform::gdi::test::EmfTextRecord;

struct Line {
  const char* name;
  const char* text;  // UTF-8
};

// Scripts a label's text is written in: joined right-to-left letters with
// left-to-right words beside them, conjuncts and marks, stacks, emoji
// sequences, and the Latin and Chinese text of every label.
constexpr Line kLines[] = {
    {"Uyghur and hanzi", "ئۇيغۇرچە 汉字"},
    {"Arabic and Latin", "مرحبا QB 2026"},
    {"Devanagari", "क्षत्रिय हिन्दी"},
    {"Tibetan", "བོད་སྐད་"},
    {"Thai", "ภาษาไทย น้ำ"},
    {"Emoji ZWJ and flags", "👩‍👩‍👧 🇨🇳🇫🇷"},
    {"Latin", "QB-2026 Label"},
    {"GBK", "条码标签 No.7"},
};

bool isRightToLeft(QChar::Direction d) { return d == QChar::DirR || d == QChar::DirAL; }

// The code units of `text` that begin a grapheme.
std::vector<bool> graphemeStarts(const QString& text) {
  std::vector<bool> starts(size_t(text.size()) + 1, false);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary())
    starts[size_t(at)] = true;
  starts[0] = true;
  return starts;
}

// Images as ink: grey pixels darker than half.
bool inked(const QImage& grey, int x, int y) {
  return x >= 0 && y >= 0 && x < grey.width() && y < grey.height() && qGray(grey.pixel(x, y)) < 128;
}

// The symbol's box and the rows of the text under it. The symbol is a QR
// code, square, and its first row of modules spans it from finder to
// finder; the text is the ink below it (marks may reach up to the symbol).
struct CaptionedInk {
  QRect symbol;
  int textTop = -1, textBottom = -1;
};

CaptionedInk captionedInk(const QImage& grey) {
  CaptionedInk ink;
  for (int y = 0; y < grey.height(); ++y) {
    int left = -1, right = -1;
    for (int x = 0; x < grey.width(); ++x) {
      if (!inked(grey, x, y)) continue;
      if (left < 0) left = x;
      right = x;
    }
    if (left < 0) continue;
    if (ink.symbol.isNull()) {
      ink.symbol = QRect(left, y, right - left + 1, right - left + 1);
    } else if (y > ink.symbol.bottom()) {
      if (ink.textTop < 0) ink.textTop = y;
      ink.textBottom = y;
    }
  }
  return ink;
}

// The share of the ink of `a`'s text with no ink of `b` within `reach`
// pixels, `b` moved by `shift` onto `a`.
double strayInk(const QImage& a, const CaptionedInk& inA, const QImage& b, QPoint shift, int reach) {
  int64_t ink = 0, stray = 0;
  for (int y = inA.textTop; y <= inA.textBottom; ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (!inked(a, x, y)) continue;
      ++ink;
      bool near = false;
      for (int dy = -reach; dy <= reach && !near; ++dy)
        for (int dx = -reach; dx <= reach && !near; ++dx)
          near = inked(b, x + dx + shift.x(), y + dy + shift.y());
      stray += near ? 0 : 1;
    }
  }
  return ink == 0 ? 1.0 : double(stray) / double(ink);
}

class EmfTextTest : public barcodeuitest::BarcodeWindowProgramTest {
 protected:
  // A QR code of `data` drawn on a new label with its text shown, in
  // `face` when one is given.
  void drawCaptioned(const QString& data, const char* face = nullptr) {
    restart();
    drawCode2D();
    pick(qb::editor::panel::二维_条码类型组合框, barcode::Symbology::QrCode);
    auto* box = control<QTextEdit>(qb::editor::panel::二维_条码数字编辑框);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    apptest::typeText(box, data);
    QTest::keyClick(box, Qt::Key_Return);
    tick(qb::editor::panel::二维条码_显示字符选择框);
    if (face) apptest::pickItem(window(), qb::editor::panel::二维码字体组合框, QString::fromUtf8(face));
  }
  // The selected code exported (导出选中条码图片) to `file`.
  void exportTo(const fs::path& file) {
    dialogs().answerFile(QString::fromStdString(file.string()));
    EXPECT_TRUE(app::commands().run(app::Command::exportSelectedBarcodeImage));
  }
  std::vector<uint8_t> exportCaptioned(const QString& data, const std::string& name) {
    drawCaptioned(data);
    const fs::path file = program->home() / (name + ".emf");
    exportTo(file);
    const std::string bytes = platform::readWholeFile(file).value_or("");
    return {bytes.begin(), bytes.end()};
  }
};

TEST_F(EmfTextTest, CaptionRecordsAreTheLinesRunsAtTheirShapedAdvances) {
  for (const Line& line : kLines) {
    SCOPED_TRACE(line.name);
    const QString text = QString::fromUtf8(line.text);
    const std::vector<uint8_t> emf = exportCaptioned(text, line.name);
    const platform::gdi::test::EmfFile file = platform::gdi::test::readEmf(emf);
    ASSERT_EQ(file.error, "");
    std::vector<EmfTextRecord> records = platform::gdi::test::readEmfTexts(emf);
    ASSERT_FALSE(records.empty());
    // Each record a piece of the line, the pieces the whole line once.
    std::vector<std::pair<qsizetype, const EmfTextRecord*>> pieces;
    std::vector<bool> taken(size_t(text.size()), false);
    for (const EmfTextRecord& r : records) {
      const QString units = QString::fromStdU16String(r.units);
      qsizetype at = text.indexOf(units);
      while (at >= 0 && taken[size_t(at)]) at = text.indexOf(units, at + 1);
      ASSERT_GE(at, 0) << units.toStdString();
      std::fill_n(taken.begin() + at, units.size(), true);
      pieces.emplace_back(at, &r);
    }
    std::sort(pieces.begin(), pieces.end());
    QString joined;
    for (const auto& [at, r] : pieces) {
      EXPECT_EQ(at, joined.size());
      joined += QString::fromStdU16String(r->units);
    }
    EXPECT_EQ(joined, text);

    const std::vector<bool> starts = graphemeStarts(text);
    for (const auto& [at, r] : pieces) {
      const QString units = QString::fromStdU16String(r->units);
      SCOPED_TRACE(units.toStdString());
      // One direction a record, said by its options.
      bool left = false, right = false;
      for (QChar c : units) {
        left = left || c.direction() == QChar::DirL;
        right = right || isRightToLeft(c.direction());
      }
      EXPECT_FALSE(left && right);
      EXPECT_EQ(r->rightToLeft(), right);
      // A grapheme advances once, on its first code unit.
      ASSERT_EQ(r->dx.size(), size_t(units.size()));
      for (qsizetype i = 0; i < units.size(); ++i) {
        if (!starts[size_t(at + i)]) {
          EXPECT_EQ(r->dx[size_t(i)], 0) << "code unit " << at + i;
        }
      }
    }

    // The runs side by side from the left, as wide together as the line
    // the export measured: centred under the code, but for the cutting of
    // the box and the centring to whole hundredths of a millimetre.
    std::sort(records.begin(), records.end(),
              [](const EmfTextRecord& a, const EmfTextRecord& b) { return a.x < b.x; });
    for (size_t k = 1; k < records.size(); ++k)
      EXPECT_NEAR(records[k].x, records[k - 1].x + records[k - 1].width(), 1);
    for (const EmfTextRecord& r : records) EXPECT_EQ(r.y, records[0].y);
    const double middle = (file.frame[0] + file.frame[2]) / 2.0;
    const double lineMiddle =
        records.front().x + (records.back().x + records.back().width() - records.front().x) / 2.0;
    EXPECT_NEAR(lineMiddle, middle, 5.0);
  }
}

// Where a program that reads metafiles is at hand (LibreOffice), the text it
// draws from the file stands where the printed label has it, letter for
// letter but for the edges of the strokes: each run set as one in its
// direction, its clusters at the advances the file gives. Faces that have
// every letter of their line, so that both draw the same glyphs.
TEST_F(EmfTextTest, AReaderDrawsTheTextWhereThePrintedLabelHasIt) {
  const QString soffice = QStandardPaths::findExecutable("soffice");
  if (soffice.isEmpty()) GTEST_SKIP() << "soffice (LibreOffice) is not installed";
  struct Face {
    const char* name;
    const char* text;
    const char* face;
  };
  // Words whose clusters draw a character with glyphs of another (a
  // conjunct with its vowel sign, as न्दी; น้ำ) are left out: LibreOffice
  // places each glyph at the advances of its own character, which a
  // record gives for clusters only.
  const Face kFaces[] = {
      {"Uyghur", "ئۇيغۇرچە يېزىق", "Noto Sans Arabic"}, {"Arabic", "مرحبا بكم", "Noto Sans Arabic"},
      {"Devanagari", "क्षत्रिय", "Noto Sans Devanagari"}, {"Thai", "ภาษาไทย", "Noto Sans Thai"},
      {"Tibetan", "བོད་སྐད་", "Noto Serif Tibetan"},      {"Latin", "QB 26", "DejaVu Sans"},
  };
  const fs::path folder =
      fs::temp_directory_path() / ("qb-emf-ink-" + std::to_string(QCoreApplication::applicationPid()));
  fs::create_directories(folder);
  QStringList metafiles;
  std::vector<QImage> pages;
  constexpr int kDpi = 300;
  for (const Face& f : kFaces) {
    drawCaptioned(QString::fromUtf8(f.text), f.face);
    exportTo(folder / (std::string(f.name) + ".emf"));
    metafiles << QString::fromStdString((folder / (std::string(f.name) + ".emf")).string());
    pages.push_back(printFirstPage(kDpi));
  }
  // One run of the reader for every file, with a profile of its own.
  QProcess convert;
  convert.start(
      soffice,
      QStringList{"--headless",
                  "-env:UserInstallation=file://" + QString::fromStdString((folder / "profile").string()),
                  "--convert-to", "pdf", "--outdir", QString::fromStdString(folder.string())} +
          metafiles);
  ASSERT_TRUE(convert.waitForFinished(120000));
  for (size_t i = 0; i < std::size(kFaces); ++i) {
    SCOPED_TRACE(kFaces[i].name);
    const QImage& picture = pages[i];
    ASSERT_FALSE(picture.isNull());
    const QImage read =
        print::test::rasterPage((folder / (std::string(kFaces[i].name) + ".pdf")).string(), 1, kDpi);
    ASSERT_FALSE(read.isNull());
    if (getenv("QB_DUMP"))
      picture.save(QString::fromStdString((folder / (std::string(kFaces[i].name) + "-page.png")).string()));
    const CaptionedInk ours = captionedInk(picture), theirs = captionedInk(read);
    ASSERT_GE(ours.textTop, 0);
    ASSERT_GE(theirs.textTop, 0);
    EXPECT_NEAR(ours.symbol.width(), theirs.symbol.width(), 2);
    const QPoint shift = theirs.symbol.topLeft() - ours.symbol.topLeft();
    const double ourStray = strayInk(picture, ours, read, shift, 2);
    const double theirStray = strayInk(read, theirs, picture, -shift, 2);
    EXPECT_NEAR(ours.textTop, theirs.textTop - shift.y(), 2);
    EXPECT_NEAR(ours.textBottom, theirs.textBottom - shift.y(), 2);
    EXPECT_LT(ourStray, 0.05) << "of the printed text's ink, this much has none of the reader's near";
    EXPECT_LT(theirStray, 0.05) << "of the reader's ink, this much has none of the printed text's near";
  }
  // QB_DUMP keeps the files and the printed pages.
  if (!getenv("QB_DUMP")) fs::remove_all(folder);
}

}  // namespace
}  // namespace qb::exporttest
