// A key table: each code bound to one action; every other code to `otherwise`.
#pragma once

#include <cstddef>
#include <cstdint>

namespace reader {

template <typename Action>
struct KeyBinding {
  std::uint8_t code;
  Action action;
};

template <typename Action, std::size_t N>
constexpr Action look_up(const KeyBinding<Action> (&table)[N], std::uint8_t code,
                         Action otherwise) {
  for (const KeyBinding<Action>& k : table)
    if (k.code == code) return k.action;
  return otherwise;
}

}  // namespace reader
