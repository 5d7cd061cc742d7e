#include "engine/core/global.h"

#include <vector>

namespace tide {
namespace {

std::vector<void (*)()>& resets() {
    static std::vector<void (*)()> list;
    return list;
}

}  // namespace

void registerGlobal(void (*reset)()) {
    resets().push_back(reset);
}

void resetGlobals() {
    // A destructor may bring another global back, which then joins the end of the list.
    while (!resets().empty()) {
        const auto reset = resets().back();
        resets().pop_back();
        reset();
    }
}

}  // namespace tide
