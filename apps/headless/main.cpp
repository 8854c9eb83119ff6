/*
 * Runs the headless player on the process's standard streams.
 */
#include <iostream>

#include "apps/headless/HeadlessPlayer.h"

int main(int argc, char** argv) {
  return headless::RunHeadless(argc, argv, std::cin, std::cout, std::cerr, ESCAPE_CONTENT_DIR);
}
