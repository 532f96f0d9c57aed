/*
 * Counts the program's live heap blocks and their bytes by replacing the global operator new and
 * delete, and reads resident memory from /proc. The array, nothrow and sized forms all forward to
 * one plain new and one plain delete, so a block is counted once when it is handed out and once
 * when it comes back.
 */
#include "stress/live_allocations.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

namespace {

std::atomic<std::int64_t> liveBlocks{0};
std::atomic<std::int64_t> liveBytes{0};

std::int64_t sizeOf(void* block) {
    // The usable size can exceed the size asked for. New and delete both ask it of the block
    // itself, so what one adds the other takes away.
    return static_cast<std::int64_t>(::malloc_usable_size(block));
}

}  // namespace

// Every form of new and delete comes through these two. The library's own forms would otherwise do,
// but a sanitizer replaces them with its own, which must never meet a block of this malloc.
void* operator new(std::size_t size) {
    // malloc(0) may return null, which the next line would take for a failure, so an empty request
    // asks for one byte.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block) throw std::bad_alloc();
    liveBlocks.fetch_add(1, std::memory_order_relaxed);
    liveBytes.fetch_add(sizeOf(block), std::memory_order_relaxed);
    return block;
}

void operator delete(void* block) noexcept {
    if (!block) return;
    liveBlocks.fetch_sub(1, std::memory_order_relaxed);
    // The size must be read before the free, while the block still belongs to the caller.
    liveBytes.fetch_sub(sizeOf(block), std::memory_order_relaxed);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    ::operator delete(block);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size) {
    return ::operator new(size);
}

void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
    return ::operator new(size, nothrow);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    ::operator delete(block);
}

void operator delete[](void* block) noexcept {
    ::operator delete(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    ::operator delete(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    ::operator delete(block);
}

tallowby::LiveAllocations tallowby::liveAllocations() {
    // Two separate loads: an allocation on another thread between them shows in the bytes but not
    // in the blocks.
    return {liveBlocks.load(), liveBytes.load()};
}

std::int64_t tallowby::residentBytes() {
    constexpr std::int64_t kKibibyte = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The line gives kibibytes: from "VmRSS: 2048 kB" stoll skips the blanks, stops at the
        // unit, and the result is 2048 * 1024 = 2097152.
        if (line.starts_with("VmRSS:")) return std::stoll(line.substr(line.find(':') + 1)) * kKibibyte;
    }
    return 0;
}
