/*
 * Moves single values between a record's members and a byte buffer, in the direction the archive
 * was built for. Reading also bounds numbers, rebuilds object names and checks counts against the
 * bytes left; a context marked `asStored` switches off the bounding and the renaming, but not the
 * count check.
 */
#include "file/archive.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace qb::file {

namespace {
// Lets `context()` return a valid reference for a writer, which has no context of its own.
const ReadContext kWriterContext{};
}

float boundedFileFloat(float value) {
  // Tested first because clamping would let NaN through; infinities do end at the bound.
  if (std::isnan(value)) return 0.0f;
  return std::clamp(value, -kLargestFileNumber, kLargestFileNumber);
}

void Archive::int32(std::int32_t& value) {
  if (reading()) {
    value = in_->readInt();
  } else {
    out_->putInt(value);
  }
}

void Archive::measure(std::int32_t& value) {
  int32(value);
  constexpr auto bound = static_cast<std::int32_t>(kLargestFileNumber);
  if (reading() && !context_->asStored) value = std::clamp(value, -bound, bound);
}

void Archive::float32(float& value) {
  if (reading()) {
    value = in_->readFloat();
    if (!context_->asStored) value = boundedFileFloat(value);
  } else {
    out_->putFloat(value);
  }
}

void Archive::boolean(std::int32_t& value) {
  if (reading()) {
    value = in_->readBool();
  } else {
    value = value != 0 ? 1 : 0;
    out_->putBool(value);
  }
}

void Archive::byte(std::uint8_t& value) {
  if (reading()) {
    value = in_->readByte();
  } else {
    out_->putByte(value);
  }
}

void Archive::text(std::string& value) {
  if (reading()) {
    value = in_->readText();
  } else {
    // The member itself is cut at its first NUL, so saving can shorten the text in memory.
    value.resize(value.find('\0') == std::string::npos ? value.size() : value.find('\0'));
    out_->putText(value);
  }
}

void Archive::bytes(std::string& value) {
  if (reading()) {
    value = in_->readBytes();
  } else {
    out_->putBytes(value);
  }
}

const ReadContext& Archive::context() const { return context_ ? *context_ : kWriterContext; }

// The stored name loses its own prefix when that is the current one, so
// that digits inside a translated prefix never count as the object's
// number (which would make the name grow on every open and save).
void Archive::rebuildName(document::ObjectType objectType, std::string& name) const {
  if (!repairing()) return;
  const std::string& prefix = document::objectTypePrefix(objectType);
  const std::string current = context_->translate ? context_->translate(prefix) : prefix;
  std::string_view tail = name;
  if (!current.empty() && tail.starts_with(current)) tail.remove_prefix(current.size());
  // `tail` is a view into `name`, so it is copied to a string before `name` is assigned.
  name = document::makeObjectName(objectType, std::string(tail), context_->translate);
}

std::int32_t Archive::checkedCount(std::int32_t count, std::int64_t minItemBytes) {
  if (writing() || count <= 0) return count < 0 ? 0 : count;
  // Multiplied in 64 bits, since a damaged count near 2^31 would overflow 32. A count of 1000 at 4
  // bytes each needs 4000 bytes left.
  if (static_cast<std::int64_t>(count) * minItemBytes > in_->remaining()) {
    in_->markDamaged();
    return 0;
  }
  return count;
}

}  // namespace qb::file
