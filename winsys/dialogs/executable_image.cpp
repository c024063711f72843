// Finding the resource block behind the load image of an executable.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include <orvex/resource_format.h>

#include "platform/pc/dos_files.h"
#include "winsys/dialogs/resource_file.h"
#include "winsys/screen/byte_reader.h"

namespace orvex {
namespace {

constexpr DWORD kElfMagic = 0x464C457F;
constexpr BYTE kElf64 = 2;
constexpr long kMzPageSize = 512;

// Nothing lies further into a file than a DOS position can say.
constexpr std::uint64_t kFarthest = std::numeric_limits<LONG>::max();

long MzImageEnd(ByteReader header) {
  header.Skip(sizeof(WORD));
  const long bytesInLastPage = header.Word();
  const long pages = header.Word();
  return std::max((pages - 1) * kMzPageSize + bytesInLastPage, 0L);
}

// The ELF headers come in two widths, which differ in the size of addresses and offsets.
class ElfImage {
 public:
  ElfImage(int file, ByteReader header) : file_(file) {
    constexpr std::size_t kIdentRest = 11;  // what follows the magic and the class
    header.Skip(sizeof kElfMagic);
    wide_ = header.Byte() == kElf64;
    header.Skip(kIdentRest + 2 * sizeof(WORD) + sizeof(DWORD));  // type, machine, version
    Offset(header);                                              // entry point
    segments_.start = Offset(header);
    sections_.start = Offset(header);
    header.Skip(sizeof(DWORD) + sizeof(WORD));  // flags, header size
    for (Table* table : {&segments_, &sections_}) {
      table->entrySize = header.Word();
      table->count = header.Word();
    }
  }

  // A linker puts the table of sections last; an image without one ends with its last segment.
  [[nodiscard]] long End() const {
    std::uint64_t end = std::max(segments_.End(), sections_.End());
    for (WORD index = 0; index < segments_.count; ++index) end = std::max(end, SegmentEnd(index));
    return static_cast<long>(end);
  }

 private:
  struct Table {
    std::uint64_t start = 0;
    std::uint64_t entrySize = 0;
    WORD count = 0;

    [[nodiscard]] std::uint64_t End() const { return start + entrySize * count; }
  };

  std::uint64_t Offset(ByteReader& reader) const {
    const std::uint64_t low = reader.Long();
    const std::uint64_t high = wide_ ? reader.Long() : 0;
    return std::min(high << 32 | low, kFarthest);
  }

  [[nodiscard]] std::uint64_t SegmentEnd(WORD index) const {
    std::array<BYTE, 5 * sizeof(std::uint64_t)> bytes;
    if (!ReadAt(file_, static_cast<long>(segments_.start + segments_.entrySize * index), bytes))
      return 0;
    ByteReader entry(bytes);
    Offset(entry);  // type, and flags when wide
    const std::uint64_t start = Offset(entry);
    Offset(entry);  // its two addresses
    Offset(entry);
    return start + Offset(entry);
  }

  int file_;
  bool wide_ = false;
  Table segments_;
  Table sections_;
};

long ImageEnd(int file) {
  constexpr std::size_t kLargestHeader = 64;
  std::array<BYTE, kLargestHeader> bytes{};
  pc::Seek(file, 0, pc::Origin::kStart);
  pc::Read(file, std::as_writable_bytes(std::span(bytes)));
  const ByteReader header(bytes);
  return ByteReader(header).Long() == kElfMagic ? ElfImage(file, header).End() : MzImageEnd(header);
}

long FindSignature(int file, long position) {
  if (pc::Seek(file, position, pc::Origin::kStart) != position) return 0;
  DWORD lastFour = 0;
  std::array<BYTE, kMzPageSize> page;
  for (long count; (count = pc::Read(file, std::as_writable_bytes(std::span(page)))) > 0;) {
    for (const BYTE byte : std::span(page).first(count)) {
      lastFour = lastFour >> 8 | DWORD{byte} << 24;
      ++position;
      if (lastFour == kResourceSignature) return position - long{sizeof lastFour};
    }
  }
  return 0;
}

std::optional<long> BlockInProgram;

}  // namespace

long ResFindInExe(int file) {
  if (!BlockInProgram) BlockInProgram = FindSignature(file, ImageEnd(file));
  return *BlockInProgram;
}

}  // namespace orvex
