#include "app/label/lost_field_question.h"

#include "app/frame/frame.h"
#include "platform/text.h"

namespace qb::app {

void askAboutLostFields(document::LabelDocument& document, const std::vector<data::LostField>& lost) {
  if (lost.empty()) return;
  const std::string question = data::lostFieldsText(lost) + data::lostFieldsQuestion();
  if (showMessage(platform::gbkToUtf8(question), platform::MessageIcon::Question,
                  platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes)
    data::unbindLostFields(document, lost);
}

}  // namespace qb::app
