/*
 * Passes the command line and `IsolinerMain` to `RunProgram`, whose result becomes the exit code.
 */
#include "contouring/isoliner.h"

int main(int argc, char** argv) { return punkta::RunProgram(argc, argv, punkta::contouring::IsolinerMain); }
