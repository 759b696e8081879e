#pragma once

#include "model/core/Model.h"
#include "model/core/ObjectImpl.h"
#include "model/storage/BlockReader.h"
#include "model/storage/BlockTags.h"
#include "model/storage/BlockWriter.h"
#include "model/storage/LegacyStreamReader.h"
#include "model/storage/XmlTextWriter.h"

#include "brelmark/xml/XmlTree.h"

#include <QVector>

namespace storagetest {

// Tags the test objects write their fields under.
constexpr int valueTag = -20;
constexpr int failTag = -21;

// An object with a value, owned children (an array of untagged object blocks) and a
// link to another object (under the glyph tag, whose implied type is 62).
class Node : public ObjectImpl {
public:
    explicit Node(int type) : type(type) {}
    int typeId() const override { return type; }

    void writeBlock(BlockWriter &writer) const override
    {
        writer.writeInt(valueTag, value, 0);
        if (writer.beginArray(tagNodes, children.size())) {
            for (const mvObject &child : children)
                writer.writeObject(0, child);
            writer.endArray();
        }
        writer.writeObject(tagGlyph, link);
        if (failOnRead)
            writer.writeBoolAlways(failTag, true);
    }

    bool readBlock(BlockReader &reader) override
    {
        children.clear();
        int tag = 0;
        while (reader.nextTag(tag)) {
            if (tag == valueTag) {
                reader.readInt(value);
            } else if (tag == tagNodes) {
                if (!reader.beginArray())
                    continue;
                while (!reader.atBlockEnd()) {
                    mvObject child;
                    reader.readObject(child);
                    children.append(child);
                }
                reader.endArray();
            } else if (tag == tagGlyph) {
                reader.readObject(link);
            } else {
                // failTag, or anything this kind does not know.
                return false;
            }
        }
        return true;
    }

    void writeXml(XmlTextNode &element, XmlTextWriter &writer, ObjectIOContext &) const override
    {
        writer.addAttributeInt(&element, QStringLiteral("value"), value);
    }

    bool readXml(const bm::XmlElement &element, ObjectIOContext &) override
    {
        if (const std::string *text = element.attribute("value"))
            value = QString::fromStdString(*text).toInt();
        return true;
    }

    // The older form holds one nested object record.
    bool readLegacy(LegacyStreamReader &reader) override
    {
        link = reader.readObject();
        return true;
    }

    int type;
    int value = 0;
    bool failOnRead = false;
    QVector<mvObject> children;
    mvObject link;
};

// Makes Nodes of every type below 900 and counts them.
class NodeFactory : public IObjectFactory {
public:
    explicit NodeFactory(int *made) : made_(made) {}
    mvObject createObject(int type, bool &ok) override
    {
        ok = type > 0 && type < 900;
        if (!ok)
            return mvObject();
        ++*made_;
        return mvObject(new Node(type));
    }

private:
    int *made_;
};

inline mvObject makeNode(int type, int value)
{
    auto *node = new Node(type);
    node->value = value;
    return mvObject(node);
}

inline Node &node(const mvObject &object)
{
    return *object.implAs<Node>();
}

} // namespace storagetest
