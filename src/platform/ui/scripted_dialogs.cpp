#include "platform/ui/scripted_dialogs.h"

namespace qb::platform {
namespace {

std::optional<QString> takeFirst(std::deque<std::pair<bool, QString>>& queue) {
  if (queue.empty()) return std::nullopt;
  auto [given, text] = queue.front();
  queue.pop_front();
  if (!given) return std::nullopt;
  return text;
}

}  // namespace

MessageAnswer ScriptedDialogs::message(const MessageRequest& request) {
  messages_.push_back(request);
  if (!messageAnswers_.empty()) {
    MessageAnswer answer = messageAnswers_.front();
    messageAnswers_.pop_front();
    return answer;
  }
  return cautiousAnswer(request.buttons);
}

std::optional<QString> ScriptedDialogs::input(const InputRequest& request) {
  inputs_.push_back(request);
  return takeFirst(inputAnswers_);
}

std::optional<QString> ScriptedDialogs::chooseFile(const FileRequest& request) {
  files_.push_back(request);
  // A scripted answer is the name as typed; the dialog's answer carries its
  // default suffix.
  std::optional<QString> typed = takeFirst(fileAnswers_);
  if (!typed) return std::nullopt;
  return withDefaultSuffix(*typed, request.defaultSuffix);
}

// A colour dialog with no answer left counts as cancelled.
ColourAnswer ScriptedDialogs::chooseColour(const ColourRequest& request) {
  colours_.push_back(request);
  ColourAnswer answer = cancelledColour(request);
  if (colourAnswers_.empty()) return answer;
  std::optional<std::uint32_t> scripted = colourAnswers_.front();
  colourAnswers_.pop_front();
  if (scripted) {
    answer.ok = true;
    answer.colour = *scripted;
  }
  return answer;
}

// A folder browser with no answer left counts as cancelled.
std::optional<QString> ScriptedDialogs::chooseFolder(const FolderRequest& request) {
  folders_.push_back(request);
  return takeFirst(folderAnswers_);
}

std::vector<QString> ScriptedDialogs::messageTexts() const {
  std::vector<QString> texts;
  for (const auto& m : messages_) texts.push_back(m.text);
  return texts;
}

}  // namespace qb::platform
