/*
 * Exact byte strings pin down what the write buffer produces, and hand-made streams, some cut
 * short or carrying a negative length, show what the read buffer returns and where its position
 * lands.
 */
#include "file/codec_buffer.h"

#include <gtest/gtest.h>

namespace qb::file {
namespace {

// putBool(7) is stored as a four-byte 1, and putText stops at the first zero byte, so "ab\0cd" is
// written with length 2. putBytes keeps its zero byte.
TEST(CodecBuffer, WritesLittleEndianValuesAndCountedTexts) {
  WriteBuffer out;
  out.putInt(-2);
  out.putFloat(9.0f);
  out.putBool(7);
  out.putByte(0xFF);
  out.putText("");
  out.putText(std::string("ab\0cd", 5));
  out.putBytes(std::string("\0\1", 2));
  EXPECT_EQ(out.bytes(), std::string("\xFE\xFF\xFF\xFF"
                                     "\x00\x00\x10\x41"
                                     "\x01\x00\x00\x00"
                                     "\xFF"
                                     "\x00\x00\x00\x00"
                                     "\x02\x00\x00\x00"
                                     "ab"
                                     "\x02\x00\x00\x00\x00\x01",
                                     29));
}

// Positions count from 1, so starting at 5 skips the first four bytes. The int finds only 78 56,
// takes zeros for the rest, and still advances by four to 9.
TEST(CodecBuffer, ReadsPastTheEndAsZerosAndKeepsItsStride) {
  const std::string bytes("\x02\x00\x00\x00\x78\x56", 6);
  ReadBuffer in(bytes, 5);
  EXPECT_EQ(in.readInt(), 0x5678);
  EXPECT_EQ(in.position(), 9);
  EXPECT_TRUE(in.damaged());
  EXPECT_EQ(in.readInt(), 0);
  EXPECT_EQ(in.readText(), "");
  EXPECT_EQ(in.readBytes(), "");
  EXPECT_EQ(in.readByte(), 0);
  EXPECT_EQ(in.position(), 9 + 4 + 4 + 4 + 1);
}

TEST(CodecBuffer, ReadsTheRunTimeForms) {
  const std::string bytes(
      "\x02\x00\x00\x00"  // bool 2
      "\xFF"              // byte
      "\x05\x00\x00\x00"
      "ab\0cd"  // text with a zero byte
      "\x03\x00\x00\x00"
      "\0\1\2"             // bytes
      "\x00\x00\x00\x00",  // empty text
      4 + 1 + 9 + 7 + 4);
  ReadBuffer in(bytes);
  EXPECT_EQ(in.readBool(), 1);
  EXPECT_EQ(in.readByte(), 255);
  // The text is cut at its zero byte, yet the position passes all five counted bytes: 6 + 4 + 5 =
  // 15.
  EXPECT_EQ(in.readText(), "ab");
  EXPECT_EQ(in.position(), 15);
  EXPECT_EQ(in.readBytes(), std::string("\0\1\2", 3));
  EXPECT_EQ(in.readText(), "");
  EXPECT_EQ(in.remaining(), 0);
  EXPECT_FALSE(in.damaged());
}

TEST(CodecBuffer, NegativeLengthsGiveEmptyValuesAndMarkTheStream) {
  const std::string bytes("\xFC\xFF\xFF\xFF", 4);
  ReadBuffer in(bytes);
  EXPECT_EQ(in.readBytes(), "");
  EXPECT_EQ(in.position(), 1);  // moved by 4 + n with n = -4
  EXPECT_TRUE(in.damaged());
}

}  // namespace
}  // namespace qb::file
