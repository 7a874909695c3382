// The yardstick for digitry-solve's output: a plain stdio loop that writes the lines of a file
// one at a time, from memory (the file is mapped, so reading it costs next to nothing). What
// digitry-solve does beyond this is the search and the building of each line.
//
//   print_lines FILE
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: print_lines FILE\n", stderr);
        return 2;
    }
    const int file = ::open(argv[1], O_RDONLY);
    struct stat status {};
    if (file < 0 || ::fstat(file, &status) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size == 0) {
        return 0;
    }
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file, 0);
    if (mapped == MAP_FAILED) {
        std::perror(argv[1]);
        return 1;
    }
    const char* text = static_cast<const char*>(mapped);
    for (std::size_t start = 0; start < size;) {
        const void* newline = std::memchr(text + start, '\n', size - start);
        const std::size_t end =
            newline == nullptr ? size
                               : static_cast<std::size_t>(static_cast<const char*>(newline) - text);
        std::fwrite(text + start, 1, end - start, stdout);
        std::fputc('\n', stdout);
        start = end + 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
