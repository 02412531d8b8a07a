/*
 * Holds the constant tables of symbol sizes and row address patterns and hands them out by number.
 * Numbers count from 1, so each lookup subtracts one, and none checks its range. The spans and
 * references point into static tables and stay valid for the whole run.
 */
#include "barcode/twod/micro_pdf417_tables.h"

#include <array>
#include <cstddef>

namespace qb::barcode {
namespace {

// columns, rows, check words, left / centre / right row address pattern, cluster
constexpr std::array<MicroPdf417Size, 34> kSizes = {{
    {1, 11, 7, 1, 0, 9, 0},     {1, 14, 7, 8, 0, 8, 3},     {1, 17, 7, 36, 0, 36, 6},
    {1, 20, 8, 19, 0, 19, 0},   {1, 24, 8, 9, 0, 17, 6},    {1, 28, 8, 25, 0, 33, 0},
    {2, 8, 8, 1, 0, 1, 0},      {2, 11, 9, 1, 0, 9, 0},     {2, 14, 9, 8, 0, 8, 3},
    {2, 17, 10, 36, 0, 36, 6},  {2, 20, 11, 19, 0, 19, 0},  {2, 23, 13, 9, 0, 17, 6},
    {2, 26, 15, 27, 0, 35, 6},  {3, 6, 12, 1, 1, 1, 0},     {3, 8, 14, 7, 7, 7, 0},
    {3, 10, 16, 15, 15, 15, 6}, {3, 12, 18, 25, 25, 25, 0}, {3, 15, 21, 37, 37, 37, 0},
    {3, 20, 26, 1, 17, 33, 0},  {3, 26, 32, 1, 9, 17, 0},   {3, 32, 38, 21, 29, 37, 6},
    {3, 38, 44, 15, 31, 47, 6}, {3, 44, 50, 1, 25, 49, 0},  {4, 4, 8, 47, 19, 43, 3},
    {4, 6, 12, 1, 1, 1, 0},     {4, 8, 14, 7, 7, 7, 0},     {4, 10, 16, 15, 15, 15, 6},
    {4, 12, 18, 25, 25, 25, 0}, {4, 15, 21, 37, 37, 37, 0}, {4, 20, 26, 1, 17, 33, 0},
    {4, 26, 32, 1, 9, 17, 0},   {4, 32, 38, 21, 29, 37, 6}, {4, 38, 44, 15, 31, 47, 6},
    {4, 44, 50, 1, 25, 49, 0},
}};

// Capacities rise strictly along this list, from 4 to 126 words, so the first size that fits is
// the smallest. Six sizes are left out because a listed one holds as much: size 24 (4 by 4) holds
// 8 words, as does size 7 (2 by 8). They are reached only when the columns are given.
constexpr std::array<int, 28> kAutomatic = {1,  14, 2,  7,  3,  25, 8,  16, 5,  17, 9,  6,  10, 11,
                                            28, 12, 19, 13, 29, 20, 30, 21, 22, 31, 23, 32, 33, 34};

// Each pattern starts dark and ends light, so a symbol row opens with a dark run and the stop
// module forms a run of its own.
constexpr std::array<uint16_t, 52> kSideRaps = {
    0x322, 0x3A2, 0x3B2, 0x332, 0x372, 0x37A, 0x33A, 0x3BA, 0x39A, 0x3DA, 0x3CA, 0x38A, 0x30A,
    0x31A, 0x312, 0x392, 0x3D2, 0x3D6, 0x3D4, 0x394, 0x3B4, 0x3A4, 0x3A6, 0x3AE, 0x3AC, 0x3A8,
    0x328, 0x32C, 0x32E, 0x326, 0x336, 0x3B6, 0x396, 0x316, 0x314, 0x334, 0x374, 0x364, 0x366,
    0x36E, 0x36C, 0x368, 0x348, 0x358, 0x35C, 0x35E, 0x34E, 0x34C, 0x344, 0x346, 0x342, 0x362,
};

constexpr std::array<uint16_t, 52> kCentreRaps = {
    0x2CE, 0x24E, 0x26E, 0x22E, 0x226, 0x236, 0x216, 0x212, 0x21A, 0x23A, 0x232, 0x222, 0x262,
    0x272, 0x27A, 0x2FA, 0x2F2, 0x2F6, 0x276, 0x274, 0x264, 0x266, 0x246, 0x242, 0x2C2, 0x2E2,
    0x2E6, 0x2E4, 0x2EC, 0x26C, 0x22C, 0x228, 0x268, 0x2E8, 0x2C8, 0x2CC, 0x2C4, 0x2C6, 0x286,
    0x28E, 0x28C, 0x29C, 0x298, 0x2B8, 0x2B0, 0x290, 0x2D0, 0x250, 0x258, 0x25C, 0x2DC, 0x2DE,
};

}  // namespace

std::span<const MicroPdf417Size> microPdf417Sizes() { return kSizes; }

// Takes 1 to 34; the 0 that stands for no fitting size must be caught before.
const MicroPdf417Size& microPdf417Size(int number) { return kSizes[static_cast<std::size_t>(number - 1)]; }

std::span<const int> microPdf417AutomaticSizes() { return kAutomatic; }

uint32_t microPdf417SideRap(int number) { return kSideRaps[static_cast<std::size_t>(number - 1)]; }

// Sizes of one or two columns have centre start 0 and must not be looked up here.
uint32_t microPdf417CentreRap(int number) { return kCentreRaps[static_cast<std::size_t>(number - 1)]; }

}  // namespace qb::barcode
