// String tables, of which one block of sixteen strings is kept at hand.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include <orvex/resource_format.h>
#include <orvex/resources.h>

#include "winsys/dialogs/resource_file.h"
#include "winsys/screen/byte_reader.h"

namespace orvex {
namespace {

struct StringFile {
  HINSTANCE instance = 0;  // 0 while there is none
  bool openedHere = false;
  Buffer<BYTE> directory;
};

struct StringCache {
  std::optional<WORD> block;
  std::array<Text, kStringsInBlock> texts;
};

StringFile Source;
StringCache Cache;

// Instance 0 is the program itself, whatever file the strings came from before.
bool IsStringFile(HINSTANCE instance) {
  return Source.instance && (instance == 0 ? Source.openedHere : instance == Source.instance);
}

bool UseFile(HINSTANCE instance) {
  if (IsStringFile(instance)) return true;
  ForgetStringFile();
  Source.openedHere = instance == 0;
  Source.instance = instance ? instance : OpenResourceFile(nullptr);
  if (Source.instance)
    Source.directory = LoadResource(Source.instance, MAKEINTRESOURCE(0), RT_STRING);
  if (Source.directory) return true;
  ForgetStringFile();
  return false;
}

// Of several entries for one block, the last holds.
Buffer<BYTE> ReadStringBlock(WORD block) {
  DWORD start = 0;
  DWORD end = 0;
  ByteReader directory(Source.directory.span());
  for (directory.Skip(sizeof(WORD)); !directory.AtEnd();) {
    ByteReader entry(directory.Bytes(kStringDirEntrySize));
    if (entry.Word() != block) continue;
    entry.Skip(sizeof(WORD));
    start = entry.Long();
    end = entry.Long();
  }
  return start < end ? ReadBlock(FileOf(Source.instance), start, end - start) : Buffer<BYTE>();
}

// Makes a block the current one. One that cannot be read whole is not kept.
void StringCacheReset(WORD block) {
  Cache = {};
  const Buffer<BYTE> bytes = ReadStringBlock(block);
  if (!bytes) return;

  StringCache loaded{block};
  for (ByteReader reader(bytes.span()); !reader.AtEnd();) {
    const WORD id = reader.Word();
    Text text = Text::Copy(reader.Chars(reader.Word()));
    if (!reader || !text) return;
    if (StringBlockOf(id) == block) loaded.texts[id - block] = std::move(text);
  }
  Cache = std::move(loaded);
}

}  // namespace

int LoadString(HINSTANCE instance, WORD id, char* buffer, int maximum) {
  if (maximum < 0 || !UseFile(instance)) return 0;
  const WORD block = StringBlockOf(id);
  if (Cache.block != block) StringCacheReset(block);

  const Text& text = Cache.texts[id - block];
  if (Cache.block != block || !text) return 0;
  const std::size_t count = text.view().copy(buffer, maximum);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

void ForgetStringFile() {
  if (Source.openedHere) CloseResourceFile(Source.instance);
  Source = {};
  Cache = {};
}

}  // namespace orvex
