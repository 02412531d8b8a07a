#pragma once
// Dialogs answered from a script, for tests: every request is recorded, and
// answered by the next scripted answer of its kind (a message box with no
// answer left gets its cautious answer, an input box or a file dialog counts
// as cancelled).
#include <deque>
#include <optional>
#include <vector>

#include "platform/ui/dialogs.h"

namespace qb::platform {

class ScriptedDialogs : public Dialogs {
 public:
  void answerMessage(MessageAnswer answer) { messageAnswers_.push_back(answer); }
  void answerInput(const QString& text) { inputAnswers_.push_back({true, text}); }
  void cancelInput() { inputAnswers_.push_back({false, {}}); }
  void answerFile(const QString& path) { fileAnswers_.push_back({true, path}); }
  void cancelFile() { fileAnswers_.push_back({false, {}}); }
  void answerColour(std::uint32_t rgb) { colourAnswers_.push_back(rgb); }
  void cancelColour() { colourAnswers_.push_back(std::nullopt); }
  void answerFolder(const QString& path) { folderAnswers_.push_back({true, path}); }
  void cancelFolder() { folderAnswers_.push_back({false, {}}); }

  MessageAnswer message(const MessageRequest& request) override;
  std::optional<QString> input(const InputRequest& request) override;
  std::optional<QString> chooseFile(const FileRequest& request) override;
  ColourAnswer chooseColour(const ColourRequest& request) override;
  std::optional<QString> chooseFolder(const FolderRequest& request) override;

  const std::vector<MessageRequest>& messages() const { return messages_; }
  const std::vector<InputRequest>& inputs() const { return inputs_; }
  const std::vector<FileRequest>& files() const { return files_; }
  const std::vector<ColourRequest>& colours() const { return colours_; }
  const std::vector<FolderRequest>& folders() const { return folders_; }
  // The texts of the messages shown, in order.
  std::vector<QString> messageTexts() const;

 private:
  std::deque<MessageAnswer> messageAnswers_;
  // (given, text): an answer that is not given cancels.
  std::deque<std::pair<bool, QString>> inputAnswers_;
  std::deque<std::pair<bool, QString>> fileAnswers_;
  std::vector<MessageRequest> messages_;
  std::vector<InputRequest> inputs_;
  std::vector<FileRequest> files_;
  std::deque<std::optional<std::uint32_t>> colourAnswers_;
  std::vector<ColourRequest> colours_;
  std::deque<std::pair<bool, QString>> folderAnswers_;
  std::vector<FolderRequest> folders_;
};

}  // namespace qb::platform
