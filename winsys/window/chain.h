// Singly linked chains of window records, given by their head and their link field.
#pragma once

#include "winsys/window/window_record.h"

namespace orvex {

using ChainLink = WINDOW* WINDOW::*;

// The record before `window`; for null, the last one. Null when there is none.
inline WINDOW* ChainBefore(WINDOW* first, ChainLink link, const WINDOW* window) {
  while (first && first->*link != window) first = first->*link;
  return first;
}

inline WINDOW* ChainLast(WINDOW* first, ChainLink link) {
  return ChainBefore(first, link, nullptr);
}

inline void ChainPush(WINDOW*& first, ChainLink link, WINDOW& window) {
  window.*link = first;
  first = &window;
}

// False when the record is not in the chain.
inline bool ChainRemove(WINDOW*& first, ChainLink link, WINDOW& window) {
  WINDOW** place = &first;
  while (*place && *place != &window) place = &(*place->*link);
  if (!*place) return false;
  *place = std::exchange(window.*link, nullptr);
  return true;
}

// A record that is not in the chain stays out of it.
inline void ChainMoveToFront(WINDOW*& first, ChainLink link, WINDOW& window) {
  if (ChainRemove(first, link, window)) ChainPush(first, link, window);
}

}  // namespace orvex
