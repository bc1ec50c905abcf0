/*
 * Runs the calls that end the program in a child process, through EXPECT_EXIT, and compares exit
 * status and stderr. The name and the hooks are set in the parent, so they stay set for whatever
 * runs after them.
 */
#include "base/exits.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <new>

#include "base/heap.h"

namespace duskmoor {
namespace {

using testing::ExitedWithCode;

TEST(Exits, StatusFollowsTheText) {
    program_name = "game";
    EXPECT_EXIT(quit_program(), ExitedWithCode(0), "^$");
    EXPECT_EXIT(quit_program("+3"), ExitedWithCode(3), "^$");
    EXPECT_EXIT(quit_formatted("Bad %d", 7), ExitedWithCode(1), "^game: Bad 7\n$");
    EXPECT_EXIT(core("x"), ExitedWithCode(1), "^game: x\ngame: core\\(\\) failed\n$");
}

TEST(Exits, ProgramEndsEvenWhenItsHooksReturn) {
    quit_hook = [](exit_text) { std::fputs("quit;", stderr); };
    core_hook = [](exit_text) { std::fputs("core;", stderr); };
    error_print_hook = [](std::string_view) { std::fputs("print;", stderr); };
    // The core hook runs and "x" is printed; then core quits with a text of its own, which runs
    // the quit hook and prints again.
    EXPECT_EXIT(core("x"), ExitedWithCode(1), "^core;print;quit;print;$");
}

TEST(Exits, FailedAllocationStopsTheProgram) {
    alloc_hook = [](std::size_t) -> void* { return nullptr; };
    EXPECT_EQ(heap_alloc(0), nullptr);
    EXPECT_EXIT(heap_free(heap_alloc(1)), ExitedWithCode(1), "Out of Memory!");

    route_allocation_failures();
    EXPECT_EXIT(std::get_new_handler()(), ExitedWithCode(1), "Out of Memory!");
}

}  // namespace
}  // namespace duskmoor
