/*
 * Creates a new, uniquely named folder in the system temp directory and returns its path. An empty
 * path means the temp directory is unknown, creation failed, or all 100 random names already
 * existed.
 */
#include "headless/temp_folder.h"

#include <random>

namespace headless {

std::filesystem::path MakeTempFolder(const std::string& prefix) {
  std::error_code failure;
  const std::filesystem::path base = std::filesystem::temp_directory_path(failure);
  if (failure) return {};
  std::random_device source;
  // Two 32-bit draws fill the 64-bit seed.
  std::mt19937_64 random(static_cast<uint64_t>(source()) << 32 ^ source());
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::filesystem::path folder = base / (prefix + "-" + std::to_string(random()));
    // Only the call that makes the folder gets true.
    if (std::filesystem::create_directory(folder, failure)) return folder;
    if (failure) return {};
  }
  return {};
}

}  // namespace headless
