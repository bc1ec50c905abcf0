#pragma once

namespace duskmoor {

class hands;

/// Before the first descent: a caster learns his spells, and a few draughts, scrolls and flasks are
/// bought while the gold lasts.
void visit_town(hands& fingers);

}  // namespace duskmoor
