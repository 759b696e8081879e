#include "brelmark/formats/glyphs/GlyphsReader.h"

namespace glyphsapp {

bool Reader::addVariantNode(PlistNode &parent, const std::string &key, const PlistVariant &value)
{
    switch (value.kind) {
    case PlistVariant::Kind::Map:
        addMapNodes(parent.make(PlistNode::kDictionary, key, key), value.map);
        break;
    case PlistVariant::Kind::List: {
        PlistNode &array = parent.make(PlistNode::kArray, key, key);
        for (const PlistVariant &element : value.list)
            addVariantNode(array, std::string(), element);
        break;
    }
    case PlistVariant::Kind::Text:
        parent.make(PlistNode::kText, value.text, key);
        break;
    }
    return true;
}

bool Reader::addMapNodes(PlistNode &parent, const PlistVariantMap &map)
{
    for (const auto &[key, value] : map)
        addVariantNode(parent, key, value);
    return true;
}

} // namespace glyphsapp
