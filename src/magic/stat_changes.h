#pragma once

namespace duskmoor {

enum class stat_id;

/// Whether a loss also lowers the stat's maximum.
enum class stat_loss { restorable, permanent };

/// Silent changes; each tells whether the stat changed.
bool restore_stat_to_max(stat_id stat);
bool raise_stat(stat_id stat);
bool lower_stat(stat_id stat, int amount, stat_loss loss);

/// Exchanges two random stats.
void swap_two_stats();

/// Changes with their messages; each tells whether the player felt anything.
bool restore_stat_with_message(stat_id stat);
bool raise_stat_with_message(stat_id stat);
bool lower_stat_unless_sustained(stat_id stat);

}  // namespace duskmoor
