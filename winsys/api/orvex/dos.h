// DOS services: files, the break key and critical errors.
#pragma once

#include <cstddef>

#include <orvex/types.h>

namespace orvex {

// The room for a path with its terminator. A longer path fails; it is never cut.
inline constexpr int kPathSize = 128;

struct OFSTRUCT {
  BYTE cBytes = 0;
  BYTE fFixedDisk = 0;
  WORD nErrCode = 0;  // the standard library's error number
  BYTE reserved[4] = {};
  char szPathName[kPathSize] = {};
};

inline constexpr WORD OF_READ = 0x0000;
inline constexpr WORD OF_WRITE = 0x0001;  // empties the file
inline constexpr WORD OF_READWRITE = 0x0002;
inline constexpr WORD OF_PARSE = 0x0100;
inline constexpr WORD OF_DELETE = 0x0200;
inline constexpr WORD OF_CANCEL = 0x0800;
inline constexpr WORD OF_CREATE = 0x1000;
inline constexpr WORD OF_PROMPT = 0x2000;  // asks before it creates
inline constexpr WORD OF_EXIST = 0x4000;
inline constexpr WORD OF_REOPEN = 0x8000;  // has no effect

// Looks for the file as SearchPathEnv does along PATH, and leaves its full path in `of`. Answers a
// handle, 1 for OF_EXIST, 0 for OF_DELETE and OF_PARSE, or -1 with the reason in `of`. Only a call
// that reads or looks searches: with OF_WRITE, OF_READWRITE, OF_CREATE or OF_DELETE it is the file
// under the name as given, never a namesake beside the program or along PATH.
int OpenFile(const char* name, OFSTRUCT* of, WORD flags);

// These answer the bytes moved, the new position and 0; or -1.
int _lread(int handle, void* buffer, int count);
int _lwrite(int handle, const void* buffer, int count);
LONG _llseek(int handle, LONG offset, int origin);
int _lclose(int handle);

inline constexpr int FILE_BEGIN = 0;
inline constexpr int FILE_CURRENT = 1;
inline constexpr int FILE_END = 2;

enum class ReplaceResult { kReplaced, kCannotCreate, kCannotWrite };

// Makes the bytes the whole contents of a file, which need not exist and is not searched for. After
// a failure the file is as it was. It keeps its permissions and its links, and a file without write
// permission gives kCannotCreate.
ReplaceResult ReplaceFileContents(const char* name, const void* bytes, std::size_t size);

// The name from its drive and root on, without "." and "..", searching nowhere. `out` may be
// `name`. Answers 0, or -1 with `out` untouched when the result does not fit or the drive cannot be
// read.
int FullPathName(const char* name, char* out, int size);

// The same, with each name that is there as its folder spells it, which may differ in case from
// the name given.
int SpelledPathName(const char* name, char* out, int size);

// Looks for a file under its name, then beside the program, then in the directories that the
// environment variable lists. Answers `result`, which holds kPathSize bytes, or null.
char* SearchPathEnv(const char* file, char* result, const char* variable);

// Answers 0, having stored AX and DX where asked, or DOS's error code.
int DosIoctl(int handle, int function, WORD cx, WORD dx, WORD dataSegment, WORD* axOut,
             WORD* dxOut);

// While the handlers are installed, Ctrl+Break and Ctrl+C only set the flag, which KbdPoll takes.
inline bool BreakPressed = false;
void InstallBreakHandlers();
void RemoveBreakHandlers();

// Whether DOS looks for the break key in every call.
BOOL GetBreakCheck();
void BreakCheckOn();
void BreakCheckOff();

// With the handler installed, a critical error fails its DOS call and is recorded here for whoever
// reports it and clears the code.
inline WORD CritErrCode = 0;  // DOS's code plus 0x100, or 0 for none
inline const char* CritErrText = nullptr;
void InstallCritErrHandler();
void CritErrHandler(WORD deviceError, WORD errorCode, const BYTE* deviceHeader);

// Does nothing: DOS drops the handler when the program ends.
void RemoveCritErrHandler();

}  // namespace orvex
