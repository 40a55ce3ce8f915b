// The allocation path over a malloc that fails a scripted number of times.
// This program replaces malloc, so it runs without sanitizers and links only
// the allocation function.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>

#include "frame/Allocate.h"

extern "C" void* __libc_malloc(std::size_t bytes);

namespace {

// Only requests of this size are watched, so that the runtime's own use of
// malloc (the exception object of std::bad_alloc, for one) stays out of it.
const std::size_t kWatched = 4321;
int failuresLeft = 0;
int watchedCalls = 0;

}  // namespace

extern "C" __attribute__((visibility("default"))) void* malloc(std::size_t bytes) noexcept {
    if (bytes == kWatched) {
        ++watchedCalls;
        if (failuresLeft > 0) {
            --failuresLeft;
            return nullptr;
        }
    }
    return __libc_malloc(bytes);
}

namespace {

int handlerCalls = 0;
void HandlerThatFreedSomething() { ++handlerCalls; }
void HandlerThatGivesUp() {
    ++handlerCalls;
    throw std::bad_alloc();
}
void HandlerThatUninstallsItself() {
    ++handlerCalls;
    std::set_new_handler(nullptr);
}

struct Case {
    const char* what;
    std::new_handler handler;
    int failures;
    bool yieldsMemory;
    int mallocCalls;
    int handlerCalls;
};

const Case kCases[] = {
    {"no failure", nullptr, 0, true, 1, 0},
    {"handler frees memory twice", HandlerThatFreedSomething, 2, true, 3, 2},
    {"no handler", nullptr, 1, false, 1, 0},
    {"handler throws bad_alloc", HandlerThatGivesUp, 5, false, 1, 1},
    {"handler uninstalls itself", HandlerThatUninstallsItself, 5, false, 2, 1},
};

void* (*const kPaths[])(std::size_t) noexcept = {voktp::AllocateBytes, voktp::AllocateArrayBytes};

TEST(MallocRetry, NewHandlerLoopAndNullInsteadOfException) {
    for (const Case& c : kCases) {
        for (int path = 0; path < 2; ++path) {
            SCOPED_TRACE(std::string(c.what) + (path == 0 ? ", scalar" : ", array"));
            handlerCalls = 0;
            watchedCalls = 0;
            std::set_new_handler(c.handler);
            failuresLeft = c.failures;
            void* p = kPaths[path](kWatched);
            failuresLeft = 0;
            std::set_new_handler(nullptr);

            EXPECT_EQ(p != nullptr, c.yieldsMemory);
            EXPECT_EQ(watchedCalls, c.mallocCalls);
            EXPECT_EQ(handlerCalls, c.handlerCalls);
            if (path == 0) {
                ::operator delete(p);
            } else {
                ::operator delete[](p);
            }
        }
    }
}

TEST(MallocRetry, ByteCountPast32BitsAsksNeitherMallocNorHandler) {
    handlerCalls = 0;
    std::set_new_handler(HandlerThatFreedSomething);
    failuresLeft = 0;
    EXPECT_EQ(voktp::AllocateBytes(0xFFFFFFFFu), nullptr);
    EXPECT_EQ(voktp::AllocateArrayBytes(SIZE_MAX), nullptr);
    std::set_new_handler(nullptr);
    EXPECT_EQ(handlerCalls, 0);
}

}  // namespace
