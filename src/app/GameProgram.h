#pragma once

namespace vo {

// The whole program, as main() runs it: reads the command line, then either prints what it
// asks for (help, the version, a deal solved; no display needed) or plays until the main
// window closes. Returns the exit status: 0, or 2 for a command line it cannot use.
int runGame(int argc, char** argv);

}  // namespace vo
