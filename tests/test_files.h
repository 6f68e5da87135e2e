#ifndef STACKDECK_TESTS_TEST_FILES_H_
#define STACKDECK_TESTS_TEST_FILES_H_

// Test helpers for temporary directories, files and fixtures.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A fresh directory that is removed with everything in it on destruction.
class TempDir {
 public:
  TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "stackdeck-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Empty when the directory could not be made.
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The bytes of the file at `path`; empty when it cannot be read.
inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void writeFile(const std::filesystem::path& path,
                      const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The bytes of the file `name` in the folder `folder`; fails the test when
// there is no such file.
inline std::string testFile(const std::filesystem::path& folder,
                            const std::string& name) {
  const std::filesystem::path path = folder / name;
  EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
  return readFile(path);
}

// The bytes of the session fixture file `name` under tests/fixtures.
inline std::string fixture(const std::string& name) {
  return testFile(STACKDECK_FIXTURES, name);
}

#endif  // STACKDECK_TESTS_TEST_FILES_H_
