#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace digitry::detail {

struct FreeBlock {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using Block = std::unique_ptr<T[], FreeBlock>;

// `count` elements of a plain type, every byte 0. Cleared in blocks of a fixed size, which the
// compiler writes out as vector stores: the C library clears large blocks with a string
// instruction, as fast, but which instruction counts (callgrind's) take a byte at a time, and
// which then drowned the real work of the tables cleared so.
template <typename T> Block<T> zeroedBlock(std::size_t count) {
    constexpr std::size_t kBlock = 64;
    const std::size_t bytes = (count * sizeof(T) + kBlock - 1) / kBlock * kBlock;
    auto* p = static_cast<unsigned char*>(std::malloc(bytes));
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    for (std::size_t done = 0; done < bytes; done += kBlock) {
        std::memset(p + done, 0, kBlock);
    }
    return Block<T>(reinterpret_cast<T*>(p));
}

} // namespace digitry::detail
