#include "issue/model.h"

#include <string_view>

#include "console/console.h"

namespace issue {

void show_screen(Screen screen) {
  console::write_output(std::string_view(screen));
  console::write_output("\n");
}

const Section* find_section(const Issue& issue, std::uint8_t key) {
  const std::uint8_t letter = upper_case(key);
  if (letter < 'A' || letter > 'Z') return nullptr;
  for (const Section& s : issue.sections)
    if (static_cast<std::uint8_t>(s.key) == letter) return &s;
  return nullptr;
}

const MenuItem* find_item(const Section& section, std::uint8_t key) {
  const std::uint8_t letter = upper_case(key);
  if (letter < 'A' || letter > 'Z') return nullptr;
  for (const MenuItem& item : section.items)
    if (static_cast<std::uint8_t>(item.key) == letter) return &item;
  return nullptr;
}

}  // namespace issue
