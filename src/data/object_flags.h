#pragma once

#include "base/flag_set.h"

namespace duskmoor {

// clang-format off
/// A power or property of an object, named as in the definition files. The gaps are spare bits.
enum class object_flag {
    STR = 0, INT, WIS, DEX, CON, CHA, STEALTH = 8, SEARCH, INFRA, TUNNEL, SPEED, BLOWS, CHAOTIC, VAMPIRIC,
    SLAY_ANIMAL, SLAY_EVIL, SLAY_UNDEAD, SLAY_DEMON, SLAY_ANGEL, KILL_ANGEL, SLAY_GIANT, SLAY_DRAGON,
    KILL_DRAGON, VORPAL, IMPACT, BRAND_POIS, BRAND_ACID, BRAND_ELEC, BRAND_FIRE, BRAND_COLD,

    SUST_STR = 32, SUST_INT, SUST_WIS, SUST_DEX, SUST_CON, SUST_CHA, IM_ACID = 40, IM_ELEC, IM_FIRE,
    IM_COLD, REFLECT = 45, FREE_ACT, HOLD_LIFE, RES_ACID, RES_ELEC, RES_FIRE, RES_COLD, RES_POIS, RES_FEAR,
    RES_LITE, RES_DARK, RES_BLIND, RES_CONF, RES_SOUND, RES_SHARDS, RES_NETHER, RES_NEXUS, RES_CHAOS,
    RES_DISEN,

    SH_FIRE = 64, SH_ELEC, NO_TELE = 68, NO_MAGIC, WRAITH, TY_CURSE, EASY_KNOW, HIDE_TYPE, SHOW_MODS,
    INSTA_ART, FEATHER, LITE, SEE_INVIS, TELEPATHY, SLOW_DIGEST, REGEN, XTRA_MIGHT, XTRA_SHOTS, IGNORE_ACID,
    IGNORE_ELEC, IGNORE_FIRE, IGNORE_COLD, ACTIVATE, DRAIN_EXP, TELEPORT, AGGRAVATE, BLESSED, CURSED,
    HEAVY_CURSE, PERMA_CURSE,
};
// clang-format on

using object_flags = flag_set<object_flag, 3>;

/// What makes an object proof against all four elements.
inline constexpr object_flags ignore_elements_flags{object_flag::IGNORE_ACID, object_flag::IGNORE_ELEC,
                                                    object_flag::IGNORE_FIRE, object_flag::IGNORE_COLD};

}  // namespace duskmoor
