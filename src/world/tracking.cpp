/*
 * Each setter stores its new subject and then requests the matching redraw; assigning the variable
 * directly would skip that request.
 */
#include "world/tracking.h"

#include "player/pending_work.h"

namespace duskmoor {

void set_health_monster(monster_index tracked) {
    health_tracked_monster = tracked;
    request(REDRAW_HEALTH);
}

void set_recall_race(race_index race) {
    recall_race = race;
    request(WINDOW_MONSTER_RECALL);
}

void set_recall_kind(kind_index kind) {
    recall_kind = kind;
    request(WINDOW_OBJECT_RECALL);
}

}  // namespace duskmoor
