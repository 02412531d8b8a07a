#include "newlabel/startup_label.h"

#include "document/colours.h"
#include "editor/panel/page_tables.h"
#include "newlabel/label_header.h"
#include "platform/numbers.h"
#include "print/windows/new_label_defaults.h"

namespace qb::newlabel {
namespace {

constexpr int kNoTexture = 1;

double number(const std::string& text) { return platform::leadingNumber(text); }

int integer(const std::string& text) { return platform::truncToInt(number(text)); }

// The texture stored as the item index of the panel's texture combo; an
// index the combo does not hold counts as its first item, no texture.
int textureOfItem(int item) {
  const auto& items = editor::hatchItems();
  if (item < 0 || item >= static_cast<int>(items.size())) return kNoTexture;
  return items[static_cast<size_t>(item)].value;
}

}  // namespace

document::LabelPage labelPageFromDefaults() { return labelPageFromDefaults(print::readStoredNewLabel()); }

document::LabelPage labelPageFromDefaults(const print::StoredNewLabel& stored) {
  document::LabelPage page;
  page.width = static_cast<float>(number(stored.labelWidth));
  page.height = static_cast<float>(number(stored.labelHeight));
  page.shape = integer(stored.shape);
  page.cornerSize = static_cast<float>(number(stored.withoutWindow.cornerSize));
  page.backgroundColour = integer(stored.backgroundColour);
  page.texture = textureOfItem(integer(stored.textureItem));
  const int textureColour = integer(stored.textureColour);
  page.textureColour = page.texture == kNoTexture ? document::kNoColour : textureColour;
  return page;
}

void newLabelFromDefaults(render::DesignContext& design, NewLabelHost& host,
                          const print::DriverHooks& driver) {
  document::LabelDocument& document = design.document();
  const print::StoredNewLabel stored = print::readStoredNewLabel();
  document::LabelPage page = labelPageFromDefaults(stored);
  host.setWindowUpdates(false);
  print::newLabelFromDefaults(design, stored, driver);
  // The canvas view draws nothing while no label is open.
  document.documentOpen = 1;
  document.labelPage = page;
  document::DocumentViews& views = host.documentViews();
  views.paperChanged(document.labelSettings.paperWidth, document.labelSettings.paperHeight);
  // Without scroll factors of the new design area the bars would scroll
  // the view off the page.
  views.labelPlaced();
  views.viewRecentred();
  views.labelPageChanged();
  views.selectionFontChanged();
  views.currentObjectChanged(nullptr);
  views.objectListReplaced({});
  host.setWindowUpdates(true);
  document::setDesignHeaderFields(document.designHeader, newLabelHeaderFields({}, false, {}));
}

}  // namespace qb::newlabel
