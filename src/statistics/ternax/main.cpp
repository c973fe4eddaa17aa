/*
 * Starts the ternary diagram program by handing it to `RunProgram`.
 */
#include "statistics/ternax/program.h"

int main(int argc, char** argv) { return punkta::RunProgram(argc, argv, punkta::statistics::StartTernaryProgram); }
