#include "file/header_file_objects.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "document/bound_source.h"
#include "document/object_names.h"

namespace qb::file {

using document::LayerEntry;
using document::ObjectType;

namespace {

bool isDataSource(const LayerEntry& entry) { return entry.object.objectType() == ObjectType::DataSource; }

void moveObject(document::LabelObject& object, float dx, float dy) {
  auto move = [&](document::DocPoint& p) {
    p.x -= dx;
    p.y -= dy;
  };
  for (document::DocPoint& p : object.points) move(p);
  if (object.objectType() == ObjectType::Curve)
    for (document::DocPoint& p : object.curve().points) move(p);
  if (object.objectType() == ObjectType::Polygon)
    for (document::DocPoint& p : object.polygon().vertices) move(p);
}

// Highest number per type among the label's objects, 0 for a type it lacks.
std::array<std::int64_t, document::kObjectTypeCount + 1> highestNumbers(
    const std::vector<LayerEntry>& design, const document::TextTranslator& translate) {
  std::array<std::int64_t, document::kObjectTypeCount + 1> highest{};
  std::array<bool, document::kObjectTypeCount + 1> seen{};
  for (const LayerEntry& entry : design) {
    const ObjectType type = entry.object.objectType();
    if (!document::isKnownObjectType(type)) continue;
    const std::int64_t number = document::objectNameNumber(entry.name, type, translate);
    const auto t = static_cast<std::size_t>(document::typeCode(type));
    highest[t] = seen[t] ? std::max(highest[t], number) : number;
    seen[t] = true;
  }
  return highest;
}

std::string renumbered(const std::string& name, ObjectType type, std::int64_t above,
                       const document::TextTranslator& translate) {
  const std::string& prefix = document::objectTypePrefix(type);
  const std::string shown = translate ? translate(prefix) : prefix;
  return shown + std::to_string(document::objectNameNumber(name, type, translate) + above);
}

}  // namespace

std::optional<HeaderBlock> moveHeaderObjectsToOrigin(std::vector<LayerEntry>& objects) {
  bool any = false;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (const LayerEntry& entry : objects) {
    if (isDataSource(entry)) continue;
    const auto& p = entry.object.points;
    if (!any) {
      minX = p[0].x, minY = p[0].y, maxX = p[1].x, maxY = p[1].y;
      any = true;
      continue;
    }
    minX = std::min(minX, p[0].x);
    minY = std::min(minY, p[0].y);
    maxX = std::max(maxX, p[1].x);
    maxY = std::max(maxY, p[1].y);
  }
  if (!any) return std::nullopt;
  for (LayerEntry& entry : objects) moveObject(entry.object, minX, minY);
  return HeaderBlock{maxX - minX, maxY - minY};
}

void renumberHeaderObjectNames(const std::vector<LayerEntry>& design, std::vector<LayerEntry>& header,
                               const document::TextTranslator& translate) {
  const auto highest = highestNumbers(design, translate);
  const auto slot = [](ObjectType type) { return static_cast<std::size_t>(document::typeCode(type)); };
  for (LayerEntry& entry : header) {
    const ObjectType type = entry.object.objectType();
    const std::int64_t above = document::isKnownObjectType(type) ? highest[slot(type)] : 0;
    entry.name = renumbered(entry.name, type, above, translate);
    if (std::string* source = document::boundSourceName(entry.object))
      *source = renumbered(*source, ObjectType::DataSource, highest[slot(ObjectType::DataSource)], translate);
    entry.object.alias = entry.name;
  }
}

}  // namespace qb::file
