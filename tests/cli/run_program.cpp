/*
 * Starts a program with posix_spawn and collects its exit status and what it printed. Spawn holds
 * the list of redirections, which the child carries out in the order they were added, before the
 * program begins. runProgram sends the output to temporary files, so it can wait for the end first
 * and read afterwards, however much was printed. runReadingFirstLine puts standard output on a
 * pipe instead, because there the reader has to leave while the program may still be writing.
 */
#include "run_program.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace digitry::testing {

namespace {

// mkstemp replaces the six X's in place and creates the file, which reserves the name. Only the
// path is needed, since the child opens the file itself; the file stays until slurp removes it.
std::string temporaryPath() {
    std::string path = "/tmp/digitry-test-XXXXXX";
    const int fd = ::mkstemp(path.data());
    if (fd < 0) {
        throw std::runtime_error("mkstemp failed");
    }
    ::close(fd);
    return path;
}

// Removes the file after reading it, so a path can be read only once. An empty file gives an empty
// string.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::remove(path.c_str());
    return text.str();
}

// The test's environment without its locale, and LC_ALL set to `locale`.
std::vector<std::string> environmentWithLocale(const std::string& locale) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry = *variable;
        // The LC_ prefix also takes out an inherited LC_ALL, so the one added below is the only
        // one. LANG is matched with its equals sign, which keeps unrelated variables whose names
        // merely begin with those letters.
        if (!entry.starts_with("LC_") && !entry.starts_with("LANG=") &&
            !entry.starts_with("LANGUAGE=")) {
            environment.emplace_back(entry);
        }
    }
    environment.push_back("LC_ALL=" + locale);
    return environment;
}

// The pointers borrow from `texts`, which must outlive them unchanged. The null at the end is how
// posix_spawn finds the end of argv and envp.
std::vector<char*> pointersTo(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) {
        pointers.push_back(const_cast<char*>(text.c_str()));
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Owns the file actions of one spawn; the caller adds what standard output should be.
class Spawn {
public:
    Spawn() { posix_spawn_file_actions_init(&actions_); }
    ~Spawn() { posix_spawn_file_actions_destroy(&actions_); }
    // A copy would destroy the same file actions twice.
    Spawn(const Spawn&) = delete;
    Spawn& operator=(const Spawn&) = delete;

    posix_spawn_file_actions_t* actions() { return &actions_; }

    pid_t start(const std::string& path, const std::vector<std::string>& arguments,
                const std::string& locale = kUtf8Locale) {
        // By convention argv[0] is the program itself, so the arguments begin at argv[1].
        std::vector<std::string> words{path};
        words.insert(words.end(), arguments.begin(), arguments.end());
        const std::vector<char*> argv = pointersTo(words);
        // Kept in a named variable because envp points into its strings until posix_spawn returns.
        const std::vector<std::string> environment = environmentWithLocale(locale);
        const std::vector<char*> envp = pointersTo(environment);
        pid_t pid = 0;
        // posix_spawn returns the error number itself, not -1 with errno.
        if (posix_spawn(&pid, path.c_str(), &actions_, nullptr, argv.data(), envp.data()) != 0) {
            throw std::runtime_error("cannot start " + path);
        }
        return pid;
    }

private:
    posix_spawn_file_actions_t actions_{};
};

} // namespace

int waitForExit(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // An exit status lies between 0 and 255, so -1 cannot be mistaken for one: exit(3) gives 3,
    // death by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

pid_t startProgram(const std::string& path, const std::vector<std::string>& arguments,
                   Streams streams) {
    Spawn spawn;
    // Each dup2 sees the effect of those before it, so `out` and `err` must not name a descriptor
    // that an earlier line has replaced.
    posix_spawn_file_actions_adddup2(spawn.actions(), streams.in, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(spawn.actions(), streams.out, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(spawn.actions(), streams.err, STDERR_FILENO);
    return spawn.start(path, arguments);
}

ProgramResult runProgram(const std::string& path, const std::vector<std::string>& arguments,
                         Output output, const std::string& locale) {
    const std::string outPath = temporaryPath();
    const std::string errPath = temporaryPath();
    Spawn spawn;
    // A program that reads its input meets the end at once instead of waiting for a terminal.
    posix_spawn_file_actions_addopen(spawn.actions(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    switch (output) {
    case Output::Captured:
        // No O_CREAT, since temporaryPath has already made the file; the mode 0 is therefore
        // unused.
        posix_spawn_file_actions_addopen(spawn.actions(), STDOUT_FILENO, outPath.c_str(),
                                         O_WRONLY | O_TRUNC, 0);
        break;
    case Output::Closed:
        posix_spawn_file_actions_addclose(spawn.actions(), STDOUT_FILENO);
        break;
    case Output::Full:
        posix_spawn_file_actions_addopen(spawn.actions(), STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
        break;
    case Output::SameFileAsErrors:
        posix_spawn_file_actions_addopen(spawn.actions(), STDOUT_FILENO, outPath.c_str(),
                                         O_WRONLY | O_TRUNC, 0);
        break;
    }
    if (output == Output::SameFileAsErrors) {
        // Has to come after standard output is opened. Both descriptors then share one file
        // offset, so the two texts follow each other in the order written instead of overwriting
        // one another; errPath stays empty.
        posix_spawn_file_actions_adddup2(spawn.actions(), STDOUT_FILENO, STDERR_FILENO);
    } else {
        posix_spawn_file_actions_addopen(spawn.actions(), STDERR_FILENO, errPath.c_str(),
                                         O_WRONLY | O_TRUNC, 0);
    }
    const pid_t pid = spawn.start(path, arguments, locale);

    ProgramResult result;
    // The files are complete only once the program has ended, so the wait comes before both reads.
    result.exitCode = waitForExit(pid);
    result.out = slurp(outPath);
    result.err = slurp(errPath);
    return result;
}

ProgramResult runReadingFirstLine(const std::string& path,
                                  const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const std::string errPath = temporaryPath();
    Spawn spawn;
    posix_spawn_file_actions_adddup2(spawn.actions(), pipeEnds[1], STDOUT_FILENO);
    // If the child kept the reading end, the pipe would still have a reader after the test closes
    // its own, and later writes would not fail.
    posix_spawn_file_actions_addclose(spawn.actions(), pipeEnds[0]);
    posix_spawn_file_actions_addclose(spawn.actions(), pipeEnds[1]);
    posix_spawn_file_actions_addopen(spawn.actions(), STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_TRUNC, 0);
    const pid_t pid = spawn.start(path, arguments);
    ::close(pipeEnds[1]);

    ProgramResult result;
    char byte = 0;
    // The newline is dropped. Output without one is taken up to its end, which read reports only
    // because the test has closed its own writing end.
    while (::read(pipeEnds[0], &byte, 1) == 1 && byte != '\n') {
        result.out.push_back(byte);
    }
    ::close(pipeEnds[0]);
    // Waiting only after the reading end is closed keeps a program that is still writing from
    // blocking forever on a full pipe.
    result.exitCode = waitForExit(pid);
    result.err = slurp(errPath);
    return result;
}

} // namespace digitry::testing
