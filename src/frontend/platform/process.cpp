#include "frontend/platform/process.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

namespace duskmoor {
namespace {

/// Leaving the idle class takes the right to one's own nice value, which most users do not have.
bool could_leave_idle_class() {
    constexpr int nice_limit_base = 20;

    rlimit limit{};
    if (::geteuid() == 0) return true;
    return ::getrlimit(RLIMIT_NICE, &limit) == 0 &&
           limit.rlim_cur >= static_cast<rlim_t>(nice_limit_base - ::getpriority(PRIO_PROCESS, 0));
}

}  // namespace

program_location locate_own_program() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {.failure = error.message()};
    return {.path = path.string()};
}

void set_own_priority_low(bool low) {
    const int low_class = could_leave_idle_class() ? SCHED_IDLE : SCHED_BATCH;
    const sched_param no_parameters{};
    ::sched_setscheduler(0, low ? low_class : SCHED_OTHER, &no_parameters);
}

}  // namespace duskmoor
