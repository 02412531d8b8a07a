// Writes the files of a user's print job for the comparison with gLabels:
// N labels of 60 x 40 mm, 3 x 7 on A4, each with a text, an EAN-13 and a
// QR Code from one line of a CSV file. Usage:
//   bench_user_job DIR COUNT [sample.qbx]
// writes DIR/items.csv, DIR/labels.qbx (the sample's text, barcode and code
// bound to the CSV's fields 1, 2 and 3), DIR/labels.glabels (the same
// label as a gLabels 3 document merging the same CSV), DIR/layout.txt
// (margins, label size and gaps in mm, columns and rows) and
// DIR/labels-roll.qbx (the same labels for a label printer, one a page).

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "csv_source.h"
#include "document/content_modes.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "platform/text.h"

namespace {

using namespace qb;
using document::ObjectType;

// Twelve digits from a running number and the EAN-13 check digit.
std::string eanOf(int n) {
  std::string digits = std::to_string(690123400000LL + n);
  int sum = 0;
  for (size_t i = 0; i < digits.size(); ++i) sum += (digits[i] - '0') * (i % 2 == 0 ? 1 : 3);
  return digits + char('0' + (10 - sum % 10) % 10);
}

std::string itemText(int n) { return "Item " + std::to_string(n); }
std::string qrText(int n) { return "https://quilbar.example/item/" + std::to_string(n); }

void writeCsv(const std::string& path, int count) {
  std::ofstream out(path);
  for (int n = 1; n <= count; ++n) out << itemText(n) << "," << eanOf(n) << "," << qrText(n) << "\n";
}

void bind(document::SourceBinding& binding, int field) {
  binding.sourceName = platform::gbk(bench::kCsvSourceName);
  binding.fieldNumber = field;
}

void bindObjects(document::LabelDocument& doc) {
  for (auto& entry : doc.objectList) {
    auto& o = entry.object;
    switch (o.objectType()) {
      case ObjectType::Text:
        o.text().contentMode = static_cast<int>(document::TextContentMode::SourceField);
        bind(o.text().source, 1);
        break;
      case ObjectType::Barcode:
        o.barcode().contentMode = static_cast<int>(document::BarcodeContentMode::SourceField);
        bind(o.barcode().source, 2);
        break;
      case ObjectType::Code2D:
        o.code2d().contentMode = static_cast<int>(document::Code2DContentMode::SourceField);
        bind(o.code2d().source, 3);
        break;
      default:
        break;
    }
  }
}

// How many labels of `size` with `gap` between fit from `margin` on a page
// side (all in mm), as the sheet's automatic fit counts them.
int fit(double page, double margin, double size, double gap) {
  return std::max(1, static_cast<int>((page - margin + gap) / (size + gap)));
}

// A length of 0.01 mm as gLabels writes lengths.
std::string mm(double hundredths) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fmm", hundredths / 100.0);
  return text;
}

std::string box(const document::LabelObject& o) {
  const double x1 = std::min(o.points[0].x, o.points[1].x), y1 = std::min(o.points[0].y, o.points[1].y);
  const double x2 = std::max(o.points[0].x, o.points[1].x), y2 = std::max(o.points[0].y, o.points[1].y);
  return "x=\"" + mm(x1) + "\" y=\"" + mm(y1) + "\" w=\"" + mm(x2 - x1) + "\" h=\"" + mm(y2 - y1) +
         "\" a0=\"1\" a1=\"0\" a2=\"0\" a3=\"1\" a4=\"0\" a5=\"0\"";
}

// The same label as a gLabels 3 document: the sheet layout, the frame, the
// text, the EAN-13 and the QR Code at the sample's boxes.
void writeGlabels(const std::string& path, const document::LabelDocument& doc, const std::string& csv) {
  // The label and the sheet's margins and gaps are held in mm.
  const auto& s = doc.labelSettings;
  const double width = doc.labelPage.width * 100.0, height = doc.labelPage.height * 100.0;
  std::ofstream out(path);
  out << "<?xml version=\"1.0\"?>\n<Glabels-document xmlns=\"http://glabels.org/xmlns/3.0/\">\n"
      << "  <Template brand=\"Bench\" part=\"6040\" size=\"A4\" description=\"60 x 40 mm, 3 x 7\">\n"
      << "    <Meta category=\"label\"/>\n"
      << "    <Label-rectangle id=\"0\" width=\"" << mm(width) << "\" height=\"" << mm(height)
      << "\" round=\"0mm\" x_waste=\"0mm\" y_waste=\"0mm\">\n"
      << "      <Markup-margin size=\"0mm\"/>\n"
      << "      <Layout nx=\"" << fit(s.paperWidth, s.leftMargin, doc.labelPage.width, s.horizontalGap)
      << "\" ny=\"" << fit(s.paperHeight, s.topMargin, doc.labelPage.height, s.verticalGap) << "\" x0=\""
      << mm(s.leftMargin * 100.0) << "\" y0=\"" << mm(s.topMargin * 100.0) << "\" dx=\""
      << mm(width + s.horizontalGap * 100.0) << "\" dy=\"" << mm(height + s.verticalGap * 100.0) << "\"/>\n"
      << "    </Label-rectangle>\n  </Template>\n  <Objects id=\"0\" rotate=\"False\">\n";
  for (const auto& entry : doc.objectList) {
    const auto& o = entry.object;
    switch (o.objectType()) {
      case ObjectType::Rectangle:
        out << "    <Object-box " << box(o)
            << " line_width=\"0.2mm\" line_color=\"0x000000ff\" fill_color=\"0x00000000\" "
               "shadow=\"False\"/>\n";
        break;
      case ObjectType::Text:
        out << "    <Object-text " << box(o) << " justify=\"Left\" auto_shrink=\"False\" shadow=\"False\">\n"
            << "      <Span font_family=\"Sans\" font_size=\"10\" font_weight=\"normal\" "
               "font_italic=\"False\""
            << " color=\"0x000000ff\" line_spacing=\"1\"><Field name=\"1\"/></Span>\n    </Object-text>\n";
        break;
      case ObjectType::Barcode:
        out << "    <Object-barcode " << box(o)
            << " backend=\"gnu-barcode\" style=\"EAN-13\" text=\"True\" checksum=\"True\" "
               "color=\"0x000000ff\""
            << " field=\"2\" shadow=\"False\"/>\n";
        break;
      case ObjectType::Code2D:
        out << "    <Object-barcode " << box(o)
            << " backend=\"libqrencode\" style=\"IEC18004\" text=\"False\" checksum=\"False\" "
               "color=\"0x000000ff\""
            << " field=\"3\" shadow=\"False\"/>\n";
        break;
      default:
        break;
    }
  }
  out << "  </Objects>\n  <Merge type=\"Text/Comma\" src=\"" << csv
      << "\"/>\n  <Data/>\n</Glabels-document>\n";
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_user_job DIR COUNT [sample.qbx]\n");
    return 2;
  }
  const std::string dir = argv[1];
  const int count = std::atoi(argv[2]);
  std::string sample = argc > 3 ? argv[3] : "examples/sample-labels.qbx";
  document::LabelDocument doc;
  if (count < 1 || !file::openLabelFile(sample, doc, {}).opened) {
    std::fprintf(stderr, "cannot open %s (or no labels asked for)\n", sample.c_str());
    return 1;
  }
  const std::string csv = dir + "/items.csv";
  writeCsv(csv, count);
  doc.labelSettings.labelQuantity = count;
  bindObjects(doc);
  doc.objectList.push_back(bench::csvSource(csv, count));
  file::SaveOptions save;
  // No ".bak" copy: a settings file that does not exist reads `[Save] Auto` as 0.
  save.settings = platform::ProfileFile(dir + "/no-settings.ini");
  if (!file::saveLabelFile(dir + "/labels.qbx", doc, save)) {
    std::fprintf(stderr, "cannot write %s/labels.qbx\n", dir.c_str());
    return 1;
  }
  writeGlabels(dir + "/labels.glabels", doc, csv);
  // The same labels for a label printer (打印设置 → 标签打印机): each on a
  // page of its own size.
  document::LabelDocument roll = doc;
  auto& r = roll.labelSettings;
  r.printerKind = 1;
  r.paperWidth = roll.labelPage.width;
  r.paperHeight = roll.labelPage.height;
  r.rollColumns = r.columns = r.rows = 1;
  r.autoFit = 0;
  r.topMargin = r.leftMargin = r.horizontalGap = r.verticalGap = 0;
  if (!file::saveLabelFile(dir + "/labels-roll.qbx", roll, save)) {
    std::fprintf(stderr, "cannot write %s/labels-roll.qbx\n", dir.c_str());
    return 1;
  }
  // Where the labels lie, for the check of the printed pages.
  const auto& s = doc.labelSettings;
  std::ofstream(dir + "/layout.txt") << s.leftMargin << " " << s.topMargin << " " << doc.labelPage.width
                                     << " " << doc.labelPage.height << " " << s.horizontalGap << " "
                                     << s.verticalGap << " "
                                     << fit(s.paperWidth, s.leftMargin, doc.labelPage.width, s.horizontalGap)
                                     << " "
                                     << fit(s.paperHeight, s.topMargin, doc.labelPage.height, s.verticalGap)
                                     << "\n";
  return 0;
}
