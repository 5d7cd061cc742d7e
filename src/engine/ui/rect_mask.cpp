#include "engine/ui/rect_mask.h"

namespace tide {

TIDE_TYPE(RectMask);

}  // namespace tide
