/*
 * Starts the location conversion utility by handing it to `RunProgram`.
 */
#include "utilities/coordex/coordex.h"

int main(int argc, char** argv) { return punkta::RunProgram(argc, argv, punkta::utilities::CoordexMain); }
