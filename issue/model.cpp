#include "issue/model.h"

#include <string_view>

#include "console/console.h"

namespace issue {

void show_screen(Screen screen) {
  console::write_output(std::string_view(screen));
  console::write_output("\n");
}

namespace {

// The entry whose key is the letter (either case); a non-letter finds nothing.
template <typename T>
const T* find_by_key(std::span<const T> entries, std::uint8_t key) {
  const std::uint8_t letter = upper_case(key);
  if (letter < 'A' || letter > 'Z') return nullptr;
  for (const T& e : entries)
    if (static_cast<std::uint8_t>(e.key) == letter) return &e;
  return nullptr;
}

}  // namespace

const Section* find_section(const Issue& issue, std::uint8_t key) {
  return find_by_key(issue.sections, key);
}

const MenuItem* find_item(const Section& section, std::uint8_t key) {
  return find_by_key(section.items, key);
}

}  // namespace issue
