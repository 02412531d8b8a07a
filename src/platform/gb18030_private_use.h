#pragma once
// Characters of Unicode's private use area that code page 936 and GB18030
// once gave the codes of characters Unicode had not yet encoded, and that
// GB18030-2022 (glibc's table) gives to those characters now: glibc writes
// no code for the old private-use values. Each is written as its old two
// bytes, which read back as the character it always stood for.

#include <array>
#include <cstdint>

namespace qb::platform {

struct PrivateUseCode {
  char32_t character;
  std::uint16_t code;  // lead byte, trail byte
};

inline constexpr std::array<PrivateUseCode, 24> kFormerPrivateUseCodes = {{
    {0xE78D, 0xA6D9}, {0xE78E, 0xA6DA}, {0xE78F, 0xA6DB}, {0xE790, 0xA6DC}, {0xE791, 0xA6DD},
    {0xE792, 0xA6DE}, {0xE793, 0xA6DF}, {0xE794, 0xA6EC}, {0xE795, 0xA6ED}, {0xE796, 0xA6F3},
    {0xE816, 0xFE51}, {0xE817, 0xFE52}, {0xE818, 0xFE53}, {0xE81E, 0xFE59}, {0xE826, 0xFE61},
    {0xE82B, 0xFE66}, {0xE82C, 0xFE67}, {0xE831, 0xFE6C}, {0xE832, 0xFE6D}, {0xE83B, 0xFE76},
    {0xE843, 0xFE7E}, {0xE854, 0xFE90}, {0xE855, 0xFE91}, {0xE864, 0xFEA0},
}};

}  // namespace qb::platform
