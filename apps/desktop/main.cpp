/*
 * Passes the command line, the standard streams and ESCAPE_CONTENT_DIR to the desktop player and
 * returns its exit code.
 */
#include <iostream>

#include "apps/desktop/DesktopApp.h"

int main(int argc, char** argv) {
  return desktop::RunDesktop(argc, argv, std::cout, std::cerr, ESCAPE_CONTENT_DIR);
}
