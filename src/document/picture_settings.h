#pragma once

#include <cstdint>
#include <string>

namespace qb::document {

enum class PictureSourceKind : std::int32_t {
  LinkedFile = 1,
  Embedded = 2,
  SourceField = 3,
};

enum class PictureColourEffect : std::int32_t {
  None = 0,
  Greyscale = 1,
  BlackAndWhite = 2,
};

// Property record of a picture object. The data-source binding (members
// sourceName..fieldNumber) is kept inline.
struct PictureSettings {
  std::int32_t sourceKind = 0;
  std::string path;         // GBK
  std::string pictureData;  // raw bytes of the picture
  std::string sourceName;
  std::string fieldName;
  std::int32_t fieldNumber = 0;  // 1-based within the source's chosen fields
  std::int32_t transparentColour = 0;
  std::int32_t mirrorHorizontal = 0;
  std::int32_t mirrorVertical = 0;
  std::int32_t rotation = 0;  // degrees clockwise: -90, 0, 90, 180
  std::int32_t lockAspect = 0;
  std::string processedPicture;  // cached colour-effect result, never stored
  std::int32_t dpi = 0;
  std::int32_t colourEffect = 0;
  std::int32_t threshold = 0;

  bool operator==(const PictureSettings&) const = default;
};

}  // namespace qb::document
