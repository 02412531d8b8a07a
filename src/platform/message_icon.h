#pragma once
// The icon a message names, for code that reports messages without showing
// them itself (the print library's window logic): the boxes that show them
// are in platform/ui.

namespace qb::platform {

// Icon codes of the message boxes, numbered as the program's messages name them.
enum class MessageIcon { None = 0, Stop = 16, Question = 32, Exclamation = 48, Information = 64 };

}  // namespace qb::platform
