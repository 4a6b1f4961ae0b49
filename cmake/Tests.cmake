# The tests, and the two programs for developers that play the game through the same driver.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

# Tests read the shipped content from the source tree; they find it through this file, written beside them.
file(CONFIGURE OUTPUT generated/SourceDirectory.h
    CONTENT "#pragma once\ninline constexpr char kSourceDirectory[] = \"${PROJECT_SOURCE_DIR}\";\n")
add_library(test_libraries INTERFACE)
target_include_directories(test_libraries INTERFACE ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(test_libraries INTERFACE platform_libraries GTest::gmock)

add_folder(LIBRARY support tests/support LINK content test_libraries)
add_folder(PROGRAM engine_tests tests/engine LINK engine test_libraries GTest::gtest_main)
add_folder(PROGRAM game_tests tests/game tests/content LINK support GTest::gtest_main)
add_folder(PROGRAM playtest tools/playtest LINK support CLI11::CLI11)
add_folder(PROGRAM benchmarks tools/benchmarks LINK support benchmark::benchmark_main)

foreach(suite engine_tests game_tests)
    target_precompile_headers(${suite} PRIVATE <gmock/gmock.h>)
    gtest_discover_tests(${suite} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
endforeach()

foreach(case RefusesWhatItCannotDo ReachesTheMenuAndEndsOnSignals SecondCopyLeavesTheFirstAlone RunsFromAMovedInstallation)
    add_test(NAME Program.${case} COMMAND xvfb-run --auto-servernum --server-args "-screen 0 800x800x24"
        ${PROJECT_SOURCE_DIR}/tests/app/program_test.sh $<TARGET_FILE:bannerhold> ${case} ${PROJECT_BINARY_DIR})
    # Two servers that start together may pick the same display.
    set_tests_properties(Program.${case} PROPERTIES RESOURCE_LOCK display TIMEOUT 300)
endforeach()

# The tour reaches every screen and pop-up by touch, and draws it.
add_test(NAME Playtest.EveryScreenCanBeReachedAndDrawn COMMAND playtest shots shots --size 270x600 --language de)

# Prices show and stay clear, and the hero can be found, in a minute of two levels as they are drawn.
add_test(NAME Playtest.TheBattleReadsAtAGlance COMMAND playtest legibility --levels 1 10 --seconds 60)

# The auto-player wins every level, doing nothing wins none, and an endless run is neither short nor endless.
add_test(NAME Playtest.TheCampaignCanBeWon COMMAND playtest campaign --seed 1)
add_test(NAME Playtest.NoLevelWinsItself COMMAND playtest campaign --idle)
add_test(NAME Playtest.EndlessRunsLastAndEnd COMMAND playtest endless)
set_tests_properties(Playtest.TheCampaignCanBeWon Playtest.NoLevelWinsItself Playtest.EndlessRunsLastAndEnd
    PROPERTIES LABELS long TIMEOUT 1800)

# Short runs of what the playtest tool can keep up for hours.
add_test(NAME Playtest.AMonkeyBreaksNothing COMMAND playtest monkey --frames 40000)
add_test(NAME Playtest.AnySaveStartsAndPlays COMMAND playtest saves --rounds 12)
add_test(NAME Playtest.MutatedContentLoadsOrIsRefused COMMAND playtest content --rounds 40)
add_test(NAME Playtest.NothingGrows COMMAND playtest soak --restarts 30 --minutes 10)
# The sanitizers keep a heap of their own, which this one cannot measure.
set_tests_properties(Playtest.NothingGrows PROPERTIES LABELS long)
