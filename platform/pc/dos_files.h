// The C library's DOS calls for files, drives and directories. Paths are in DOS form. A call that
// fails answers -1, false or nothing, and leaves its reason for LastError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvex::pc {

inline constexpr std::size_t kLongestPath = 127;

int LastError();

enum class Access { kRead, kWrite, kReadWrite };
enum class Disposition { kKeep, kTruncate, kCreate };  // kCreate truncates a file that exists
enum class Origin { kStart, kCurrent, kEnd };

// Answers a handle from 5 to 255. Only regular files open, and one that nobody may write is
// read-only even for the host's administrator.
int Open(std::string_view path, Access access, Disposition disposition = Disposition::kKeep);
bool Close(int handle);
long Read(int handle, std::span<std::byte> buffer);
long Write(int handle, std::span<const std::byte> bytes);
long Seek(int handle, long offset, Origin origin);

enum class Replacement { kDone, kCannotCreate, kCannotWrite };

// Makes the bytes the whole contents of a file, or leaves it as it was.
Replacement Replace(std::string_view path, std::span<const std::byte> bytes);

// The path from its drive and root on, without "." and "..". It need not exist. Its names are as
// given, or as their folders spell them where they are there.
enum class Spelling { kGiven, kFolders };
std::optional<std::string> FullPath(std::string_view path, Spelling spelling = Spelling::kGiven);

// Whether a path names its drive or starts at a root.
bool IsAnchored(std::string_view path);

// True for a file and for a directory.
bool Exists(std::string_view path);
bool Remove(std::string_view path);

// Drives count from 1, which is A.
int CurrentDrive();

// Makes a drive current if it exists, and answers how many drive letters DOS knows.
int SelectDrive(int drive);

// The current directory of the current drive, as in C:\WORK.
std::optional<std::string> CurrentDirectory();
bool ChangeDirectory(std::string_view path);

inline constexpr std::uint8_t kReadOnlyFile = 0x01;
inline constexpr std::uint8_t kHiddenFile = 0x02;
inline constexpr std::uint8_t kSystemFile = 0x04;
inline constexpr std::uint8_t kDirectory = 0x10;

struct FoundFile {
  std::string name;
  std::uint8_t attributes = 0;
};

// All that find-first and find-next would give, sorted. Hidden files, system files and directories
// are among them only where the mask asks for them. What is neither a directory nor a regular file
// counts as a system file. A name that DOS would read as something else, one that holds a
// backslash, a colon or a wildcard, is never found.
std::vector<FoundFile> Find(std::string_view pattern, std::uint8_t attributeMask);

int DosVersion();

// The full path of the running program, which opens whatever its length; nothing before DOS 3.
std::optional<std::string> ProgramPath();

// PATH is given in DOS form.
std::optional<std::string> Environment(std::string_view name);

}  // namespace orvex::pc
