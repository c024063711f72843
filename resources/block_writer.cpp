/*
 * Turns described resources into the bytes of one block: a header, the entries in the order given,
 * then the table of names. WriteBlock visits each resource with the same BlockWriter, whose
 * overload for that type builds the data in a Bytes and hands it to AddEntry. Names and entries
 * pile up in the writer, so the offsets of strings depend on what was added before them. Finish
 * comes last, and returns nothing if a limit was passed on the way.
 */
#include <algorithm>
#include <string_view>

#include <orvex/memory.h>
#include <orvex/resource_block.h>
#include <orvex/resource_format.h>
#include <orvex/resources.h>

#include "winsys/screen/ascii.h"

namespace orvex::resources {
namespace {

constexpr std::size_t kLargestNameTable = 0x7FFF;
constexpr WORD kIconMarker = 0x0103;

// Little-endian fields, one after the other.
class Bytes {
 public:
  Bytes& Byte(std::size_t value) {
    bytes_.push_back(value & 0xFF);
    return *this;
  }

  // The low byte goes first and bits beyond the field are dropped: 0x1234 becomes 34 12, and a
  // place's x of -1 becomes FF FF.
  Bytes& Word(std::size_t value) { return Byte(value).Byte(value >> 8); }
  Bytes& Long(std::size_t value) { return Word(value).Word(value >> 16); }
  Bytes& Text(std::string_view text) { return Word(text.size()).Append(text); }
  Bytes& Rect(const Place& place) {
    return Word(place.x).Word(place.y).Word(place.width).Word(place.height);
  }

  template <typename Range>
  Bytes& Append(const Range& range) {
    for (const BYTE byte : range) bytes_.push_back(byte);
    return *this;
  }

  [[nodiscard]] std::size_t size() const { return bytes_.size(); }
  [[nodiscard]] auto begin() const { return bytes_.begin(); }
  [[nodiscard]] auto end() const { return bytes_.end(); }

 private:
  std::vector<BYTE> bytes_;
};

// Each level starts with its own count, and a popup's level directly follows its text. The flags
// come first because they decide what follows: a separator ends after its three words.
void WriteMenuLevel(Bytes& data, const std::vector<MenuItem>& items) {
  data.Word(items.size());
  for (const MenuItem& item : items) {
    data.Word(item.flags).Word(0).Word(item.id);
    if (item.flags & MF_SEPARATOR) continue;
    data.Text(item.text);
    if (item.flags & MF_POPUP) WriteMenuLevel(data, item.items);
  }
}

void WriteControl(Bytes& data, const Control& control) {
  const auto* builtin = std::get_if<BuiltinClass>(&control.windowClass);
  data.Word(builtin ? static_cast<WORD>(*builtin) : kNamedControlClass);
  data.Word(control.id)
      .Rect(control.place)
      .Word(control.attr)
      .Text(control.text)
      .Long(control.style);
  // The name goes last; kNamedControlClass in the first word tells that it is there.
  if (const auto* className = std::get_if<std::string>(&control.windowClass)) data.Text(*className);
}

class BlockWriter {
 public:
  explicit BlockWriter(std::vector<NumberedName> names) : names_(std::move(names)) {}

  void operator()(const Menu& menu) {
    Bytes data;
    WriteMenuLevel(data, menu.items);
    AddEntry(RT_MENU, NumberOf(menu.name), data);
  }

  // The count holds the closing entry too.
  void operator()(const Accelerators& table) {
    if (table.keys.size() > kMostAccelerators) tooLarge_ = true;
    Bytes data;
    data.Word(table.keys.size() + 1);
    for (const ACCEL& entry : table.keys) data.Word(entry.key).Word(entry.command);
    AddEntry(RT_ACCELERATOR, NumberOf(table.name), data.Long(0));
  }

  void operator()(const Dialog& dialog) {
    const WORD number = NumberOf(dialog.name);
    Bytes data;
    data.Word(dialog.controls.size()).Word(number).Rect(dialog.place).Word(dialog.attr);
    data.Long(dialog.style).Text(dialog.caption).Text(dialog.className);
    for (const Control& control : dialog.controls) WriteControl(data, control);
    AddEntry(RT_DIALOG, number, data);
  }

  void operator()(const Icon& icon) {
    std::size_t width = 0;
    for (const std::string& row : icon.rows) width = std::max(width, row.size());

    const WORD number = NumberOf(icon.name);
    Bytes data;
    data.Word(kIconMarker).Long(0).Word(width).Word(icon.rows.size()).Long(0).Long(number);
    data.Word(0).Long(0);  // the handle and the link, which are the loader's
    for (std::string row : icon.rows) {
      // Only one width is stored, so rows must be equally long: "ab" and "c" give two rows of two
      // cells, eight bytes.
      row.resize(width, ' ');
      for (const char character : row) data.Byte(character).Byte(icon.attr);
    }
    AddEntry(RT_ICON, number, data);
  }

  void operator()(const RawData& raw) {
    AddEntry(raw.type, NumberOf(raw.name), Bytes().Append(raw.bytes));
  }

  // The blocks of strings lie in the entry of their directory, behind it.
  void operator()(const StringTable& table) {
    std::map<WORD, Bytes> blocks;
    for (const auto& [id, text] : table.strings) blocks[StringBlockOf(id)].Word(id).Text(text);

    Bytes data;
    data.Word(blocks.size());
    // Offsets count from the start of the block, so all that precedes the first block of strings
    // is added up. kResourceEntrySize must equal the 13 bytes that AddEntry puts before the data,
    // and nothing may be added to entries_ until this entry is.
    std::size_t offset = kResourceHeaderSize + entries_.size() + kResourceEntrySize + data.size() +
                         blocks.size() * kStringDirEntrySize;
    for (const auto& [id, block] : blocks) {
      data.Word(id).Word(0).Long(offset).Long(offset + block.size());
      offset += block.size();
    }
    // The order must be that of the directory above, which the map ensures.
    for (const auto& [id, block] : blocks) data.Append(block);
    AddEntry(RT_STRING, 0, data);
  }

  [[nodiscard]] std::optional<std::vector<BYTE>> Finish() const {
    Bytes names;
    // The closing zero counts in the length: "Main" takes 2 + 2 + 5 = 9 bytes.
    for (const auto& [number, name] : names_) names.Word(number).Text(name + '\0');
    if (tooLarge_ || names.size() > kLargestNameTable) return std::nullopt;

    Bytes block;
    block.Long(kResourceSignature).Long(kResourceHeaderSize + entries_.size()).Long(names.size());
    block.Append(entries_).Append(names);
    return std::vector<BYTE>(block.begin(), block.end());
  }

 private:
  // Resources of all types share one table and case is ignored, so a menu "Main" and a dialog
  // "MAIN" get the same number. A new name is added with the highest number that no other name
  // has: 0xFFFE if 0xFFFF is taken.
  WORD NumberOf(const Name& name) {
    const auto* text = std::get_if<std::string>(&name);
    if (!text) return std::get<int>(name);
    for (const NumberedName& known : names_) {
      if (EqualIgnoringCase(known.name, *text)) return known.number;
    }

    WORD number = 0xFFFF;
    const auto hasNumber = [&number](const NumberedName& known) { return known.number == number; };
    while (std::any_of(names_.begin(), names_.end(), hasNumber)) --number;
    names_.push_back({number, *text});
    return number;
  }

  void AddEntry(WORD type, WORD number, const Bytes& data) {
    if (data.size() > kLargestBlock) tooLarge_ = true;
    entries_.Byte(kResourceNumberMark).Word(type).Byte(kResourceNumberMark).Word(number);
    entries_.Word(0).Long(data.size()).Byte(0).Append(data);
  }

  std::vector<NumberedName> names_;
  Bytes entries_;
  bool tooLarge_ = false;
};

}  // namespace

std::optional<std::vector<BYTE>> WriteBlock(const Block& block) {
  BlockWriter writer(block.names);
  for (const Resource& resource : block.resources) std::visit(writer, resource);
  return writer.Finish();
}

}  // namespace orvex::resources
