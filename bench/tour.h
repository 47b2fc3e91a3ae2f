// The tour: the keys that show every screen of the issue, in the order a
// reader meets them (issue::every_screen), with a help box in a menu and on
// the cover, and the notice that cannot be saved. bench/tour.sh feeds these
// keys to the reader; the benchmark drives the reader with them in-process.
#pragma once

#include <string>
#include <vector>

#include "issue/model.h"

namespace bench {

inline constexpr char f1_help[] = {'\0', ';', 'x'};  // F1, then any key
inline constexpr char f2_save[] = {'\0', '<', 'x'};  // F2, then any key

inline void add_section_keys(std::string& keys, const issue::Section& s) {
  if (s.kind == issue::SECTION_NOTICE) {
    keys.append(f2_save, sizeof f2_save);
    keys.append(static_cast<std::size_t>(s.notice.page_count), 'd');  // the last D leaves
    return;
  }
  keys.append(f1_help, sizeof f1_help);
  for (const issue::MenuItem& item : s.items) {
    keys += item.key;
    switch (item.kind) {
      case issue::ITEM_ARTICLE:
        keys.append(static_cast<std::size_t>(item.article.page_count), 'd');
        break;
      case issue::ITEM_SCREEN:
        keys += 'x';
        break;
      case issue::ITEM_GALLERY:
        add_section_keys(keys, *item.gallery);
        break;
    }
  }
  keys += 'r';
}

inline std::string tour_keys(const issue::Issue& magazine) {
  std::string keys = "  ";  // the two intro screens
  keys.append(f1_help, sizeof f1_help);
  for (const issue::Section& s : magazine.sections) {
    keys += s.key;
    add_section_keys(keys, s);
  }
  return keys + "qxxx";  // the three farewells
}

}  // namespace bench
