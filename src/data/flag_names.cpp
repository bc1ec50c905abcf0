/*
 * Holds the words for object flags, race flags, blow methods and blow effects in four constant
 * tables, and lends each out as a read-only span. A word's position is its stored number, so the
 * order of the entries is data: inserting, removing or swapping one changes what the later or
 * swapped words stand for. The tables are private to this file, and the four functions at its end
 * are the way to them.
 */
#include "data/flag_names.h"

namespace duskmoor {
namespace {

// clang-format off
constexpr std::string_view object_names[object_flags::word_count * object_flags::word_bits] = {
    "STR", "INT", "WIS", "DEX", "CON", "CHA", "XXX1", "XXX2", "STEALTH", "SEARCH", "INFRA", "TUNNEL",
    "SPEED", "BLOWS", "CHAOTIC", "VAMPIRIC", "SLAY_ANIMAL", "SLAY_EVIL", "SLAY_UNDEAD", "SLAY_DEMON",
    "SLAY_ANGEL", "KILL_ANGEL", "SLAY_GIANT", "SLAY_DRAGON", "KILL_DRAGON", "VORPAL", "IMPACT",
    "BRAND_POIS", "BRAND_ACID", "BRAND_ELEC", "BRAND_FIRE", "BRAND_COLD",

    "SUST_STR", "SUST_INT", "SUST_WIS", "SUST_DEX", "SUST_CON", "SUST_CHA", "XXX1", "XXX2", "IM_ACID",
    "IM_ELEC", "IM_FIRE", "IM_COLD", "XXX3", "REFLECT", "FREE_ACT", "HOLD_LIFE", "RES_ACID", "RES_ELEC",
    "RES_FIRE", "RES_COLD", "RES_POIS", "RES_FEAR", "RES_LITE", "RES_DARK", "RES_BLIND", "RES_CONF",
    "RES_SOUND", "RES_SHARDS", "RES_NETHER", "RES_NEXUS", "RES_CHAOS", "RES_DISEN",

    "SH_FIRE", "SH_ELEC", "XXX3", "XXX4", "NO_TELE", "NO_MAGIC", "WRAITH", "TY_CURSE", "EASY_KNOW",
    "HIDE_TYPE", "SHOW_MODS", "INSTA_ART", "FEATHER", "LITE", "SEE_INVIS", "TELEPATHY", "SLOW_DIGEST",
    "REGEN", "XTRA_MIGHT", "XTRA_SHOTS", "IGNORE_ACID", "IGNORE_ELEC", "IGNORE_FIRE", "IGNORE_COLD",
    "ACTIVATE", "DRAIN_EXP", "TELEPORT", "AGGRAVATE", "BLESSED", "CURSED", "HEAVY_CURSE", "PERMA_CURSE",
};

// Seven groups of 32 names, one for each flag word, run on as a single list: word 3 begins at
// index 96 with SHRIEK and word 6 at 192 with ANNOYED. A position is therefore 32 times the word
// plus the bit, so HEAL, bit 2 of word 5, is at 162. INFERNO_OPEN fills the last nine places, 215
// to 223; a search from the front that stops at its first match gets 215 and does not reach the
// others.
constexpr std::string_view race_names[race_flags::word_count * race_flags::word_bits] = {
    "UNIQUE", "GUARDIAN", "MALE", "FEMALE", "CHAR_CLEAR", "CHAR_MULTI", "ATTR_CLEAR", "ATTR_MULTI",
    "ALWAYS_GUARD", "FORCE_MAXHP", "FORCE_SLEEP", "FORCE_EXTRA", "FRIEND", "FRIENDS", "ESCORT", "ESCORTS",
    "NEVER_BLOW", "NEVER_MOVE", "RAND_25", "RAND_50", "ONLY_GOLD", "ONLY_ITEM", "DROP_60", "DROP_90",
    "DROP_1D2", "DROP_2D2", "DROP_3D2", "DROP_4D2", "DROP_GOOD", "DROP_GREAT", "DROP_USEFUL", "DROP_CHOSEN",

    "STUPID", "SMART", "CAN_SPEAK", "REFLECTING", "INVISIBLE", "COLD_BLOOD", "EMPTY_MIND", "WEIRD_MIND",
    "MULTIPLY", "REGENERATE", "SHAPECHANGER", "ATTR_ANY", "POWERFUL", "ELDRITCH_HORROR", "AURA_FIRE",
    "AURA_ELEC", "OPEN_DOOR", "BASH_DOOR", "PASS_WALL", "KILL_WALL", "MOVE_BODY", "KILL_BODY", "TAKE_ITEM",
    "KILL_ITEM", "BRAIN_1", "BRAIN_2", "BRAIN_3", "BRAIN_4", "BRAIN_5", "BRAIN_6", "BRAIN_7", "BRAIN_8",

    "ORC", "TROLL", "GIANT", "DRAGON", "DEMON", "UNDEAD", "EVIL", "ANIMAL", "FALLEN_ANGEL", "GOOD", "XXXX",
    "NONLIVING", "HURT_LITE", "HURT_ROCK", "HURT_FIRE", "HURT_COLD", "IM_ACID", "IM_ELEC", "IM_FIRE",
    "IM_COLD", "IM_POIS", "RES_TELE", "RES_NETH", "RES_WATE", "RES_PLAS", "RES_NEXU", "RES_DISE", "DEVIL",
    "NO_FEAR", "NO_STUN", "NO_CONF", "NO_SLEEP",

    "SHRIEK", "XXX2X4", "XXX3X4", "BA_SHARD", "ARROW_1", "ARROW_2", "ARROW_3", "ARROW_4", "BR_ACID",
    "BR_ELEC", "BR_FIRE", "BR_COLD", "BR_POIS", "BR_NETH", "BR_LITE", "BR_DARK", "BR_CONF", "BR_SOUN",
    "BR_CHAO", "BR_DISE", "BR_NEXU", "BR_TIME", "BR_INER", "BR_GRAV", "BR_SHAR", "BR_PLAS", "BR_WALL",
    "BR_MANA", "BA_SLIM", "BR_SLIM", "BA_CHAO", "BR_DISI",

    "BA_ACID", "BA_ELEC", "BA_FIRE", "BA_COLD", "BA_POIS", "BA_NETH", "BA_WATE", "BA_MANA", "BA_DARK",
    "DRAIN_MANA", "MIND_BLAST", "BRAIN_SMASH", "CAUSE_1", "CAUSE_2", "CAUSE_3", "CAUSE_4", "BO_ACID",
    "BO_ELEC", "BO_FIRE", "BO_COLD", "BO_POIS", "BO_NETH", "BO_WATE", "BO_MANA", "BO_PLAS", "BO_ICEE",
    "MISSILE", "SCARE", "BLIND", "CONF", "SLOW", "HOLD",

    "HASTE", "CAIN", "HEAL", "XXX2X6", "BLINK", "TPORT", "XXX3X6", "XXX4X6", "TELE_TO", "TELE_AWAY",
    "TELE_LEVEL", "XXX5", "DARKNESS", "TRAPS", "FORGET", "XXX6X6", "S_KIN", "S_REAVER", "S_MONSTER",
    "S_MONSTERS", "S_ANT", "S_SPIDER", "S_HOUND", "S_HYDRA", "S_DEVIL", "S_DEMON", "S_UNDEAD", "S_DRAGON",
    "S_HI_UNDEAD", "S_HI_DRAGON", "S_FALLEN", "S_UNIQUE",

    "ANNOYED", "NO_SPAWN", "STORM", "RES_DARK", "IM_DARK", "HEAL_DARK", "HURT_DARK", "RES_LITE", "IM_LITE",
    "HEAL_LITE", "RES_COLD", "HEAL_COLD", "RES_FIRE", "HEAL_FIRE", "RES_ACID", "RES_ELEC", "HEAL_ELEC",
    "HEAL_NETH", "RES_POIS", "AQUATIC", "FLIGHT", "NEUTRAL", "REBORN", "INFERNO_OPEN", "INFERNO_OPEN",
    "INFERNO_OPEN", "INFERNO_OPEN", "INFERNO_OPEN", "INFERNO_OPEN", "INFERNO_OPEN", "INFERNO_OPEN",
    "INFERNO_OPEN",
};

// Index 0 has an entry of its own, so HIT is 1 and SHOW is 24. XXX1 and XXX3 take up places 8 and
// 16; without them BUTT, GAZE and what follows would move down. The array bound rejects surplus
// words when compiling, but a missing one only leaves an empty entry at the end.
constexpr std::string_view method_names[blow_method_count] = {
    "", "HIT", "TOUCH", "PUNCH", "KICK", "CLAW", "BITE", "STING", "XXX1", "BUTT", "CRUSH", "ENGULF",
    "CHARGE", "CRAWL", "DROOL", "SPIT", "XXX3", "GAZE", "WAIL", "SPORE", "WORSHIP", "BEG", "INSULT", "MOAN",
    "SHOW",
};

// Numbered like the methods but apart from them: HURT is 1 here, as HIT is there, so an index
// means nothing without knowing which list it belongs to. The last four, EXP_10 to EXP_80, are 25
// to 28.
constexpr std::string_view effect_names[blow_effect_count] = {
    "", "HURT", "POISON", "UN_BONUS", "UN_POWER", "EAT_GOLD", "EAT_ITEM", "EAT_FOOD", "EAT_LITE", "ACID",
    "ELEC", "FIRE", "COLD", "BLIND", "CONFUSE", "TERRIFY", "PARALYZE", "LOSE_STR", "LOSE_INT", "LOSE_WIS",
    "LOSE_DEX", "LOSE_CON", "LOSE_CHA", "LOSE_ALL", "SHATTER", "EXP_10", "EXP_20", "EXP_40", "EXP_80",
};
// clang-format on

}  // namespace

// The span takes its length from the array and copies no names. The arrays are constants with
// static storage, so a caller may keep the span for as long as the program runs.
name_list object_flag_names() { return object_names; }
name_list race_flag_names() { return race_names; }
name_list blow_method_names() { return method_names; }
name_list blow_effect_names() { return effect_names; }

}  // namespace duskmoor
