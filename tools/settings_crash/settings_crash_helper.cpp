// The two halves of tools/settings_crash_test.sh.
//
//   wumbly_settings_crash write FILE KEY FIRST
//       Saves KEY = FIRST, FIRST + 1, ... through the app's settings store,
//       for ever (until killed). Before each save it prints "saving N", after
//       it "saved N", each straight to the file descriptor, so whatever is
//       printed when the kill lands is on record.
//   wumbly_settings_crash check FILE
//       Prints the file's entries as KEY=VALUE lines, exit 0; exit 1 with a
//       message when the file is missing or does not read as a settings file.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/services/settings_store.h"

using namespace wumbly;

namespace {

void say(const std::string& line) {
  const std::string text = line + "\n";
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(1, text.data() + done, text.size() - done);
    if (n <= 0) std::exit(3);
    done += std::size_t(n);
  }
}

int usage() {
  std::fprintf(stderr, "usage: wumbly_settings_crash write FILE KEY FIRST | check FILE\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "write") {
    FileSettingsStore store(argv[2],
                            [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    const std::string key = argv[3];
    for (long n = std::atol(argv[4]);; ++n) {
      say("saving " + std::to_string(n));
      store.setInt(key, std::int32_t(n));
      if (!store.lastWriteSaved()) return 1;
      say("saved " + std::to_string(n));
    }
  }
  if (argc == 3 && std::string(argv[1]) == "check") {
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "check: %s is missing\n", argv[2]);
      return 1;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto values = parseSettingsText(text);
    if (!values) {
      std::fprintf(stderr, "check: %s does not read as a settings file (%zu bytes)\n", argv[2], text.size());
      return 1;
    }
    for (const auto& [k, v] : *values) std::printf("%s=%d\n", k.c_str(), v);
    return 0;
  }
  return usage();
}
