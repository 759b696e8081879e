#include "brelmark/kerning/KerningObject.h"

#include "brelmark/names/NameAtoms.h"

namespace bm {

KerningObject::KerningObject(std::int32_t sideMode, std::string_view name)
    : mode(sideMode), atom(NameAtoms::instance().atomFor(name))
{
}

const std::string &KerningObject::name() const { return NameAtoms::instance().nameOf(atom); }

} // namespace bm
