/*
 * Picks one worn slot at random and curses what it holds, unless the first roll fails, the slot is
 * empty or a blessing resists. The aura message shows when the item ends up worse off than before.
 */
#include "monsters/spells/item_curse.h"

#include "base/inscriptions.h"
#include "base/messages.h"
#include "base/random/chance.h"
#include "objects/inventory.h"
#include "objects/knowledge.h"
#include "objects/naming.h"

namespace duskmoor {

void curse_random_worn_item(int chance, int heavy_chance) {
    object& item = inventory[random_element(armament_slots)];
    if (!percent_chance(chance) || item.empty()) return;

    const object_flags powers = object_flag_words(item);
    // The higher the chance, the weaker the protection of a blessing.
    if (powers.has(object_flag::BLESSED) && randint(888) > chance) {
        message_show_formatted("Your %s resist%s cursing!", short_object_name(item),
                               item.number > 1 ? "" : "s");
        return;
    }

    const bool heavy = percent_chance(heavy_chance) && (item.is_artefact() || item.is_ego());
    // Has to be settled before the flags below change: a lightly cursed item cursed lightly again
    // stays silent and keeps its inscription.
    const bool worse_than_before = heavy ? !powers.has(object_flag::HEAVY_CURSE) : !item.is_cursed();
    if (heavy) item.extra_flags.set(object_flag::HEAVY_CURSE);
    item.extra_flags.set(object_flag::CURSED);
    item.ident.set(ident_flag::cursed);
    if (!worse_than_before) return;

    message_show("There is a malignant black aura surrounding you...");
    if (inscription_text(item.inscription) == "uncursed") item.inscription = 0;
}

}  // namespace duskmoor
