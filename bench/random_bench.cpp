/*
 * Times unbiased draws from a fixed seed; DoNotOptimize keeps the compiler from discarding their
 * unused results.
 */
#include <benchmark/benchmark.h>

#include "base/random/generator.h"

namespace duskmoor {
namespace {

void unbiased_draw(benchmark::State& state) {
    const scoped_value additive(rng_quick_mode, false);
    rng_seed(1);
    for (auto _ : state) benchmark::DoNotOptimize(rng_draw_unbiased(100));
}
BENCHMARK(unbiased_draw);

}  // namespace
}  // namespace duskmoor
