// The build-time tool that is linked with each program's description. It appends the block to the
// file it is given; a file that does not exist yet thus becomes a resource file of its own.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <orvex/resource_block.h>

#include "platform/visible_text.h"

using orvex::platform::Visible;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", Visible(argv[0]).c_str());
    return EXIT_FAILURE;
  }
  const std::string file = Visible(argv[1]);
  const auto block = orvex::resources::WriteBlock(orvex::resources::DescribeResources());
  if (!block) {
    std::fprintf(stderr, "%s: a resource, or the table of names, is too large\n", file.c_str());
    return EXIT_FAILURE;
  }

  std::FILE* output = std::fopen(argv[1], "ab");
  if (!output || std::fwrite(block->data(), block->size(), 1, output) != 1 ||
      std::fclose(output) != 0) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), std::strerror(errno));
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
