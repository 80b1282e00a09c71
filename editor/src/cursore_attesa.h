// Work the user waits for, such as opening a network of many thousand nodes:
// the busy pointer over the whole program while it runs.
#pragma once

#include <functional>

namespace bv {

// Runs lavoro under the busy pointer; the ordinary pointer comes back however
// lavoro ends, also by an exception. Messages and questions belong outside:
// the user is not kept waiting while reading them.
void conCursoreAttesa(const std::function<void()>& lavoro);

} // namespace bv
