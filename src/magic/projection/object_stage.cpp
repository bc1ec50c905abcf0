/*
 * Applies a projection to the pile of objects on one grid. apply_projection_to_objects takes a
 * snapshot of the pile and passes each object still lying there to affect_object, which springs
 * chests or looks up a threat for the effect type. A matching threat leads to ruin_object, which
 * destroys the object unless it is protected. The result is true when a seen object was affected
 * or visibly resisted.
 */
#include "magic/projection/stages.h"

#include <vector>

#include "base/messages.h"
#include "magic/item_damage.h"
#include "magic/projection/potion_shatter.h"
#include "objects/knowledge.h"
#include "objects/naming.h"
#include "objects/object_list.h"

namespace duskmoor {
namespace {

/// One way for an object to perish.
struct ruin {
    // Follows the object's name directly in the message, hence the leading space.
    std::string_view of_several;
    std::string_view of_one;
    // When empty, no flag helps and only artefacts survive, as with shattering and evaporation.
    std::optional<object_flag> prevented_by;
};

constexpr ruin destruction{" are destroyed!", " is destroyed!"};
constexpr ruin electrocution{" are destroyed!", " is destroyed!", object_flag::IGNORE_ELEC};
constexpr ruin unravelling{" are destroyed!", " is destroyed!", object_flag::RES_CHAOS};
constexpr ruin melting{" melt!", " melts!", object_flag::IGNORE_ACID};
constexpr ruin burning{" burn up!", " burns up!", object_flag::IGNORE_FIRE};
constexpr ruin freezing{" shatter!", " shatters!", object_flag::IGNORE_COLD};
constexpr ruin shattering{" shatter!", " shatters!"};
constexpr ruin evaporation{" evaporate!", " evaporates!"};

bool conducts(const object& item) { return tval_hurt_by_lightning(item.tval); }
bool corrodes(const object& item) { return tval_hurt_by_acid(item.tval); }
bool burns(const object& item) { return tval_hurt_by_fire(item.tval); }
bool is_fragile(const object& item) { return tval_hurt_by_cold(item.tval); }
bool is_cursed(const object& item) { return item.is_cursed(); }
bool anything(const object&) { return true; }

// Pairs an effect type with a test for the objects at risk and the way they perish. An effect may
// have several rows, tried in table order.
struct object_threat {
    effect_type type;
    bool (*threatens)(const object&);
    ruin fate;
};

/// The first row that fits decides.
constexpr object_threat threats[] = {
    {effect_type::lightning, conducts, electrocution},
    {effect_type::acid, corrodes, melting},
    {effect_type::cold, is_fragile, freezing},
    {effect_type::fire, burns, burning},
    {effect_type::plasma, conducts, electrocution},
    {effect_type::plasma, burns, burning},
    {effect_type::shards, is_fragile, shattering},
    {effect_type::sound, is_fragile, shattering},
    {effect_type::force, is_fragile, shattering},
    {effect_type::ice, is_fragile, shattering},
    {effect_type::mana, anything, destruction},
    {effect_type::meteor, is_fragile, freezing},
    {effect_type::meteor, burns, burning},
    {effect_type::chaos, anything, unravelling},
    {effect_type::holy_fire, is_cursed, destruction},
    {effect_type::hellfire, is_cursed, destruction},
    {effect_type::disintegration, anything, evaporation},
};

bool ruin_object(projection_source source, object& item, const ruin& fate) {
    // Copied because the entry is released below, while the message, the potion's shattering and
    // the return value still need its data.
    const object victim = item;
    const bool several = victim.number > 1;
    if (victim.is_artefact() || (fate.prevented_by && object_has_flag(victim, *fate.prevented_by))) {
        if (victim.seen)
            message_show_formatted("The %s %s unaffected!", short_object_name(victim),
                                   several ? "are" : "is");
        // A seen object that resists also counts as noticed, since the player was told about it.
        return victim.seen;
    }
    if (victim.seen)
        message_show_formatted("The %s%s", short_object_name(victim),
                               several ? fate.of_several : fate.of_one);
    // The entry is freed before the potion bursts, so the new projection cannot find the same
    // potion again and shatter it twice.
    release_object_entry(item);
    if (victim.is(object_type::potion)) shatter_potion_at(source, victim.at, victim.subtype<potion>());
    return victim.seen;
}

bool spring_chest(object& item) {
    // Zero or less means there is nothing left to spring.
    if (!item.is(object_type::chest) || item.pval <= 0) return false;
    // The sign marks the chest as sprung while its size is kept: 12 becomes -12, and a second cast
    // stops at the check above.
    item.pval = -item.pval;
    mark_object_identified(item, auto_destroy::check);
    if (item.seen) message_show("Click!");
    return item.seen;
}

bool affect_object(projection_source source, effect_type type, object& item) {
    if (is_one_of(type, effect_type::door_trap_destruction, effect_type::unlocking))
        return spring_chest(item);
    for (const object_threat& threat : threats) {
        // The first fitting row is final even if the object resists it. Plasma on something that
        // both conducts and burns tries electrocution alone, so IGNORE_ELEC saves it from the fire
        // as well.
        if (threat.type == type && threat.threatens(item)) return ruin_object(source, item, threat.fate);
    }
    return false;
}

}  // namespace

bool apply_projection_to_objects(projection_source source, effect_type type, position at) {
    // A breaking potion casts a projection of its own, which can change the rest of the pile.
    std::vector<object*> pile;
    for (object& item : objects_at(at)) pile.push_back(&item);

    bool noticed = false;
    for (object* const item : pile) {
        // Checked just before use, because an earlier object's destruction may have emptied this
        // entry, moved the object or put it in a monster's hands.
        const bool still_there = !item->empty() && item->carrier == 0 && item->at == at;
        if (still_there) noticed |= affect_object(source, type, *item);
    }
    return noticed;
}

}  // namespace duskmoor
