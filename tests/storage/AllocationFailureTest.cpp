#include "SavePc.h"
#include "plot/PlotFrame.h"
#include "storage/SaveDrawing.h"
#include "textui/TextLineHeight.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace {

// Allocations of exactly this many bytes fail, as they would with the memory used up.
std::size_t refusedAllocation = 0;

} // namespace

void* operator new(std::size_t size) {
    if (size != 0 && size == refusedAllocation) {
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

// The library's own nothrow allocations (a sort's buffer) go to the same heap as the rest.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return size != 0 && size == refusedAllocation ? nullptr : std::malloc(size == 0 ? 1 : size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace {

TEST(SaveDrawing, NoMemoryForThePictureShowsTheWriteErrorBox) {
    SavePc pc(9);
    pc.StartDrawing(1, 1);
    pc.Host.Type("k");
    refusedAllocation = 16006;
    SaveDrawing(pc.P, "c.");
    refusedAllocation = 0;

    EXPECT_TRUE(pc.Host.AllKeysRead());
    EXPECT_TRUE(FolderState(pc.C).empty());
    const int th = TextLineHeight(pc.P);
    const auto box =
        pc.TextsOnBlankScreen({{0, 10 * th, "Errore nella scrittura del file."},
                               {0, 11 * th, "Per favore, segnala le circostanze all'autore."},
                               {0, 12 * th, "Premi un tasto per riprovare."}});
    EXPECT_TRUE(pc.Host.Screens.back() == box);
}

} // namespace
