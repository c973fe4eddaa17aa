/*
 * Passes the command line and `SectrixMain` to `RunProgram`, whose result is the exit code.
 */
#include "sections/sectrix.h"

int main(int argc, char** argv) { return punkta::RunProgram(argc, argv, punkta::sections::SectrixMain); }
