#pragma once
// The property panel's controls as the panel logic sees them: reached by the
// control's name (its objectName), with the GUI run time's properties. The
// main window implements this over its widgets; tests use a plain model.
// Texts are Unicode here; the document's GBK texts are converted at this
// boundary.
#include <QString>
#include <cstdint>

#include "platform/ui/control_names.h"

namespace qb::editor {

// The edit-box rules of the GUI run time.
struct EditRules {
  int inputMode = 0;       // 0 any text, 3 digits only
  int caseConversion = 0;  // 0 none, 2 typed letters become capitals
  int maxLength = 0;       // 0 no limit
  bool operator==(const EditRules&) const = default;
};

class PanelControls {
 public:
  virtual ~PanelControls() = default;

  virtual bool has(platform::ControlName name) const = 0;

  virtual QString text(platform::ControlName name) const = 0;
  // Raises the text-changed event, as the run time does for text set by code.
  virtual void setText(platform::ControlName name, const QString& text) = 0;
  virtual bool checked(platform::ControlName name) const = 0;
  virtual void setChecked(platform::ControlName name, bool on) = 0;
  virtual bool enabled(platform::ControlName name) const = 0;
  virtual void setEnabled(platform::ControlName name, bool on) = 0;
  virtual bool visible(platform::ControlName name) const = 0;
  virtual void setVisible(platform::ControlName name, bool on) = 0;

  // Combo boxes (index -1: none) and tab controls (the current page).
  virtual int currentIndex(platform::ControlName name) const = 0;
  virtual void setCurrentIndex(platform::ControlName name, int index) = 0;
  virtual int count(platform::ControlName name) const = 0;
  virtual QString itemText(platform::ControlName name, int index) const = 0;
  virtual int itemValue(platform::ControlName name, int index) const = 0;
  virtual void clearItems(platform::ControlName name) = 0;
  virtual void addItem(platform::ControlName name, const QString& text, int value) = 0;
  virtual void removeItem(platform::ControlName name, int index) = 0;

  // Colour pickers and colour wells, and the background of an edit box: a
  // Windows RGB integer, 0xFF000000 none.
  virtual std::int32_t colour(platform::ControlName name) const = 0;
  virtual void setColour(platform::ControlName name, std::int32_t rgb) = 0;
  // The text colour of a caption label.
  virtual void setTextColour(platform::ControlName name, std::int32_t rgb) = 0;
  virtual std::int32_t textColour(platform::ControlName name) const = 0;

  // Toolbar buttons, by position from 0.
  virtual bool buttonChecked(platform::ControlName name, int button) const = 0;
  virtual void setButtonChecked(platform::ControlName name, int button, bool on) = 0;

  virtual EditRules editRules(platform::ControlName name) const = 0;
  virtual void setEditRules(platform::ControlName name, const EditRules& rules) = 0;

  virtual void setFocus(platform::ControlName name) = 0;
};

// Combo helpers shared by the fill and the handlers.
// The item value of the selected item; 0 when nothing is selected.
int selectedItemValue(const PanelControls& c, platform::ControlName combo);
// The first item, from index 0 upwards, whose value equals `value`; -1 when none.
int findItemByValue(const PanelControls& c, platform::ControlName combo, int value);
// The first item whose text equals `text` exactly; -1 when none.
int findItemByText(const PanelControls& c, platform::ControlName combo, const QString& text);
// The first item whose text begins with `text`, case ignored; -1 when none.
int findItemByPrefix(const PanelControls& c, platform::ControlName combo, const QString& text);
// selectComboItemByText: selects the exact match; no match leaves the combo.
void selectComboItemByText(PanelControls& c, platform::ControlName combo, const QString& text);
// Selects the first item from index 0 whose value matches; no match leaves the combo.
void selectFirstItemByValue(PanelControls& c, platform::ControlName combo, int value);
// selectComboItemByValue: searches from the last item to the first; when none
// matches the number becomes the combo's text.
void selectComboItemByValue(PanelControls& c, platform::ControlName combo, int value);
// Selects by prefix; -1 (nothing) when no item begins with the text.
void selectComboItemByPrefix(PanelControls& c, platform::ControlName combo, const QString& text);

// A check box and the settings button that it enables.
void checkWithButton(PanelControls& c, platform::ControlName box, platform::ControlName button, bool on);

}  // namespace qb::editor
