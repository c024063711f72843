// The record behind the handle of a brush, a pen, a font or a region.
#pragma once

#include <array>
#include <cstring>
#include <optional>

#include <orvex/objects.h>
#include <orvex/types.h>

namespace orvex {

enum class ObjectType : WORD { kBrush, kPen, kFont, kRegion };

// Kept as bytes, because few calls check that a handle is of the kind that they ask for: any object
// can be read as any description.
struct GDIOBJ {
  ObjectType type = ObjectType::kBrush;
  std::array<BYTE, sizeof(LOGFONT)> description{};
};

// A new object whose description is all zeros; 0 when memory runs out.
HGDIOBJ GdiAllocObject(ObjectType type);

// The description of an object, or null. The pointer is good until the next message.
BYTE* GdiObjectData(HGDIOBJ object);

bool IsBrush(HGDIOBJ object);

template <typename Description>
std::optional<Description> ReadObject(HGDIOBJ object) {
  const BYTE* data = GdiObjectData(object);
  if (!data) return std::nullopt;
  Description description;
  std::memcpy(&description, data, sizeof description);
  return description;
}

// False for a handle that names no object.
template <typename Description>
bool WriteObject(HGDIOBJ object, const Description& description) {
  static_assert(sizeof description <= sizeof(GDIOBJ::description));
  BYTE* data = GdiObjectData(object);
  if (data) std::memcpy(data, &description, sizeof description);
  return data != nullptr;
}

template <typename Description>
HGDIOBJ CreateObject(ObjectType type, const Description& description) {
  const HGDIOBJ object = GdiAllocObject(type);
  WriteObject(object, description);
  return object;
}

}  // namespace orvex
