#include "barcode_ui/windows/maxicode_entry.h"

#include "barcode/twod/maxicode_module.h"
#include "barcode/twod/maxicode_request.h"
#include "barcode_ui/windows/maxicode_window_names.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_text.h"
#include "render/barcode/raster_symbol_encoders.h"

namespace qb::barcode_ui {

namespace names = maxicode_window;
namespace {

using document::MaxiCodeMessageFields;
using F = MaxiCodeMessageFields;

struct ModeItem {
  const char* caption;
  int mode;
};
const ModeItem kModes[] = {{"2 - U.S.A", 2}, {"3 - International", 3}};

// The box a refusal of the encoder puts the focus on; the secondary message
// starts with the tracking number.
platform::ControlName boxOfField(barcode::MaxiCodeField field) {
  switch (field) {
    case barcode::MaxiCodeField::Mode:
      return kMaxiCodeModeCombo;
    case barcode::MaxiCodeField::PostalCode:
      return kMaxiCodePostalBox;
    case barcode::MaxiCodeField::Country:
      return names::国家码编辑框;
    case barcode::MaxiCodeField::ServiceClass:
      return names::服务等级编辑框;
    case barcode::MaxiCodeField::Message:
      return names::索引号编辑框;
  }
  return kMaxiCodeModeCombo;
}

}  // namespace

const std::vector<MaxiCodeBox>& maxiCodeBoxes() {
  static const std::vector<MaxiCodeBox> boxes = {
      {kMaxiCodePostalBox, &F::postalCode, "邮政编码不能为空！"},
      {names::国家码编辑框, &F::country, "国家码不能为空！"},
      {names::服务等级编辑框, &F::serviceClass, "服务等级不能为空！"},
      {names::索引号编辑框, &F::trackingNumber, "索引号不能为空！"},
      {names::UPS邮递编号编辑框, &F::shipperNumber, "UPS邮递编号不能为空！"},
      {names::取件日期编辑框, &F::pickupDate, "取件日期不能为空！"},
      {names::包裹号编辑框, &F::packageNumber, "包裹号不能为空！"},
      {names::包裹总数编辑框, &F::packageCount, "包裹总数不能为空！"},
      {names::包裹重量编辑框, &F::weight, "包裹重量不能为空！"},
      {names::地址检验编辑框, &F::addressValidation, "地址检验不能为空！"},
      {names::邮递标识号编辑框, &F::shipmentId, nullptr},
      {names::收货街道地址编辑框, &F::streetAddress, nullptr},
      {names::收货地城市编辑框, &F::city, nullptr},
      {names::收货地省份编辑框, &F::state, nullptr},
  };
  return boxes;
}

void fillMaxiCodeModes(editor::PanelControls& window) {
  window.clearItems(kMaxiCodeModeCombo);
  for (const ModeItem& item : kModes)
    window.addItem(kMaxiCodeModeCombo, QString::fromUtf8(item.caption), item.mode);
}

void showMaxiCodeFields(editor::PanelControls& window, const MaxiCodeMessageFields& fields) {
  for (const MaxiCodeBox& box : maxiCodeBoxes()) window.setText(box.name, editor::fromGbk(fields.*box.field));
  int chosen = window.count(kMaxiCodeModeCombo);
  for (int i = 0; i < window.count(kMaxiCodeModeCombo); ++i)
    if (std::to_string(window.itemValue(kMaxiCodeModeCombo, i)) == fields.mode) {
      chosen = i;
      break;
    }
  window.setCurrentIndex(kMaxiCodeModeCombo, chosen);
}

MaxiCodeMessageFields readMaxiCodeFields(const editor::PanelControls& window) {
  MaxiCodeMessageFields fields;
  for (const MaxiCodeBox& box : maxiCodeBoxes()) fields.*box.field = editor::toGbk(window.text(box.name));
  const int chosen = window.currentIndex(kMaxiCodeModeCombo);
  fields.mode = chosen < 0 ? std::string() : std::to_string(window.itemValue(kMaxiCodeModeCombo, chosen));
  return fields;
}

void applyMaxiCodeModeLimit(editor::PanelControls& window) {
  const int mode = editor::selectedItemValue(window, kMaxiCodeModeCombo);
  if (mode != 2 && mode != 3) return;
  editor::EditRules rules = window.editRules(kMaxiCodePostalBox);
  rules.maxLength = mode == 2 ? 9 : 6;
  window.setEditRules(kMaxiCodePostalBox, rules);
}

std::optional<MaxiCodeEntryProblem> checkMaxiCodeEntry(const MaxiCodeMessageFields& fields,
                                                       const document::MaxiCodeOptions& current) {
  if (fields.mode == "3" && fields.postalCode.size() > 6)
    return MaxiCodeEntryProblem{kMaxiCodePostalBox, "邮政编码长度不能大于 6 ！"};
  for (const MaxiCodeBox& box : maxiCodeBoxes())
    if (box.emptyMessage && (fields.*box.field).empty())
      return MaxiCodeEntryProblem{box.name, box.emptyMessage};
  if (fields.mode.empty()) return MaxiCodeEntryProblem{kMaxiCodeModeCombo, "请选择 MaxiCode 的模式！"};
  // The request the encoder will read from the message the fields make.
  const barcode::MaxiCodeRequest request =
      render::maxiCodeRequest(current, document::buildMaxiCodeMessage(fields));
  if (std::optional<barcode::MaxiCodeRefusal> refusal = barcode::refuseMaxiCodeRequest(request))
    return MaxiCodeEntryProblem{boxOfField(refusal->field), refusal->message};
  return std::nullopt;
}

document::Code2DSettings withMaxiCodeMessage(const document::Code2DSettings& code,
                                             const MaxiCodeMessageFields& fields) {
  document::Code2DSettings edited = code;
  edited.data = document::buildMaxiCodeMessage(fields);
  document::parseMaxiCodeMessage(edited.data, edited.maxiCode);
  return edited;
}

}  // namespace qb::barcode_ui
