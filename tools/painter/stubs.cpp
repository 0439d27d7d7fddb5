/*
 * Defines endingStrips so that it yields no strips.
 */
#include "catalog.h"
namespace art {
// Returns an empty vector, so callers get zero strips.
std::vector<Strip> endingStrips() { return {}; }
}
