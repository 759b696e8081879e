#include "brelmark/glyphs/Object.h"

namespace bm {

void Object::release()
{
    if (references_-- == 1)
        delete this;
}

Object *Object::retain()
{
    ++references_;
    return this;
}

} // namespace bm
