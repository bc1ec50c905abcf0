/*
 * Gives a themed level its line of atmosphere by looking the theme up in a small table.
 */
#include "world/level.h"

#include <string_view>

#include "base/messages.h"
#include "monsters/summon_type.h"

namespace duskmoor {
namespace {

struct theme_message {
    summon_type theme;
    std::string_view text;
};

constexpr theme_message theme_messages[] = {
    {summon_type::spider, "The place is covered in webs."},
    {summon_type::devil, "The air is full of the sound of infernal cackling."},
    {summon_type::demon, "The walls and ceiling drip with ichor."},
    {summon_type::undead, "It smells like a morgue in here."},
    {summon_type::dragon, "You can hear the hissing and slithering of reptilian beasts."},
    {summon_type::symbol_o, "You can hear the beating of drums."},
};

}  // namespace

void level_theme_feeling() {
    // A theme without an entry passes in silence. The loop does not stop at a match, so each theme
    // should be listed once.
    for (const auto& [theme, text] : theme_messages) {
        if (theme == level_theme) message_show(text);
    }
}

}  // namespace duskmoor
