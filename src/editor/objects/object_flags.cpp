// The lock, hide and print flags of the current object or the
// multi-selection, and the lock password. Each operation refuses (0,
// nothing changed) or changes the flags, redraws and answers 1; the caller
// decides about the undo snapshot.
#include <functional>
#include <optional>
#include <string>

#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/canvas/in_place_editor.h"
#include "editor/dialogs/editor_messages.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/page_tables.h"
#include "editor/panel/panel_controls.h"

namespace qb::editor {
namespace {

using document::LayerEntry;

// Compares without an early exit, so the time taken says nothing about
// where a wrong password first differs.
bool samePassword(const std::string& typed, const std::string& stored) {
  unsigned char difference = typed.size() == stored.size() ? 0 : 1;
  const size_t n = typed.size() < stored.size() ? typed.size() : stored.size();
  for (size_t i = 0; i < n; ++i) difference |= static_cast<unsigned char>(typed[i] ^ stored[i]);
  return difference == 0;
}

}  // namespace

LayerEntry* CanvasEditor::objectAt(int index) {
  if (index < 1 || index > int(document_.objectList.size())) return nullptr;
  return &document_.objectList[size_t(index - 1)];
}

bool CanvasEditor::editedInPlace(const LayerEntry& entry) const {
  return entry.object.objectType() == document::ObjectType::Paragraph && textEditor_ &&
         textEditor_->isShown();
}

std::vector<LayerEntry*> CanvasEditor::selectedMembers() {
  std::vector<LayerEntry*> members;
  for (std::int32_t index : document_.selection)
    if (LayerEntry* e = objectAt(index)) members.push_back(e);
  return members;
}

bool CanvasEditor::hasSelection() const {
  return document_.documentOpen != 0 && (document_.currentObject != 0 || !document_.selection.empty());
}

int CanvasEditor::changeFlags(const std::function<bool(const LayerEntry&)>& refusedSingle,
                              const std::function<bool(const LayerEntry&)>& refusedMember,
                              const std::function<void(LayerEntry&)>& change) {
  if (!hasSelection()) return 0;
  if (document_.currentObject != 0) {
    LayerEntry* e = objectAt(document_.currentObject);
    if (!e || editedInPlace(*e) || refusedSingle(*e)) return 0;
    change(*e);
  } else {
    std::vector<LayerEntry*> members = selectedMembers();
    if (members.empty()) return 0;
    // All or nothing: every member is tested before the first one changes.
    for (LayerEntry* e : members)
      if (refusedMember(*e)) return 0;
    for (LayerEntry* e : members) change(*e);
  }
  documentViews_->documentChanged();
  return 1;
}

int CanvasEditor::lockSelection() {
  return changeFlags([](const LayerEntry& e) { return e.locked == 1; },
                     [](const LayerEntry&) { return false; }, [](LayerEntry& e) { e.locked = 1; });
}

int CanvasEditor::lockSelectionWithPassword() {
  if (!hasSelection()) return 0;
  std::optional<std::string> password;
  auto ask = [&password] {
    if (!password) password = askPassword("请输入锁定密码：");
    return !password;
  };
  if (document_.currentObject != 0) {
    LayerEntry* e = objectAt(document_.currentObject);
    if (!e || editedInPlace(*e) || e->locked == 1 || ask()) return 0;
    e->locked = 1;
    e->lockPassword = *password;
    // The properties of a password-locked object stay out of sight.
    if (controls_) {
      controls_->setVisible(main_window::属性_总底, false);
      controls_->setCurrentIndex(main_window::选择夹2, kLockedPage);
    }
    documentViews_->documentChanged();
    return 1;
  }
  std::vector<LayerEntry*> members = selectedMembers();
  if (members.empty()) return 0;
  for (LayerEntry* e : members)
    if (!e->lockPassword.empty()) return 0;
  if (ask()) return 0;
  for (LayerEntry* e : members) {
    e->locked = 1;
    e->lockPassword = *password;
  }
  documentViews_->documentChanged();
  return 1;
}

int CanvasEditor::unlockSelection() {
  if (!hasSelection()) return 0;
  if (document_.currentObject != 0) {
    LayerEntry* e = objectAt(document_.currentObject);
    if (!e || editedInPlace(*e) || e->locked != 1) return 0;
    if (!e->lockPassword.empty()) {
      std::optional<std::string> typed = askPassword("请输入解锁密码：");
      if (!typed) return 0;
      if (!samePassword(*typed, e->lockPassword)) {
        showEditorMessage("密码输入错误！", platform::MessageIcon::Stop);
        return 0;
      }
      e->lockPassword.clear();
      if (controls_) {
        controls_->setVisible(main_window::属性_总底, true);
        controls_->setCurrentIndex(main_window::选择夹2, document::typeCode(e->object.objectType()) + 1);
      }
    }
    e->locked = 0;
    documentViews_->documentChanged();
    return 1;
  }
  // A password-locked member has to be unlocked alone, with its password.
  return changeFlags([](const LayerEntry&) { return true; },
                     [](const LayerEntry& e) { return !e.lockPassword.empty(); },
                     [](LayerEntry& e) { e.locked = 0; });
}

int CanvasEditor::setNonPrinting(int on) {
  const int value = on ? 1 : 0;
  return changeFlags(
      [value](const LayerEntry& e) { return e.hidden == 1 || e.locked == 1 || e.nonPrinting == value; },
      [](const LayerEntry& e) { return e.locked == 1 || e.hidden == 1; },
      [value](LayerEntry& e) { e.nonPrinting = value; });
}

int CanvasEditor::hideSelection() {
  return changeFlags([](const LayerEntry& e) { return e.hidden == 1 || e.locked == 1; },
                     [](const LayerEntry& e) { return e.locked == 1; }, [](LayerEntry& e) { e.hidden = 1; });
}

int CanvasEditor::showSelection() {
  return changeFlags([](const LayerEntry& e) { return e.locked == 1; },
                     [](const LayerEntry& e) { return e.locked == 1; }, [](LayerEntry& e) { e.hidden = 0; });
}

}  // namespace qb::editor
