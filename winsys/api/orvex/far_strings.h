// NUL-terminated texts.
#pragma once

#include <orvex/types.h>

namespace orvex {

// These answer `destination`. lstrcpyn writes at most `size` bytes, the terminator among them.
char* lstrcpy(char* destination, const char* source);
char* lstrcpyn(char* destination, const char* source, int size);
char* lstrcat(char* destination, const char* source);

// -1, 0 or 1, by unsigned bytes.
int lstrcmp(const char* a, const char* b);

// The difference of the first two characters that differ in upper case.
int lstrcmpi(const char* a, const char* b);

// The first occurrence, or null.
const char* FarStrChr(const char* text, char ch);

// Copies what stands before the delimiter, and answers where in `source` it stopped.
const char* StrCopyUntil(char* destination, const char* source, char delimiter);

// The next white space, the next other character, and the start of the next word. Each answers null
// when the text ends first, or is null.
const char* StrSkipToBlank(const char* text);
const char* StrSkipBlanks(const char* text);
const char* StrNextWord(const char* text);

// StrNextWord, which also stores the decimal number that the word starts with.
const char* StrNextTokenInt(const char* text, int* value);

// Cuts off the blanks at the end, but never the first character. Answers `text`.
char* StrTrimRight(char* text);

// Remove characters, at most up to the end of the text. StrDeleteChars answers TRUE.
void StrDelete(char* text, int count, int position);
BOOL StrDeleteChars(char* text, int count);

// Moves the text to the right, in a buffer that has the room.
void StrShiftRight(char* text, int count);

}  // namespace orvex
