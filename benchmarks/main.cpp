/*
 * Runs all groups when no name is given, otherwise the named ones in the order given, and stops
 * with a failure status at the first unknown name.
 */
#include "benchmarks/measure.h"

#include <cstdio>
#include <cstdlib>
#include <span>

int main(int argc, char** argv)
{
    if (argc == 1) RunGroups(nullptr);
    for (const char* name : std::span(argv + 1, argv + argc)) {
        if (RunGroups(name)) continue;
        std::fprintf(stderr, "There is no group of benchmarks named \"%s\".\n", name);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
