// Files and their names.
#include <cstring>

#include <orvex/dos.h>
#include <orvex_gui/calls.h>
#include <orvex_gui/numbers.h>

#include "platform/gui/numbering.h"

namespace orvex::gui {

static_assert(kPathSize == native::kPathSize);
static_assert(OF_DELETE == native::OF_DELETE && OF_CREATE == native::OF_CREATE &&
              OF_EXIST == native::OF_EXIST && OF_REOPEN == native::OF_REOPEN);
static_assert(FILE_BEGIN == native::FILE_BEGIN && FILE_CURRENT == native::FILE_CURRENT &&
              FILE_END == native::FILE_END);

int OpenFile(const char* name, OFSTRUCT* of, WORD flags) {
  native::OFSTRUCT opened;
  const int answer = native::OpenFile(name, &opened, flags);
  std::memcpy(of->szPathName, opened.szPathName, kPathSize);
  return answer;
}

int _lread(int handle, void* buffer, int count) { return native::_lread(handle, buffer, count); }
int _lclose(int handle) { return native::_lclose(handle); }

LONG _llseek(int handle, LONG offset, int origin) {
  return native::_llseek(handle, offset, origin);
}

int FullPathName(const char* name, char* out, int size) {
  return native::FullPathName(name, out, size);
}

int SpelledPathName(const char* name, char* out, int size) {
  return native::SpelledPathName(name, out, size);
}

ReplaceResult ReplaceFileContents(const char* name, const void* bytes, std::size_t size) {
  switch (native::ReplaceFileContents(name, bytes, size)) {
    case native::ReplaceResult::kReplaced: return ReplaceResult::kReplaced;
    case native::ReplaceResult::kCannotCreate: return ReplaceResult::kCannotCreate;
    default: return ReplaceResult::kCannotWrite;
  }
}

// The screen is the PC's, so window texts are in its character set too.
void OemToAnsi(const char* oem, char* ansi) { std::memmove(ansi, oem, std::strlen(oem) + 1); }

}  // namespace orvex::gui
