/*
 * Passes the command line and ValplotMain to RunProgram, whose result becomes the exit status.
 */
#include "posting/valplot.h"

int main(int argc, char** argv) { return punkta::RunProgram(argc, argv, punkta::posting::ValplotMain); }
