#pragma once
// What one object shows on one label: a text, or one of the two markers
// (stop the job, leave the object out). The markers travel beside the text,
// never inside it, so no data value can be mistaken for one and a marker can
// never be printed.

#include <string>
#include <utility>

namespace qb::data {

enum class ContentKind { Text, Skip, Stop };

struct ContentValue {
  ContentKind kind = ContentKind::Text;
  // The value for ContentKind::Text; for a stop, why the job ends when the
  // object itself ends it (empty when a reader's message says why).
  std::string text;

  static ContentValue of(std::string value) { return {ContentKind::Text, std::move(value)}; }
  static ContentValue skip() { return {ContentKind::Skip, {}}; }
  static ContentValue stop(std::string reason = {}) { return {ContentKind::Stop, std::move(reason)}; }

  bool isStop() const { return kind == ContentKind::Stop; }
  bool isSkip() const { return kind == ContentKind::Skip; }
  // A skip marker or an empty text: nothing to draw, nothing to add.
  bool isSkipOrEmpty() const {
    return kind == ContentKind::Skip || (kind == ContentKind::Text && text.empty());
  }
  // The renderers draw an object only from a non-empty text.
  bool drawn() const { return kind == ContentKind::Text && !text.empty(); }

  bool operator==(const ContentValue&) const = default;
};

}  // namespace qb::data
