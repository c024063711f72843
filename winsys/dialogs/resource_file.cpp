#include "winsys/dialogs/resource_file.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include <orvex/dos.h>
#include <orvex/resource_format.h>
#include <orvex/resources.h>

#include "platform/pc/dos_files.h"
#include "winsys/screen/ascii.h"
#include "winsys/screen/byte_reader.h"
#include "winsys/window/above.h"

namespace orvex {
namespace {

// In an instance handle: the file is the program itself.
constexpr HINSTANCE kOwnProgram = 0x8000;

// DOS gives out file handles below this.
constexpr std::size_t kFileHandles = 256;

// The names of each open resource file, by its DOS file, so that a name is always looked up in the
// file that the call names.
std::array<Buffer<BYTE>, kFileHandles> NameTables;

// The file that the program opened last, while it is open; once it is closed, its names stay for
// ResIdFromName until the program opens another.
HINSTANCE LastOpened = 0;
Buffer<BYTE> LastClosedNames;

Buffer<BYTE>& NamesOf(HINSTANCE instance) { return NameTables[FileOf(instance)]; }

// A block's header, with its offsets turned into positions in the file.
struct RESHEADER {
  long start = 0;
  long entriesEnd = 0;  // where the names begin
  DWORD namesSize = 0;
};

struct Extent {
  long position = 0;
  DWORD size = 0;
};

std::optional<RESHEADER> ReadHeader(HINSTANCE instance) {
  const int file = FileOf(instance);
  const bool ownProgram = instance & kOwnProgram;
  const long start = ownProgram ? ResFindInExe(file) : 0;
  std::array<BYTE, kResourceHeaderSize> bytes;
  if ((ownProgram && start == 0) || !ReadAt(file, start, bytes)) return std::nullopt;

  ByteReader reader(bytes);
  reader.Skip(sizeof kResourceSignature);
  const DWORD namesOffset = reader.Long();
  const long entriesEnd = namesOffset ? start + namesOffset : pc::Seek(file, 0, pc::Origin::kEnd);
  return RESHEADER{start, entriesEnd, reader.Long()};
}

bool LoadNames(HINSTANCE instance) {
  const std::optional<RESHEADER> header = ReadHeader(instance);
  if (!header) return false;
  Buffer<BYTE>& names = NamesOf(instance);
  names = {};
  if (header->namesSize == 0) return true;
  names = ReadBlock(FileOf(instance), header->entriesEnd, header->namesSize);
  return static_cast<bool>(names);
}

WORD NumberInTable(std::span<const BYTE> names, const char* name) {
  for (ByteReader table(names); !table.AtEnd();) {
    const WORD number = table.Word();
    const std::string_view stored = table.Chars(table.Word());
    if (table && EqualIgnoringCase(stored.substr(0, stored.find('\0')), TextOrEmpty(name))) {
      return number;
    }
  }
  return 0;
}

std::optional<std::string> FindResourceFile(std::string name) {
  if (name.find('.') == std::string::npos) name += ".res";
  std::array<char, kPathSize> path;
  if (!SearchPathEnv(name.c_str(), path.data(), "PATH")) return std::nullopt;
  return path.data();
}

std::optional<WORD> NumberOf(HINSTANCE instance, const char* name, const RESHEADER& header) {
  if (IsResourceNumber(name)) return ResourceNumber(name);
  const WORD number = header.namesSize ? NumberInTable(NamesOf(instance).span(), name) : 0;
  if (number == 0) return std::nullopt;
  return number;
}

// The directory of the strings is as long as its count says, whatever its entry claims.
DWORD StringDirectorySize(int file, long position) {
  std::array<BYTE, sizeof(WORD)> count{};
  ReadAt(file, position, count);
  return count.size() + ByteReader(count).Word() * kStringDirEntrySize;
}

std::optional<Extent> FindEntry(int file, const RESHEADER& header, WORD type, WORD number) {
  std::array<BYTE, kResourceEntrySize> bytes;
  for (long next = header.start + kResourceHeaderSize;
       next < header.entriesEnd && ReadAt(file, next, bytes);) {
    ByteReader entry(bytes);
    entry.Skip(sizeof kResourceNumberMark);
    const bool isType = entry.Word() == type;
    entry.Skip(sizeof kResourceNumberMark);
    const bool isNumber = entry.Word() == number;
    entry.Skip(sizeof(WORD));  // flags
    Extent data{next + kResourceEntrySize, entry.Long()};
    next = data.position + data.size;
    if (!isType || !isNumber) continue;

    if (type == RT_STRING) data.size = StringDirectorySize(file, data.position);
    if (data.size > kLargestBlock || data.position + data.size > header.entriesEnd) break;
    return data;
  }
  return std::nullopt;
}

// Turns the offsets of the string blocks into positions in the file.
void RelocateStringDirectory(std::span<BYTE> directory, long blockStart) {
  for (std::size_t entry = sizeof(WORD); entry < directory.size(); entry += kStringDirEntrySize) {
    for (const std::size_t field : {entry + sizeof(DWORD), entry + 2 * sizeof(DWORD)}) {
      const std::span<BYTE> bytes = directory.subspan(field, sizeof(DWORD));
      DWORD position = ByteReader(bytes).Long() + blockStart;
      for (BYTE& byte : bytes) byte = std::exchange(position, position >> 8) & 0xFF;
    }
  }
}

// One look-up of a resource. For instance 0 the program is open as long as the look-up lasts.
class LookUp {
 public:
  LookUp(HINSTANCE instance, const char* name, const char* type)
      : openedHere_(instance == 0), instance_(openedHere_ ? OpenResourceFile(nullptr) : instance) {
    const std::optional<RESHEADER> header = instance_ ? ReadHeader(instance_) : std::nullopt;
    if (!header) return;
    const std::optional<WORD> typeNumber = NumberOf(instance_, type, *header);
    const std::optional<WORD> number = NumberOf(instance_, name, *header);
    if (!typeNumber || !number) return;
    type_ = *typeNumber;
    blockStart_ = header->start;
    data_ = FindEntry(FileOf(instance_), *header, type_, *number);
  }

  LookUp(const LookUp&) = delete;
  LookUp& operator=(const LookUp&) = delete;

  ~LookUp() {
    if (openedHere_) CloseResourceFile(instance_);
  }

  explicit operator bool() const { return data_.has_value(); }
  [[nodiscard]] WORD size() const { return data_->size; }

  // The strings' directory is said to lie behind its count.
  [[nodiscard]] DWORD position() const {
    return data_->position + (type_ == RT_STRING ? sizeof(WORD) : 0);
  }

  [[nodiscard]] Buffer<BYTE> Load() const {
    if (!data_) return {};
    Buffer<BYTE> bytes = ReadBlock(FileOf(instance_), data_->position, data_->size);
    if (type_ == RT_STRING) RelocateStringDirectory(bytes.span(), blockStart_);
    return bytes;
  }

 private:
  bool openedHere_;
  HINSTANCE instance_;
  WORD type_ = 0;
  long blockStart_ = 0;
  std::optional<Extent> data_;
};

}  // namespace

bool ReadAt(int file, long position, std::span<BYTE> buffer) {
  return pc::Seek(file, position, pc::Origin::kStart) == position &&
         std::cmp_equal(pc::Read(file, std::as_writable_bytes(buffer)), buffer.size());
}

Buffer<BYTE> ReadBlock(int file, long position, std::size_t size) {
  if (size > kLargestBlock) return {};
  Buffer<BYTE> block = Buffer<BYTE>::OfSize(size);
  if (!block || !ReadAt(file, position, block.span())) return {};
  return block;
}

HINSTANCE ResOpenFile(const char* name) {
  const HINSTANCE instance = OpenResourceFile(name);
  if (!instance) return 0;
  LastOpened = instance;
  LastClosedNames = {};
  return instance;
}

HINSTANCE OpenResourceFile(const char* name) {
  const std::optional<std::string> path = name ? FindResourceFile(name) : pc::ProgramPath();
  const int file = path ? pc::Open(*path, pc::Access::kRead) : -1;
  if (file < 0) return 0;
  const HINSTANCE instance = name ? file : file | kOwnProgram;
  if (!LoadNames(instance)) {
    CloseResourceFile(instance);
    return 0;
  }
  return instance;
}

void ResCloseFile(HINSTANCE instance) {
  if (instance && instance == LastOpened) {
    LastClosedNames = std::move(NamesOf(instance));
    LastOpened = 0;
  }
  CloseResourceFile(instance);
  ForgetStringFile();
}

void CloseResourceFile(HINSTANCE instance) {
  if (!instance) return;
  NamesOf(instance) = {};
  pc::Close(FileOf(instance));
}

[[gnu::weak]] bool ProgramCarriesResources() { return false; }

bool ProgramLostItsResources() {
  if (!ProgramCarriesResources() || !pc::ProgramPath()) return false;
  const HINSTANCE program = OpenResourceFile(nullptr);
  CloseResourceFile(program);
  return program == 0;
}

WORD ResIdFromName(const char* name) {
  const Buffer<BYTE>& names = LastOpened ? NamesOf(LastOpened) : LastClosedNames;
  return NumberInTable(names.span(), name);
}

Buffer<BYTE> LoadResource(HINSTANCE instance, const char* name, WORD type) {
  return LookUp(instance, name, MAKEINTRESOURCE(type)).Load();
}

void* ResLoad(HINSTANCE instance, const char* name, const char* type) {
  return ResFind(instance, name, type, nullptr, nullptr);
}

void* ResFind(HINSTANCE instance, const char* name, const char* type, DWORD* position, WORD* size) {
  const LookUp resource(instance, name, type);
  if (!resource) return nullptr;
  if (size) *size = resource.size();
  if (!position) return resource.Load().Release();
  *position = resource.position();
  return FromLParam<void>(1);
}

}  // namespace orvex
