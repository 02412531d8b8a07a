/*
 * Assembles label files of earlier format versions in memory, value by value. Each append returns
 * the same buffer, so a chain of calls reads in file order. A caller builds an entry from
 * entryHead(), a type block of its own and entryTail(), then hands the bytes to oldLabelImage(),
 * which adds the frame around them. The version decides which fields exist, so all the helpers
 * must be given the same one.
 */
#include "support/old_label_bytes.h"

#include "platform/text.h"

namespace qb::file::testing {

Bytes& Bytes::i32(std::int32_t value) {
  out_.putInt(value);
  return *this;
}

Bytes& Bytes::f32(float value) {
  out_.putFloat(value);
  return *this;
}

Bytes& Bytes::b32(std::int32_t value) {
  out_.putBool(value);
  return *this;
}

Bytes& Bytes::byte(std::uint8_t value) {
  out_.putByte(value);
  return *this;
}

Bytes& Bytes::text(std::string_view utf8) {
  out_.putText(platform::gbk(utf8));
  return *this;
}

Bytes& Bytes::raw(std::string_view bytes) {
  out_.putRaw(bytes);
  return *this;
}

std::string plainSettings(float v) {
  Bytes b;
  b.i32(0).i32(0).f32(100).f32(60).f32(0).f32(0).f32(0).f32(0);  // kind, paper, sizes
  b.i32(1).i32(0).i32(v < 3.5f ? 1 : 0).i32(0);  // start slot, arrangement, auto-fit on, no page numbers
  if (v < 8.6f) b.b32(0);                        // frame flag
  b.i32(1);                                      // label quantity
  if (v < 8.6f) b.b32(0);                        // cut-line-1 flag
  if (v >= 1.35f && v < 8.6f) b.b32(0);          // registration-mark flag
  b.i32(0);                                      // orientation
  if (v >= 1.1f) b.b32(0);
  if (v >= 1.2f) b.i32(0);
  if (v >= 1.35f) b.i32(0).i32(0).i32(0);  // columns, rows, no header
  if (v >= 3.0f) b.f32(0).f32(0);
  if (v >= 6.5f) b.f32(0).f32(0);
  // The f suffix matters: 6.6 as a float is slightly below 6.6 as a double, so a comparison with a
  // double would drop this field for version 6.6 itself.
  if (v >= 6.6f && v < 8.6f) b.b32(0);
  if (v >= 6.6f) b.i32(0);
  if (v >= 7.0f) b.f32(2.0f);  // bleed
  if (v >= 8.6f) b.i32(0).f32(5.0f).f32(0.1f);
  if (v >= 3.5f) b.i32(0).b32(0);
  if (v >= 3.9f) {
    b.byte(0).i32(1).text("").text("").i32(0);
    if (v >= 8.0f) b.b32(0).text("");
  }
  return b.str();
}

Bytes entryHead(float version, std::int32_t type, std::string_view name, std::string_view alias) {
  Bytes b;
  b.text(name).b32(0).b32(0).b32(0).i32(0).i32(0);
  // From 4.5 on, one more text stands before the alias.
  if (version >= 4.5f) b.text("");
  b.text(alias).f32(1000).f32(2000).f32(5000).f32(3500).i32(type);
  return b;
}

void entryTail(Bytes& bytes, float version, std::int32_t interfaceVariable) {
  if (version >= 1.5f) bytes.b32(interfaceVariable);
}

std::string oldLabelImage(const OldLabel& label) {
  const float v = label.version;
  Bytes b;
  b.raw("Quilbar").f32(v);
  for (const char* text : {"work", "", "", "", "", "", "", "", ""}) b.text(text);
  b.i32(0).i32(190312).text("");  // no tip, build stamp, no password
  if (v >= 3.5f) b.text("created").text("saved");
  b.i32(0).i32(0).f32(1.0f).text("old.qbx");  // no current object or selection
  b.f32(60).f32(40).i32(0).i32(0xFFFFFF).i32(0).i32(0).raw(std::string(4, '\0'));
  if (v >= 9.0f) {
    b.f32(0);
  } else {
    b.i32(label.cornerPixels);
  }
  b.i32(0).text("");
  // The count is written as given and not checked against the bytes, so the caller keeps the two
  // in agreement.
  b.i32(label.objectCount).raw(label.objects);
  b.raw(label.settings.empty() ? plainSettings(v) : label.settings);
  // Below 1.92 any guides in the label are left out.
  if (v >= 1.92f) {
    b.i32(static_cast<std::int32_t>(label.guides.size()));
    for (const auto& [orientation, position] : label.guides) b.i32(orientation).f32(position);
  }
  b.i32(1586898);
  return b.str();
}

}  // namespace qb::file::testing
