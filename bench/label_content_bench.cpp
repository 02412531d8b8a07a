// Computes the contents of 20,000 labels of a 40-object design (serial
// texts, serial EAN-13 barcodes, dates, data-source fields and combined data)
// and prints labels per second.

#include <chrono>
#include <cstdio>
#include <string>

#include "data/label_content.h"
#include "data/serial_seeding.h"

namespace {

using namespace qb;

// Fills the text and the barcode settings alike, whichever type is asked for, so one helper serves
// both kinds of object.
document::LayerEntry object(document::ObjectType type, int mode, const std::string& content) {
  document::LayerEntry entry;
  // The name comes from the type alone, so all texts share one name and all barcodes another.
  // Nothing here may look an object up by name.
  entry.name = "O" + std::to_string(static_cast<int>(type));
  entry.object.setKind(type);
  entry.object.text().contentMode = mode;
  entry.object.text().text = content;
  entry.object.text().serial.step = 1;
  entry.object.barcode().symbology = qb::barcode::Symbology::Ean13;
  entry.object.barcode().contentMode = mode;
  entry.object.barcode().data = content;
  entry.object.barcode().serial.step = 1;
  return entry;
}

// Eight rounds of five objects give the 40 of the design.
document::LabelDocument design() {
  document::LabelDocument doc;
  for (int i = 0; i < 8; ++i) {
    doc.objectList.push_back(object(document::ObjectType::Text, 2, "LOT-000001"));
    doc.objectList.push_back(object(document::ObjectType::Barcode, 2, "6902000000988"));
    doc.objectList.push_back(object(document::ObjectType::Text, 3, ""));
    doc.objectList.push_back(object(document::ObjectType::Text, 1, ""));
    document::LayerEntry combined = object(document::ObjectType::Text, 6, "");
    document::CombinedElement fixed;
    fixed.kind = 1;
    fixed.fixedText = "SN";
    document::CombinedElement serial;
    serial.kind = 2;
    serial.serial.startText = "0001";
    serial.serial.step = 1;
    document::CombinedElement reference;
    reference.kind = 0;
    // The combined object is not in the list yet, so in round i the size is 5i + 4 and the index
    // 5i + 1: 1 in the first round, 6 in the second, 36 in the last. Counted from one, as main
    // numbers its row values, that is the LOT serial of the same round. Adding or reordering
    // objects in the round changes the 3.
    reference.objectIndex = static_cast<int>(doc.objectList.size()) - 3;
    combined.object.text().combinedElements = {fixed, serial, reference};
    doc.objectList.push_back(combined);
  }
  return doc;
}

}  // namespace

int main() {
  document::LabelDocument doc = design();
  data::seedAllSerialCounters(doc, data::defaultBarcodeRules());
  data::RowValues row;
  // Object numbers start at one here, so the loop includes size() itself. This one row serves
  // every label, which keeps the reading of a data source out of the timing.
  for (int i = 1; i <= static_cast<int>(doc.objectList.size()); ++i)
    row.setObjectValue(i, data::ContentValue::of("v"));
  data::LabelContext context;
  context.row = &row;
  // A fixed moment makes the dates, and so the byte total, the same whenever the benchmark is run.
  context.now = [] { return text::Moment{2009, 2, 7, 14, 5, 9}; };
  // One run state outlives the loop and is handed to every label; only its row number is set anew
  // each time.
  data::LabelRunState run;
  const int labels = 20000;
  size_t bytes = 0;
  auto start = std::chrono::steady_clock::now();
  for (int label = 1; label <= labels; ++label) {
    run.dataRow = label;
    // Adding up the text lengths uses every result, so the work cannot be optimised away, and
    // gives a total to compare between builds.
    for (const data::ContentValue& v : data::computeObjectTexts(doc, run, context)) bytes += v.text.size();
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d labels of %zu objects in %.3f s: %.0f labels/s (%zu bytes)\n", labels,
              doc.objectList.size(), seconds, labels / seconds, bytes);
  return 0;
}
