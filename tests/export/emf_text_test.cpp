// Text in an exported metafile as the user makes it: a two-dimensional code
// drawn on a new label, its data typed in the panel and its text shown,
// 导出选中条码图片 to an .emf, and the file's text records read back. A reader
// of the file sets each record's text itself: a record holds one direction
// run in the text's order, right-to-left runs say so, a cluster's code units
// after its first advance nothing, and the runs stand side by side at the
// width the line was measured and centred at.
#include <gtest/gtest.h>

#include <QCheckBox>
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
  for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary()) starts[size_t(at)] = true;
  starts[0] = true;
  return starts;
}

class EmfTextTest : public barcodeuitest::BarcodeWindowProgramTest {
 protected:
  // A QR code of `data` with its text shown, exported as an EMF; the file.
  std::vector<uint8_t> exportCaptioned(const QString& data, const std::string& name) {
    drawCode2D();
    pick(qb::editor::panel::二维_条码类型组合框, barcode::Symbology::QrCode);
    auto* box = control<QTextEdit>(qb::editor::panel::二维_条码数字编辑框);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    apptest::typeText(box, data);
    QTest::keyClick(box, Qt::Key_Return);
    tick(qb::editor::panel::二维条码_显示字符选择框);
    const fs::path file = program->home() / (name + ".emf");
    dialogs().answerFile(QString::fromStdString(file.string()));
    EXPECT_TRUE(app::commands().run(app::Command::exportSelectedBarcodeImage));
    const std::string bytes = platform::readWholeFile(file).value_or("");
    return {bytes.begin(), bytes.end()};
  }
};

TEST_F(EmfTextTest, CaptionRecordsAreTheLinesRunsAtTheirShapedAdvances) {
  for (const Line& line : kLines) {
    SCOPED_TRACE(line.name);
    restart();
    const QString text = QString::fromUtf8(line.text);
    const std::vector<uint8_t> emf = exportCaptioned(text, line.name);
    const platform::gdi::test::EmfFile file = platform::gdi::test::readEmf(emf);
    ASSERT_EQ(file.error, "");
    std::vector<EmfTextRecord> records = platform::gdi::test::readEmfTexts(emf);
    ASSERT_FALSE(records.empty());
    if (getenv("QB_DUMP"))
      for (const EmfTextRecord& r : records) {
        std::string dx;
        for (int32_t d : r.dx) dx += " " + std::to_string(d);
        std::printf("%d,%d opt %x [%s] dx%s\n", r.x, r.y, r.options,
                    QString::fromStdU16String(r.units).toUtf8().constData(), dx.c_str());
      }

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
    const double lineMiddle = records.front().x + (records.back().x + records.back().width() - records.front().x) / 2.0;
    EXPECT_NEAR(lineMiddle, middle, 5.0);
  }
}

}  // namespace
}  // namespace qb::exporttest
