/*
 * Passes the command line to runGame, whose result becomes the exit status.
 */
#include "app/GameProgram.h"

int main(int argc, char** argv) { return vo::runGame(argc, argv); }
