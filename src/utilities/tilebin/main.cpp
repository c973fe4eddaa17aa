/*
 * Starts the block sorting utility by handing it to `RunProgram`.
 */
#include "utilities/tilebin/tilebin.h"

int main(int argc, char** argv) { return punkta::RunProgram(argc, argv, punkta::utilities::TilebinMain); }
