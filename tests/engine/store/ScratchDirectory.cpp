/*
 * Creates a temporary directory for tests and deletes it again.
 */
#include "tests/engine/store/ScratchDirectory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace engine::testing_support {

ScratchDirectory::ScratchDirectory() {
  std::string pattern = (std::filesystem::path(testing::TempDir()) / "store-test-XXXXXX").string();
  // The call replaces the X's inside the string's own buffer, so afterwards `pattern` holds the
  // real name.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot create a scratch directory from " + pattern);
  }
  path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine::testing_support
