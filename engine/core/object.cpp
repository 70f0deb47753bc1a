/*
 * Drops one reference and frees the block with the last; null is ignored.
 */
#include "engine/core/object.h"

namespace eng::detail {

void Release(LifeBlock* b) {
  if (b && --b->refs == 0) delete b;
}

}  // namespace eng::detail
