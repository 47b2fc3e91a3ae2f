// This issue's catalogue: which letter opens what. The screens themselves
// are the generated data modules declared in issue/content.h.
#include "issue/content.h"
#include "issue/model.h"

namespace issue {
namespace {

using namespace content;

constexpr MenuItem article(char key, const Article& a) {
  return {key, ITEM_ARTICLE, a, nullptr, nullptr};
}
constexpr MenuItem picture(char key, Screen s) {
  return {key, ITEM_SCREEN, {}, s, nullptr};
}

const MenuItem views_items[] = {
    article('A', v_a),
    article('B', v_b),
    article('C', v_c),
};

const MenuItem ads_items[] = {
    picture('A', b_a), picture('B', b_b), picture('C', b_c), picture('D', b_d), picture('E', b_e),
    picture('F', b_f), picture('G', b_g), picture('H', b_h), picture('J', b_j), picture('K', b_k),
};

const Section sections[] = {
    {'A', SECTION_NOTICE, nullptr, {}, a_notice},
    {'B', SECTION_MENU, b_menu, ads_items, {}},
    {'N', SECTION_NOTICE, nullptr, {}, n_notice},
    {'V', SECTION_MENU, v_menu, views_items, {}},
};

}  // namespace

const Issue dialpaper_issue = {
    {main_title, main_masthead},
    main_cover,
    main_help_menu,
    main_help_article,
    sections,
    {farewell_poem, farewell_board, farewell_closing},
    "\x1b[0;m",
};

}  // namespace issue
