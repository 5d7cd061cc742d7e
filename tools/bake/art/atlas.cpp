/*
 * Packs slots in rows from the tallest to the shortest, starting a new page when the next row
 * would pass the largest height. Only pointers are sorted, so the caller's order holds and the
 * results land in its own slots.
 */
#include "bake/art/atlas.h"

#include <algorithm>
#include <cmath>

namespace tide::bake {

namespace {

int padded(int length) {
    return length + 2 * atlasMargin;
}

/// Wide enough for the widest slot, and for a roughly square page.
int rowWidthFor(const std::vector<AtlasSlot>& slots) {
    double area = 0;
    int widest = 0;
    for (const AtlasSlot& slot : slots) {
        area += padded(slot.width) * padded(slot.height);
        widest = std::max(widest, padded(slot.width));
    }
    // Four slots of 56 x 56 pad to 64, giving a root of 128 and a width of 160: two in a row.
    return std::max(widest, std::min(static_cast<int>(std::sqrt(area) * 1.25), largestAtlasSide));
}

}  // namespace

std::vector<AtlasPage> packAtlas(std::vector<AtlasSlot>& slots) {
    std::vector<AtlasSlot*> tallestFirst;
    for (AtlasSlot& slot : slots)
        tallestFirst.push_back(&slot);
    std::ranges::stable_sort(tallestFirst, std::greater(), &AtlasSlot::height);

    const int rowWidth = rowWidthFor(slots);
    std::vector<AtlasPage> pages;
    int x = 0;
    int y = 0;
    for (AtlasSlot* slot : tallestFirst) {
        // The first slot cannot wrap, as no slot is wider than the row, so a page exists here. A
        // row's first slot is its tallest, which makes the page's height the next row's top.
        if (x + padded(slot->width) > rowWidth) {
            x = 0;
            y = pages.back().height;
        }
        if (pages.empty() || y + padded(slot->height) > largestAtlasSide) {
            pages.emplace_back();
            x = y = 0;
        }
        slot->page = static_cast<int>(pages.size()) - 1;
        slot->x = x + atlasMargin;
        slot->y = y + atlasMargin;
        x += padded(slot->width);
        pages.back().width = std::max(pages.back().width, x);
        pages.back().height = std::max(pages.back().height, y + padded(slot->height));
    }
    return pages;
}

}  // namespace tide::bake
