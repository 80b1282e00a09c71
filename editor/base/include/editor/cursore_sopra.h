// The pointer over the whole program for as long as a piece of work runs:
// Qt::WaitCursor for work the windows wait for (opening a large network),
// Qt::BusyCursor for work on a worker thread while they still answer (a
// calculation), Qt::ArrowCursor for a message read in between.
#pragma once

#include <Qt>

namespace bv {

// Override pointers are a stack: each one set is taken off again when its
// scope ends, also by an exception.
class CursoreSopra {
  public:
    explicit CursoreSopra(Qt::CursorShape forma);
    ~CursoreSopra();
    CursoreSopra(const CursoreSopra&) = delete;
    CursoreSopra& operator=(const CursoreSopra&) = delete;
};

} // namespace bv
