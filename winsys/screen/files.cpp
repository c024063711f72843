// The file calls of the programming interface.
#include <array>
#include <limits>
#include <optional>
#include <string>

#include <orvex/dialogs.h>
#include <orvex/dos.h>
#include <orvex/far_strings.h>

#include "platform/pc/dos_files.h"
#include "platform/pc/dos_kernel.h"
#include "winsys/screen/ascii.h"

namespace orvex {
namespace {

struct Outcome {
  int result = -1;
  int error = 0;
};

// Must directly follow the failing call, as it asks for the last error; a success records 0.
Outcome Checked(int result) { return {result, result < 0 ? pc::LastError() : 0}; }

bool UserAllowsCreation(WORD flags) {
  if (!(flags & OF_PROMPT)) return true;
  const WORD type = flags & OF_CANCEL ? MB_OKCANCEL : MB_OK;
  return MessageBox(0, "Create the file?", "Open", type) != IDCANCEL;
}

Outcome OpenForWriting(std::string_view path, WORD flags) {
  const bool readsToo = flags & OF_READWRITE;
  const pc::Access access = readsToo ? pc::Access::kReadWrite : pc::Access::kWrite;
  // An existing file is tried first. Opened for writing alone it is emptied, opened for both it
  // keeps its contents. OF_CREATE matters only if this fails, and a refused prompt reports this
  // attempt's error.
  const Outcome opened = Checked(
      pc::Open(path, access, readsToo ? pc::Disposition::kKeep : pc::Disposition::kTruncate));
  if (opened.result >= 0 || !(flags & OF_CREATE) || !UserAllowsCreation(flags)) return opened;
  return Checked(pc::Open(path, access, pc::Disposition::kCreate));
}

Outcome CheckExistence(std::string_view path, WORD flags) {
  if (pc::Exists(path)) return {TRUE};
  if (!(flags & OF_CREATE)) return Checked(-1);
  const Outcome created = OpenForWriting(path, flags);
  if (created.result < 0) return created;
  // The answer is TRUE, not a handle, so the new file must be closed here or its handle would be
  // lost.
  pc::Close(created.result);
  return {TRUE};
}

// The order decides between combined flags: OF_DELETE wins over the others, and OF_EXIST comes
// before OF_CREATE, so that the two together test, create if absent, and leave nothing open. With
// none of the tested flags, the file is opened for reading.
Outcome Act(std::string_view path, WORD flags) {
  if (flags & OF_DELETE) return Checked(pc::Remove(path) ? 0 : -1);
  if (flags & OF_EXIST) return CheckExistence(path, flags);
  if (flags & OF_PARSE) return {0};
  if (flags & (OF_WRITE | OF_READWRITE | OF_CREATE)) return OpenForWriting(path, flags);
  return Checked(pc::Open(path, pc::Access::kRead));
}

// The search is for reading. Whoever writes, creates or deletes means the file named, and a search
// would empty or remove some namesake along PATH instead.
bool MayChange(WORD flags) { return flags & (OF_WRITE | OF_READWRITE | OF_CREATE | OF_DELETE); }

}  // namespace

int OpenFile(const char* name, OFSTRUCT* of, WORD flags) {
  // A successful search leaves its find in szPathName; otherwise the name is used as given, null
  // counting as empty.
  const bool found = !MayChange(flags) && SearchPathEnv(name, of->szPathName, "PATH");
  const std::string path(found ? of->szPathName : TextOrEmpty(name));
  const std::optional<std::string> fullPath = pc::FullPath(path);
  const Outcome outcome = fullPath ? Act(path, flags) : Checked(-1);
  of->nErrCode = outcome.error;
  // Replaced only on success; after a failure it holds whatever was there after the search.
  if (fullPath && outcome.result >= 0) lstrcpy(of->szPathName, fullPath->c_str());
  return outcome.result;
}

int _lread(int handle, void* buffer, int count) {
  // A negative count would turn into a huge size_t.
  if (count < 0) return -1;
  return pc::Read(handle, {static_cast<std::byte*>(buffer), static_cast<std::size_t>(count)});
}

int _lwrite(int handle, const void* buffer, int count) {
  if (count < 0) return -1;
  return pc::Write(handle,
                   {static_cast<const std::byte*>(buffer), static_cast<std::size_t>(count)});
}

LONG _llseek(int handle, LONG offset, int origin) {
  constexpr std::array kOrigins{pc::Origin::kStart, pc::Origin::kCurrent, pc::Origin::kEnd};
  // Guards the array index; the table's order follows FILE_BEGIN to FILE_END.
  if (origin < FILE_BEGIN || origin > FILE_END) return -1;
  const long position = pc::Seek(handle, offset, kOrigins[origin]);
  // Where long is wider than LONG, a position too large for LONG is answered as -1.
  return position <= std::numeric_limits<LONG>::max() ? position : -1;
}

int _lclose(int handle) { return pc::Close(handle) ? 0 : -1; }

ReplaceResult ReplaceFileContents(const char* name, const void* bytes, std::size_t size) {
  const pc::Replacement result =
      pc::Replace(TextOrEmpty(name), {static_cast<const std::byte*>(bytes), size});
  if (result == pc::Replacement::kDone) return ReplaceResult::kReplaced;
  return result == pc::Replacement::kCannotCreate ? ReplaceResult::kCannotCreate
                                                  : ReplaceResult::kCannotWrite;
}

int DosIoctl(int handle, int function, WORD cx, WORD dx, WORD dataSegment, WORD* axOut,
             WORD* dxOut) {
  const pc::Registers registers = pc::CallDos(
      pc::kDosDeviceControl,
      {.ax = LOBYTE(function), .bx = LOWORD(handle), .cx = cx, .dx = dx, .ds = dataSegment});
  // With carry set, AX holds the DOS error code, and axOut and dxOut are left untouched.
  if (registers.carry) return registers.ax;
  if (axOut) *axOut = registers.ax;
  if (dxOut) *dxOut = registers.dx;
  return 0;
}

}  // namespace orvex
