#include <benchmark/benchmark.h>

#include "game/startup.h"
#include "headless/memory_terminal.h"
#include "headless/temporary_lib.h"

namespace duskmoor {
namespace {

/// The first start: all six definition files are parsed and their caches written.
void cold_start(benchmark::State& state) {
    memory_terminal terminal;
    for (auto _ : state) {
        state.PauseTiming();
        {
            const temporary_lib lib;
            state.ResumeTiming();
            startup_initialise();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(cold_start)->Unit(benchmark::kMillisecond);

/// Every later start, from the caches.
void warm_start(benchmark::State& state) {
    memory_terminal terminal;
    const temporary_lib lib;
    startup_initialise();
    for (auto _ : state) startup_initialise();
}
BENCHMARK(warm_start)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace duskmoor
