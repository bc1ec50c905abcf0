/*
 * Resolves a monster's blows against another monster and turns most of them into bolts. A brawl
 * walks the race's blow slots in order; each landed blow goes from its message to its effect and
 * then, if it touches, to the target's auras, which answer with bolts of their own. Either monster
 * may be gone after any bolt, so both are held through handles that are tested before further use.
 * A thief's escape is only noted during the blows and carried out after the last one.
 */
#include "monsters/turn/melee.h"

#include "base/messages.h"
#include "base/options.h"
#include "magic/teleport.h"
#include "monsters/monster_list.h"
#include "monsters/naming.h"
#include "monsters/spells/projections.h"
#include "monsters/turn/blows.h"
#include "world/activity.h"

namespace duskmoor {
namespace {

constexpr std::size_t longest_deed = 80;

// A trait of the struck race that answers a touch with a bolt, unless the attacker's race has the
// matching immunity.
struct aura {
    race_flag trait;
    race_flag immunity;
    effect_type type;
};

constexpr aura auras[] = {
    {race_flag::AURA_FIRE, race_flag::IM_FIRE, effect_type::fire},
    {race_flag::AURA_ELEC, race_flag::IM_ELEC, effect_type::lightning},
};

/// The bolt as which a blow reaches a monster. Monsters have no belongings and no stats to lose.
std::optional<effect_type> bolt_for(blow_effect effect) {
    switch (effect) {
        using enum blow_effect;
        case none:
        case EAT_GOLD:
        case EAT_ITEM:
        case EAT_FOOD:
        // No bolt means no harm to the target, although the damage has already been rolled. The
        // gold and item thefts still matter, because `apply_effect` may mark the thief for escape.
        case EAT_LITE: return std::nullopt;
        case POISON: return effect_type::poison;
        case UN_BONUS:
        case UN_POWER: return effect_type::disenchantment;
        case ACID: return effect_type::acid;
        case ELEC: return effect_type::lightning;
        case FIRE: return effect_type::fire;
        case COLD: return effect_type::cold;
        case CONFUSE: return effect_type::confusion;
        case TERRIFY: return effect_type::scare;
        case PARALYZE: return effect_type::sleep;
        case EXP_10:
        case EXP_20:
        case EXP_40:
        case EXP_80: return effect_type::nether;
        // Plain hurts, shattering blows and whatever else has no case of its own arrive as magic
        // missiles.
        default: return effect_type::magic_missile;
    }
}

/// One monster's blows at another. Either may die at any of them.
class monster_brawl {
public:
    // The names are composed once, before any blow, so the messages of one brawl all use the same
    // wording.
    monster_brawl(monster& attacker, monster& target)
        : attacker_(attacker),
          target_(target),
          race_(race_of(attacker)),
          target_race_(race_of(target)),
          attacker_name_(compose_monster_name(attacker)),
          target_name_(compose_monster_name(target)) {}

    void run() {
        const position target_grid = target_->at();
        for (int number = 0; number < blows_per_race; ++number) {
            // The life test comes first because the position is read through the handle. A target
            // that has left its starting grid ends the brawl, so later blows do not follow it.
            if (!both_live() || target_->at() != target_grid) break;
            if (race_.blows[number].method == blow_method::none) break;
            strike(number);
        }
        // A thief marked by its first blow still strikes the others. One that an aura has killed
        // does not get away.
        if (thief_escapes_ && attacker_) {
            message_show(attacker_->visible ? "The thief flees laughing!" : "You hear laughter!");
            teleport_monster_by_distance(*attacker_, thief_escape_distance);
        }
    }

private:
    bool both_live() const { return attacker_ && target_; }
    // Needs both monsters alive, since it reads through both handles.
    bool either_visible() const { return attacker_->visible || target_->visible; }

    void strike(int number) {
        const monster_blow& blow = race_.blows[number];
        const blow_style& style = style_of(blow.method);
        const bool landed = blow_lands(blow, race_, target_race_.armour);
        if (attacker_->visible) note_blow_seen(race_, number, landed);
        if (landed) return land(blow, style);

        if (attacker_->visible && style.has(blow_trait::swings)) {
            interrupt_activity(search_mode::stop);
            message_show_formatted("%^s misses %s.", attacker_name_, target_name_);
        }
    }

    void land(const monster_blow& blow, const blow_style& style) {
        interrupt_activity(search_mode::stop);
        if (style.has(blow_trait::wakes)) target_->sleep = 0;
        if (either_visible()) {
            // The limit applies to the deed with the target's name filled in, before the
            // attacker's name goes in front.
            const std::string deed = format_text(table_format{style.at_monster}, target_name_);
            message_show_formatted("%^s %s", attacker_name_, deed.substr(0, longest_deed));
        }
        apply_effect(blow);
        if (!style.has(blow_trait::touches)) return;
        for (const aura& row : auras) {
            // Asked again for each aura, because the effect or the previous aura's bolt may have
            // removed either monster.
            if (target_race_.has(row.trait) && both_live()) touch_aura(row);
        }
    }

    void apply_effect(const monster_blow& blow) {
        using enum blow_effect;
        int damage = blow.damage().roll();
        if (blow.effect == HURT) damage = damage_through_armour(damage, target_race_.armour);
        // Paralysis ignores the roll: an attacker of level 20 sends a sleep bolt of strength 20.
        if (blow.effect == PARALYZE) damage = race_.level;
        if (blow.effect == SHATTER) shake_if_shattering(attacker_->at(), damage);
        if (is_one_of(blow.effect, EAT_GOLD, EAT_ITEM) && one_in(2)) thief_escapes_ = true;

        const std::optional<effect_type> type = bolt_for(blow.effect);
        // The shaking above comes before the bolt, so both monsters are tested again here.
        if (type && both_live()) monster_bolt_at(*attacker_, target_->at(), *type, damage);
    }

    void touch_aura(const aura& row) {
        if (race_.has(row.immunity)) {
            if (attacker_->visible) race_.lore_flags.set(row.immunity);
            return;
        }
        if (either_visible()) thief_escapes_ = false;
        if (target_->visible) target_race_.lore_flags.set(row.trait);
        // At level 52 this is `dice{3, 4}`, by integer division: 52 / 26 + 1 and 52 / 17 + 1.
        const dice strength{target_race_.level / 26 + 1, target_race_.level / 17 + 1};
        monster_bolt_at(*target_, attacker_->at(), row.type, strength.roll());
    }

    monster_handle attacker_;
    monster_handle target_;
    monster_race& race_;
    monster_race& target_race_;
    std::string attacker_name_;
    std::string target_name_;
    bool thief_escapes_ = false;
};

}  // namespace

// The mover stores the result as whether its turn is used. False therefore lets it try its next
// step, while true ends its tries even if every blow missed.
bool monster_blows_on_monster(monster& attacker, monster& target) {
    if (race_of(attacker).has(race_flag::NEVER_BLOW)) return false;
    if (!attacker.visible && !target.visible) message_show("You hear noise.");
    if (&attacker != &target) {
        monster_brawl(attacker, target).run();
    } else if (options.debug_mode) {
        message_show("Monster attacking self?");
    }
    return true;
}

}  // namespace duskmoor
