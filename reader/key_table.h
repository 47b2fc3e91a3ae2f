// A key table: each code bound to one action; every other code to `otherwise`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace reader {

template <typename Action>
struct KeyBinding {
  std::uint8_t code;
  Action action;
};

template <typename Action>
constexpr Action look_up(std::span<const KeyBinding<Action>> table, std::uint8_t code,
                         Action otherwise) {
  for (const KeyBinding<Action>& k : table)
    if (k.code == code) return k.action;
  return otherwise;
}

template <typename Action, std::size_t N>
constexpr Action look_up(const KeyBinding<Action> (&table)[N], std::uint8_t code,
                         Action otherwise) {
  return look_up(std::span<const KeyBinding<Action>>(table), code, otherwise);
}

}  // namespace reader
