// The build-time tool that is linked with each program's description. It appends the block to the
// file it is given; a file that does not exist yet thus becomes a resource file of its own.
#include <cstdio>
#include <cstdlib>

#include <orvex/resource_block.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return EXIT_FAILURE;
  }
  const auto block = orvex::resources::WriteBlock(orvex::resources::DescribeResources());
  if (!block) {
    std::fprintf(stderr, "%s: a resource, or the table of names, is too large\n", argv[1]);
    return EXIT_FAILURE;
  }

  std::FILE* file = std::fopen(argv[1], "ab");
  if (!file || std::fwrite(block->data(), block->size(), 1, file) != 1 || std::fclose(file) != 0) {
    std::perror(argv[1]);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
