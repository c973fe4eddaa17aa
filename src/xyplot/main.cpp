/*
 * Hands ScatrixMain to the common program runner, with the command line.
 */
#include "xyplot/scatrix.h"

int main(int argc, char** argv) { return punkta::RunProgram(argc, argv, punkta::xyplot::ScatrixMain); }
