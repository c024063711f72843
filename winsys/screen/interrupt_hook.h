// An interrupt vector that the system takes over for a while.
#pragma once

#include "platform/pc/bus.h"

namespace orvex {

// Installing or removing it twice is harmless: a handler never comes to chain to itself.
class InterruptHook {
 public:
  constexpr explicit InterruptHook(std::uint8_t number) : number_(number) {}

  void Install(pc::InterruptHandler handler) {
    if (pc::GetVector(number_) != handler) previous_ = pc::GetVector(number_);
    pc::SetVector(number_, handler);
  }

  void Remove() const {
    if (previous_) pc::SetVector(number_, previous_);
  }

  void Chain(pc::Registers& registers) const { previous_(registers); }

 private:
  std::uint8_t number_;
  pc::InterruptHandler previous_ = nullptr;
};

}  // namespace orvex
