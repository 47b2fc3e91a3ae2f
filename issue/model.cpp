#include "issue/model.h"

namespace issue {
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

void add_section_screens(std::vector<Screen>& out, const Section& s) {
  if (s.menu) out.push_back(s.menu);
  for (int i = 0; i < s.notice.page_count; ++i) out.push_back(s.notice.pages[i]);
  for (const MenuItem& item : s.items) {
    if (item.screen) out.push_back(item.screen);
    for (int i = 0; i < item.article.page_count; ++i) out.push_back(item.article.pages[i]);
    if (item.gallery) add_section_screens(out, *item.gallery);
  }
}

}  // namespace

std::vector<Screen> every_screen(const Issue& issue) {
  std::vector<Screen> out = {issue.intro[0], issue.intro[1], issue.cover};
  for (const Section& s : issue.sections) add_section_screens(out, s);
  for (Screen farewell : issue.farewell) out.push_back(farewell);
  return out;
}

const Section* find_section(const Issue& issue, std::uint8_t key) {
  return find_by_key(issue.sections, key);
}

const MenuItem* find_item(const Section& section, std::uint8_t key) {
  return find_by_key(section.items, key);
}

}  // namespace issue
