/*
 * Hands the command line to RunTarnholt and returns its exit status.
 */
#include "designer/startup.h"

int main(int argc, char** argv) { return tarnholt::RunTarnholt(argc, argv); }
