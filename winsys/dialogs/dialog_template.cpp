#include "winsys/dialogs/dialog_template.h"

#include <orvex/resource_format.h>

#include "winsys/screen/byte_reader.h"

namespace orvex {
namespace {

RECT ReadRect(ByteReader& reader) {
  const int x = Signed(reader.Word());
  const int y = Signed(reader.Word());
  const int width = Signed(reader.Word());
  const int height = Signed(reader.Word());
  return RectOfSize(x, y, width, height);
}

DLGITEMTEMPLATE ReadItem(ByteReader& reader) {
  DLGITEMTEMPLATE item;
  item.classId = reader.Word();
  item.id = reader.Word();
  item.rect = ReadRect(reader);
  item.attr = LOBYTE(reader.Word());
  item.text = reader.Chars(reader.Word());
  item.style = reader.Long();
  if (item.classId == kNamedControlClass) item.className = reader.Chars(reader.Word());
  return item;
}

}  // namespace

std::optional<DLGTEMPLATE> ReadDialogTemplate(std::span<const BYTE> bytes) {
  ByteReader reader(bytes);
  DLGTEMPLATE dialog;
  const WORD count = reader.Word();
  dialog.id = reader.Word();
  dialog.rect = ReadRect(reader);
  dialog.attr = LOBYTE(reader.Word());
  dialog.style = reader.Long();
  dialog.caption = reader.Chars(reader.Word());
  dialog.className = reader.Chars(LOBYTE(reader.Word()));
  while (reader && dialog.items.size() < count) dialog.items.push_back(ReadItem(reader));
  if (!reader) return std::nullopt;
  return dialog;
}

}  // namespace orvex
