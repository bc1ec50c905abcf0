#pragma once

namespace duskmoor {

/// Adds experience; a fifth of it also raises the maximum of a drained character. A level gained may
/// bring a patron's reward, which can do nearly anything to the level and its monsters.
void add_experience(int amount);

/// `add_experience` for a moment at which the patron must not act. Returns the number of rewards
/// that fell due, which the caller grants once it is safe.
[[nodiscard]] int add_experience_deferring_rewards(int amount);

/// Takes away experience, which can be restored.
void drain_experience(int amount);

/// Holds experience to its limits and moves the level to match, with all that a new level brings.
void settle_experience_level();

}  // namespace duskmoor
