// Remakes the stored digests of a table of rows in place: every line of the form
//     {"Name", "digits", target, lines, 0xhashULL},
// gets the count and FNV-1a digest of the lines the plain walk finds for its digits and target
// with no limit; every other line is kept as it is.
//     remake_transcript_digests FILE...
#include "search/reference/plain_walk.h"
#include "transcript_digest.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

const std::regex
    kRow(R"re(^(\s*\{"\w+", "([0-9]*)", (-?[0-9]+), )[0-9]+, 0x[0-9a-f]+ULL(\},.*)$)re");

struct Row {
    std::size_t line;
    std::string digits;
    std::int32_t target;
    digitry::testing::TranscriptDigest digest;
};

// The plain walk takes up to a minute a row: the rows share a few threads.
void digestAll(std::vector<Row>& rows) {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < rows.size(); i = next++) {
            const std::string target = std::to_string(rows[i].target);
            rows[i].digest = digitry::testing::digestOf(
                &digitry::reference::plainWalkSearch, {rows[i].target, target, rows[i].digits, 0});
        }
    };
    std::vector<std::thread> threads(std::clamp(std::thread::hardware_concurrency(), 1U, 8U));
    for (std::thread& thread : threads) {
        thread = std::thread(work);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

bool remake(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "remake_transcript_digests: cannot read " << path << "\n";
        return false;
    }
    std::vector<std::string> lines;
    std::vector<Row> rows;
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (std::regex_match(line, match, kRow)) {
            rows.push_back({lines.size(), match[2], std::stoi(match[3]), {}});
        }
        lines.push_back(line);
    }
    digestAll(rows);
    for (const Row& row : rows) {
        if (!row.digest.error.empty()) {
            std::cerr << "remake_transcript_digests: " << row.digits << ": " << row.digest.error
                      << "\n";
            return false;
        }
        std::smatch match;
        const std::string line = lines[row.line];
        std::regex_match(line, match, kRow);
        std::ostringstream remade;
        remade << match[1] << row.digest.lines << ", 0x" << std::hex << row.digest.hash << "ULL"
               << match[4];
        lines[row.line] = remade.str();
    }
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary);
        for (const std::string& line : lines) {
            out << line << "\n";
        }
        if (!out.flush()) {
            std::cerr << "remake_transcript_digests: cannot write " << temporary << "\n";
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::cerr << "remake_transcript_digests: cannot replace " << path << "\n";
        return false;
    }
    std::cout << path << ": " << rows.size() << " rows\n";
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: remake_transcript_digests FILE...\n";
        return 2;
    }
    try {
        for (int i = 1; i < argc; ++i) {
            if (!remake(argv[i])) {
                return 1;
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "remake_transcript_digests: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
