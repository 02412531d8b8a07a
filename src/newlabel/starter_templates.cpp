/*
 * Defines the built-in label templates and writes them as files into a library folder. Each table
 * row pairs a category, a name and a description with fields prepared by sheet or roll.
 * starterLabel turns a row into a label document, and writeStarterTemplates saves one document per
 * row in a folder named after its category.
 */
#include "newlabel/starter_templates.h"

#include <system_error>
#include <vector>

#include "file/label_file_writer.h"
#include "newlabel/label_creation.h"
#include "newlabel/label_header.h"
#include "newlabel/label_layout.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace qb::newlabel {

namespace {

constexpr const char* kSheets = "A4 标签纸";
constexpr const char* kRolls = "热敏标签纸";

// An A4 sheet of `columns` x `rows` labels, the block centred on the page
// as the label makers cut them.
NewLabelFields sheet(const char* width, const char* height, const char* columns, const char* rows,
                     const char* horizontalGap, const char* verticalGap, const char* left, const char* top) {
  // The paper size is left at the defaults of NewLabelFields. The margins passed in suit 210 x 297
  // mm: three labels of 63.50 with two gaps of 2.50 make 195.50, which leaves 7.25 on each side.
  NewLabelFields f;
  f.labelWidth = width;
  f.labelHeight = height;
  f.columns = columns;
  f.rows = rows;
  f.horizontalGap = horizontalGap;
  f.verticalGap = verticalGap;
  f.leftMargin = left;
  f.topMargin = top;
  f.autoFit = false;
  return f;
}

// A roll of one label across for a label printer, with the usual 2 mm
// between labels.
NewLabelFields roll(const char* width, const char* height) {
  NewLabelFields f;
  f.ordinaryPrinter = false;
  f.autoFit = false;
  f.labelWidth = width;
  f.labelHeight = height;
  // The paper is exactly one label, so width and height are written to both pairs of fields.
  f.paperWidth = width;
  f.paperHeight = height;
  f.columns = "1";
  f.rows = "1";
  f.horizontalGap = "0.00";
  f.verticalGap = "2.00";
  f.leftMargin = "0.00";
  f.topMargin = "0.00";
  return f;
}

const std::vector<StarterTemplate>& table() {
  // Built on the first call and kept until the program ends, so the span given out by
  // starterTemplates() stays valid.
  static const std::vector<StarterTemplate> rows = {
      {kSheets, "A4 3x7 63.5x38.1mm", "A4 不干胶标签纸，每张 21 个（3 列 7 行）",
       sheet("63.50", "38.10", "3", "7", "2.50", "0.00", "7.25", "15.15")},
      {kSheets, "A4 2x7 99.1x38.1mm", "A4 不干胶标签纸，每张 14 个（2 列 7 行）",
       sheet("99.10", "38.10", "2", "7", "2.50", "0.00", "4.65", "15.15")},
      {kSheets, "A4 3x8 63.5x33.9mm", "A4 不干胶标签纸，每张 24 个（3 列 8 行）",
       sheet("63.50", "33.90", "3", "8", "2.50", "0.00", "7.25", "12.90")},
      {kSheets, "A4 4x10 48.5x25.4mm", "A4 不干胶标签纸，每张 40 个（4 列 10 行）",
       sheet("48.50", "25.40", "4", "10", "0.00", "0.00", "8.00", "21.50")},
      {kSheets, "A4 2x4 99.1x67.7mm", "A4 不干胶标签纸，每张 8 个（2 列 4 行）",
       sheet("99.10", "67.70", "2", "4", "2.50", "0.00", "4.65", "13.10")},
      {kRolls, "热敏 100x150mm", "热敏标签 100 × 150 mm（快递面单）", roll("100.00", "150.00")},
      {kRolls, "热敏 100x50mm", "热敏标签 100 × 50 mm", roll("100.00", "50.00")},
      {kRolls, "热敏 60x40mm", "热敏标签 60 × 40 mm", roll("60.00", "40.00")},
      {kRolls, "热敏 50x30mm", "热敏标签 50 × 30 mm（价签）", roll("50.00", "30.00")},
      {kRolls, "热敏 40x30mm", "热敏标签 40 × 30 mm", roll("40.00", "30.00")},
  };
  return rows;
}

}  // namespace

std::span<const StarterTemplate> starterTemplates() { return table(); }

document::LabelDocument starterLabel(const StarterTemplate& entry) {
  document::LabelDocument label;
  // Works on a copy, because the table row is shared and constant while the description and paper
  // fields change below.
  NewLabelFields fields = entry.fields;
  // The table holds UTF-8, but the label fields take the description in GBK.
  fields.description = platform::gbk(entry.description);
  // Has to come before the two conversions below, which read the updated fields.
  updatePaperFields(fields);
  label.labelSettings = labelSettingsFromFields(fields);
  label.labelPage = labelPageFromFields(fields);
  document::setDesignHeaderFields(label.designHeader,
                                  newLabelHeaderFields(fields.description, false, fields.password));
  label.documentOpen = 1;
  return label;
}

// Stops at the first folder or file that fails and returns false; files written before that stay
// in place. A category folder that already exists is not an error.
bool writeStarterTemplates(const std::filesystem::path& library) {
  for (const StarterTemplate& entry : starterTemplates()) {
    const std::filesystem::path folder = library / std::filesystem::u8path(entry.category);
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    if (failed) return false;
    // The extension is appended as text because the names contain dots. replace_extension would
    // turn "A4 3x7 63.5x38.1mm" into "A4 3x7 63.5x38.qbx".
    const std::filesystem::path file = folder / std::filesystem::u8path(std::string(entry.name) + ".qbx");
    document::LabelDocument label = starterLabel(entry);
    if (!file::saveLabelFile(platform::fromNativePath(file), label)) return false;
  }
  return true;
}

}  // namespace qb::newlabel
