#pragma once
// The memo file beside a DBF table, which holds the text of its memo (M)
// fields: dBASE's .dbt (dBASE III: 512-byte blocks, a memo ending at its
// first 0x1A; dBASE IV: each memo led by FF FF 08 00 and its length) and
// FoxPro's .fpt (the block size in its header, each memo led by its type and
// its length, big-endian). A record holds only the memo's block number. The
// file comes with a label's data source, so every block number and length
// is checked against the file's size before anything is read, and no memo
// is read past the bound on one value.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace qb::data::db {

class DbfMemoFile {
 public:
  // The memo file of the table `table`, whose first byte (its version) is
  // `version`: FoxPro's tables look for their .fpt first, the others for a
  // .dbt; the extension's case as the folder has it.
  void open(const std::filesystem::path& table, unsigned char version);
  bool isOpen() const { return in_.is_open(); }

  // The memo of the record's field bytes `field` (a block number in ASCII
  // digits, or in a Visual FoxPro table's field four bytes wide four bytes
  // little-endian), as the
  // file's bytes: nothing for an empty field (no memo); `refusal` set (GBK)
  // when the number or the memo it names lies outside the file, or the file
  // is not there.
  std::optional<std::string> read(std::string_view field, std::string& refusal);

 private:
  std::optional<std::string> readFoxPro(std::uint64_t block, std::string& refusal);
  std::optional<std::string> readDbase(std::uint64_t block, std::string& refusal);
  // `length` bytes from `offset`, at most up to the value bound.
  std::string bytesAt(std::uint64_t offset, std::uint64_t length);
  std::string outside(std::uint64_t block) const;

  std::ifstream in_;
  std::string name_;  // GBK, for the reasons
  std::uint64_t size_ = 0;
  std::uint64_t blockSize_ = 0;
  bool foxPro_ = false;
  bool dbase4_ = false;
  bool binaryNumbers_ = false;  // Visual FoxPro: four bytes in a field four wide
};

}  // namespace qb::data::db
