#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qb::document {

inline constexpr const char* kFileTag = "Quilbar";
inline constexpr float kFormatVersion = 9.0f;
inline constexpr std::int32_t kTrailerMark = 1586898;
inline constexpr std::int32_t kBuildStamp = 190312;

// The label as a piece of work, plus the members identifying the file format.
struct DesignHeader {
  std::string fileTag;
  float formatVersion = 0.0f;
  std::int32_t trailerMark = 0;
  std::string workName;
  std::string workDescription;
  std::string author;
  std::string postcode;
  std::string address;
  std::string phone;
  std::string fax;
  std::string email;
  std::string homePage;
  std::int32_t showTipOnOpen = 0;
  std::int32_t buildStamp = 0;
  std::string password;  // plain text in memory, "" for none
  std::string createdTime;
  std::string modifiedTime;

  bool operator==(const DesignHeader&) const = default;
};

// Any subset of the header's members, in member order; unset ones are kept.
struct DesignHeaderFields {
  std::optional<std::string> fileTag;
  std::optional<float> formatVersion;
  std::optional<std::int32_t> trailerMark;
  std::optional<std::string> workName;
  std::optional<std::string> workDescription;
  std::optional<std::string> author;
  std::optional<std::string> postcode;
  std::optional<std::string> address;
  std::optional<std::string> phone;
  std::optional<std::string> fax;
  std::optional<std::string> email;
  std::optional<std::string> homePage;
  std::optional<std::int32_t> showTipOnOpen;
  std::optional<std::int32_t> buildStamp;
  std::optional<std::string> password;
  std::optional<std::string> createdTime;
  std::optional<std::string> modifiedTime;
};

void setDesignHeaderFields(DesignHeader& header, const DesignHeaderFields& fields);

}  // namespace qb::document
