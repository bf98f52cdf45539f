/*
 * Copies the arguments before InitGoogleTest removes its own, then picks in-process or per-case
 * runs.
 */
#include <gtest/gtest.h>

#include "main/TestProcesses.h"

int main(int argc, char** argv) {
    TestProcesses processes({argv, argv + argc});
    testing::InitGoogleTest(&argc, argv);
    return processes.runsHere({argv + 1, argv + argc}) ? RUN_ALL_TESTS() : processes.run();
}
