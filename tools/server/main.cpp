/*
 * Passes the arguments after the program name to RunCommand and returns its exit code.
 */
#include "tools/server/server.h"

int main(int argc, char** argv) {
  return wfs::RunCommand(std::vector<std::string>(argv + 1, argv + argc));
}
